#pragma once
// One daily mission on the board (RenWu = mission, JinDu = progress): a row
// of the mission table, its current level (easy, medium, hard), the progress
// made in play and the progress bought with rewarded videos. It follows one
// daily counter of the player record and pays diamonds when collected.
#include <string>

#include "frame/cv_game.h"
#include "frame/tables/mission_table.h"
#include "platform/bindable.h"
#include "platform/event.h"

namespace rift {

class MissionItem : public BelongsTo<CVgame> {
 public:
  enum class Lv { 简单 = 0, 中等 = 1, 困难 = 2 };

  explicit MissionItem(rift::MissionItemConfig missionItemConfig);
  ~MissionItem() override;
  MissionItem(const MissionItem&) = delete;
  MissionItem& operator=(const MissionItem&) = delete;

  Lv lv = Lv::简单;
  rift::MissionItemConfig MissionItemConfig;
  float reqNum = 0.f;      // requirement of the current level
  float TotalJinDu = 0.f;  // play + ad progress, 0 to 2; full at 1
  Event<> onDoneAllLv;     // the hard level has been collected
  Event<MissionItem&> onMissionChanged;

  float GetReq() const;
  int GetRewardNum() const;
  // The kind's text with n replaced by the current requirement.
  std::string des() const;

  float UserJindu() const { return userjindu_; }
  void UserJindu(float value);
  float JinduByAD() const { return jinduByAD_; }
  void JinduByAD(float value);
  float StartNum() const { return startNum_; }
  void StartNum(float value);
  float NumValue() const { return numValue_; }
  void NumValue(float value);

  // Follows a daily counter; with `updateStartValue` the current level is
  // measured from the counter's value now.
  void Bind(BindableProperty<float>& counter, bool updateStartValue);
  void Bind(BindableProperty<int>& counter, bool updateStartValue);
  void UpdateValue(float value) { NumValue(value); }
  void UpdateValue(int value) { NumValue(static_cast<float>(value)); }
  void UnRegisterBP();

  // A rewarded video watched to the end: one fills an easy level, two a
  // medium one, three a hard one.
  void WatchAdSucceed();
  // Collects a full level, or asks for a rewarded video when it is not full.
  void FinishMission();

  // Restoring a stored mission: values set as they were, notifying nobody.
  void Restore(Lv level, float startNum, float jinduByAD, float numValue);

 private:
  void Recompute();
  float userjindu_ = 0.f, jinduByAD_ = 0.f, startNum_ = 0.f, numValue_ = 0.f;
  BindableProperty<float>* bpFloat_ = nullptr;
  BindableProperty<int>* bpInt_ = nullptr;
  EventToken binding_;
};

// A requirement or counter as the player reads it: whole numbers without a
// fraction, others with up to two decimals.
std::string FormatMissionNumber(float value);

}  // namespace rift
