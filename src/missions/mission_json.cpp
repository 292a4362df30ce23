/*
 * Turns a mission into its stored form and back. Reading treats two kinds of damage differently: a
 * missing member or a wrong type throws MissionFormatError and loses the mission, while a number
 * outside its range is pulled to the nearest limit and noted. One StoredNumbers object goes
 * through the whole read, so all notes of a mission end up in a single warning. The mission
 * returned is not yet bound to a counter; the caller does that.
 */
#include "missions/mission_json.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "frame/data_bounds.h"
#include "platform/float_to_int.h"
#include "platform/json_read.h"
#include "platform/log.h"

namespace rift {
namespace {

// The reference points into the object passed in and is valid only as long as that object.
const SaveJson& Member(const SaveJson& object, const char* name) {
  if (!object.is_object()) throw MissionFormatError("mission: expected an object holding " + std::string(name));
  auto it = object.find(name);
  if (it == object.end()) throw MissionFormatError(std::string("mission: ") + name + " is missing");
  return *it;
}

// A stored number brought into its range [lo, hi] (a whole one also loses
// its fraction), with a note when it had to be: an edited or damaged value
// saturates as the player record's do, and nothing derived from it (a reward
// paid, progress divided by a requirement) can overflow or turn infinite.
struct StoredNumbers {
  std::vector<std::string> notes;

  double Read(const SaveJson& object, const char* name, double lo, double hi, bool whole) {
    const SaveJson& v = Member(object, name);
    if (!v.is_number()) throw MissionFormatError(std::string("mission: ") + name + " must be a number");
    const double stored = v.get<double>();
    // The range is applied first and the fraction cut afterwards. For a level, with range 0 to 2,
    // a stored 5 becomes 2, 1.6 becomes 1 and -3 becomes 0, each with a note.
    double kept = stored < lo ? lo : stored > hi ? hi : stored;
    if (whole) kept = std::trunc(kept);
    if (kept != stored)
      notes.push_back(std::string(name) + " " + JsonExcerpt(v) + " -> " + FormatMissionNumber(static_cast<float>(kept)));
    return kept;
  }
  float Number(const SaveJson& object, const char* name, double lo, double hi) {
    return static_cast<float>(Read(object, name, lo, hi, false));
  }
  int WholeNumber(const SaveJson& object, const char* name, double lo, double hi) {
    return TruncToInt(Read(object, name, lo, hi, true));
  }
};

// A double holds every int exactly, so these limits lose nothing.
constexpr double kIntMin = std::numeric_limits<int>::min(), kIntMax = std::numeric_limits<int>::max();

std::string Text(const SaveJson& object, const char* name) {
  const SaveJson& v = Member(object, name);
  if (!v.is_string()) throw MissionFormatError(std::string("mission: ") + name + " must be text");
  return v.get<std::string>();
}

// The keys must stay the same as those in RowFromJson. A key changed on one side only makes the
// read throw for a missing member.
SaveJson RowToJson(const MissionItemConfig& c) {
  SaveJson row = SaveJson::object();
  row["id"] = c.id;
  row["任务描述"] = c.任务描述;
  row["简单要求"] = c.简单要求;
  row["中等要求"] = c.中等要求;
  row["困难要求"] = c.困难要求;
  row["简单奖励"] = c.简单奖励;
  row["中等奖励"] = c.中等奖励;
  row["困难奖励"] = c.困难奖励;
  row["本地化id"] = c.本地化id;
  return row;
}

MissionItemConfig RowFromJson(const SaveJson& row, StoredNumbers& numbers) {
  constexpr double kReward = DataBounds::kMissionReward, kRequirement = DataBounds::kMissionRequirement;
  MissionItemConfig c;
  c.id = numbers.WholeNumber(row, "id", kIntMin, kIntMax);
  c.任务描述 = Text(row, "任务描述");
  // Progress is measured against the requirement: the easy level needs one.
  c.简单要求 = numbers.WholeNumber(row, "简单要求", 1, kRequirement);
  c.中等要求 = numbers.WholeNumber(row, "中等要求", 0, kRequirement);
  c.困难要求 = numbers.WholeNumber(row, "困难要求", 0, kRequirement);
  c.简单奖励 = numbers.WholeNumber(row, "简单奖励", 0, kReward);
  c.中等奖励 = numbers.WholeNumber(row, "中等奖励", 0, kReward);
  c.困难奖励 = numbers.WholeNumber(row, "困难奖励", 0, kReward);
  c.本地化id = Text(row, "本地化id");
  return c;
}

}  // namespace

SaveJson MissionToJson(const MissionItem& m) {
  SaveJson j = SaveJson::object();
  j["lv"] = static_cast<int>(m.lv);
  j["MissionItemConfig"] = RowToJson(m.MissionItemConfig);
  // Several values are written twice, with and without the underscore. MissionFromJson reads back
  // only lv, MissionItemConfig, _startNum, _jinduByAD and NumValue, so a change to any other
  // member here has no effect on loading.
  j["_userjindu"] = m.UserJindu();
  j["_jinduByAD"] = m.JinduByAD();
  j["_startNum"] = m.StartNum();
  j["reqNum"] = m.reqNum;
  j["onDoneAllLv"] = SaveJson::object();
  j["TotalJinDu"] = m.TotalJinDu;
  j["onMissionChanged"] = SaveJson::object();
  j["des"] = m.des();
  j["NumValue"] = m.NumValue();
  j["UserJindu"] = m.UserJindu();
  j["JinduByAD"] = m.JinduByAD();
  j["StartNum"] = m.StartNum();
  return j;
}

std::unique_ptr<MissionItem> MissionFromJson(const SaveJson& stored) {
  StoredNumbers numbers;
  const int level = numbers.WholeNumber(stored, "lv", 0, 2);
  // The row has to be complete before the mission exists, as the constructor takes it; Restore
  // then sets the level and the progress values on top. The order of the notes from Restore's
  // arguments is not fixed, since C++ leaves their evaluation order open.
  auto mission = std::make_unique<MissionItem>(RowFromJson(Member(stored, "MissionItemConfig"), numbers));
  // Counters run from 0 to the int maximum; ad progress is a share.
  mission->Restore(static_cast<MissionItem::Lv>(level), numbers.Number(stored, "_startNum", 0, kIntMax),
                   numbers.Number(stored, "_jinduByAD", 0, 1), numbers.Number(stored, "NumValue", 0, kIntMax));
  if (!numbers.notes.empty()) {
    std::string line = "mission " + std::to_string(mission->MissionItemConfig.id) +
                       ": stored values out of range were brought into range:";
    for (const std::string& note : numbers.notes) line += " " + note + ";";
    // Each note ends in a semicolon, and this removes the last one. There is at least one note
    // here, so it never cuts into the opening text.
    line.pop_back();
    Log::Warning(line);
  }
  return mission;
}

}  // namespace rift
