/*
 * Turns a followed daily counter into mission progress and pays out full levels. Counter values
 * reach NumValue, which measures them from startNum_ against reqNum; rewarded videos add a
 * separate share, and TotalJinDu is the sum of both. FinishMission empties a full level and moves
 * on, or raises onDoneAllLv after the hard one.
 */
#include "missions/mission_item.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/economy_commands.h"
#include "missions/mission_ads.h"
#include "platform/log.h"

namespace rift {

std::string FormatMissionNumber(float value) {
  // The longest finite float has 39 digits; with sign, point and two decimals it takes 43
  // characters and still fits.
  char buf[48];
  if (std::nearbyint(value) == value && std::fabs(value) < 1e15f) std::snprintf(buf, sizeof buf, "%.0f", value);
  else std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

MissionItem::MissionItem(rift::MissionItemConfig missionItemConfig)
    : MissionItemConfig(std::move(missionItemConfig)) {}

MissionItem::~MissionItem() { binding_.UnRegister(); }

float MissionItem::GetReq() const {
  switch (lv) {
    case Lv::简单: return static_cast<float>(MissionItemConfig.简单要求);
    case Lv::中等: return static_cast<float>(MissionItemConfig.中等要求);
    case Lv::困难: return static_cast<float>(MissionItemConfig.困难要求);
  }
  return 0.f;
}

int MissionItem::GetRewardNum() const {
  switch (lv) {
    case Lv::简单: return MissionItemConfig.简单奖励;
    case Lv::中等: return MissionItemConfig.中等奖励;
    case Lv::困难: return MissionItemConfig.困难奖励;
  }
  return 0;
}

std::string MissionItem::des() const {
  std::string out;
  const std::string req = FormatMissionNumber(GetReq());
  for (char c : MissionItemConfig.任务描述) {
    // Replaces every n, even one inside a word, so the table text can use that letter only as the
    // placeholder.
    if (c == 'n') out += req;
    else out += c;
  }
  return out;
}

void MissionItem::Recompute() { TotalJinDu = userjindu_ + jinduByAD_; }

void MissionItem::UserJindu(float value) {
  userjindu_ = std::clamp(value, 0.f, 1.f);
  Recompute();
  onMissionChanged.Raise(*this);
}

void MissionItem::JinduByAD(float value) {
  jinduByAD_ = std::clamp(value, 0.f, 1.f);
  Recompute();
  onMissionChanged.Raise(*this);
}

void MissionItem::StartNum(float value) {
  startNum_ = value;
  reqNum = GetReq();
}

// With start 30 and requirement 50, a counter of 55 gives 25 / 50 = 0.5; a counter below the start
// is clamped to 0.
void MissionItem::NumValue(float value) {
  numValue_ = value;
  // A level without a requirement cannot be measured; it stays unfilled
  // rather than turning into a NaN that would never compare as full.
  UserJindu(reqNum > 0.f ? (value - startNum_) / reqNum : 0.f);
}

void MissionItem::Bind(BindableProperty<float>& counter, bool updateStartValue) {
  UnRegisterBP();
  // Must come before the registration, whose first callback already divides by reqNum.
  if (updateStartValue) StartNum(counter.Value());
  bpFloat_ = &counter;
  binding_ = counter.RegisterWithInitValue([this](float v) { UpdateValue(v); });
}

void MissionItem::Bind(BindableProperty<int>& counter, bool updateStartValue) {
  UnRegisterBP();
  if (updateStartValue) StartNum(static_cast<float>(counter.Value()));
  bpInt_ = &counter;
  binding_ = counter.RegisterWithInitValue([this](int v) { UpdateValue(v); });
}

void MissionItem::UnRegisterBP() {
  binding_.UnRegister();
  binding_ = {};
  bpFloat_ = nullptr;
  bpInt_ = nullptr;
}

void MissionItem::Restore(Lv level, float startNum, float jinduByAD, float numValue) {
  lv = level;
  startNum_ = startNum;
  jinduByAD_ = std::clamp(jinduByAD, 0.f, 1.f);
  numValue_ = numValue;
  reqNum = GetReq();
  Recompute();
}

void MissionItem::WatchAdSucceed() {
  Log::Info("lv:" + std::to_string(static_cast<int>(lv)) + ",adjindu:" + FormatMissionNumber(jinduByAD_));
  // Three steps of 0.34 make 1.02, clamped to 1; steps of 0.33 would stop at 0.99 and need a
  // fourth video.
  const float step = lv == Lv::简单 ? 1.f : lv == Lv::中等 ? 0.5f : 0.34f;
  JinduByAD(jinduByAD_ + step);
}

void MissionItem::FinishMission() {
  if (TotalJinDu < 1.f) {
    ShowRewardedVideo();
    return;
  }
  JinduByAD(0.f);
  UserJindu(0.f);
  if (lv == Lv::困难) {
    SendCommand(AddDiamondCmd(MissionItemConfig.困难奖励));
    UnRegisterBP();
    lv = Lv::简单;
    onDoneAllLv.Raise();
  } else {
    SendCommand(AddDiamondCmd(GetRewardNum()));
    const int next = lv == Lv::简单 ? MissionItemConfig.中等要求 : MissionItemConfig.困难要求;
    // A level with no requirement does not exist: the same level is played again.
    if (next != 0) lv = static_cast<Lv>(static_cast<int>(lv) + 1);
    // Surplus is not carried over: if the counter stands at 13 and the next level requires 20,
    // that level is full at 33.
    startNum_ = numValue_;
    reqNum = GetReq();
  }
  onMissionChanged.Raise(*this);
}

}  // namespace rift
