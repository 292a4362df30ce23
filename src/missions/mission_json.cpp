/*
 * Converts a mission to its stored object and back. Reading goes through checked accessors that
 * throw MissionFormatError, so one bad member ends the read and no half-filled mission is
 * returned. Writing puts out more than reading takes back: derived values and the empty event
 * objects are skipped on the way in.
 */
#include "missions/mission_json.h"

#include <string>

namespace rift {
namespace {

// Returns a reference into `object`, so the result is usable only while the stored document is
// alive.
const SaveJson& Member(const SaveJson& object, const char* name) {
  if (!object.is_object()) throw MissionFormatError("mission: expected an object holding " + std::string(name));
  auto it = object.find(name);
  if (it == object.end()) throw MissionFormatError(std::string("mission: ") + name + " is missing");
  return *it;
}

float Number(const SaveJson& object, const char* name) {
  const SaveJson& v = Member(object, name);
  if (!v.is_number()) throw MissionFormatError(std::string("mission: ") + name + " must be a number");
  return v.get<float>();
}

int WholeNumber(const SaveJson& object, const char* name) {
  const SaveJson& v = Member(object, name);
  if (v.is_number_integer()) return v.get<int>();
  // A whole value stored with a fraction part is accepted: 3.0 gives 3, while 3.5 is cut to 3 by
  // the cast, no longer matches and is refused.
  if (v.is_number_float() && v.get<double>() == static_cast<double>(static_cast<int>(v.get<double>())))
    return static_cast<int>(v.get<double>());
  throw MissionFormatError(std::string("mission: ") + name + " must be a whole number");
}

std::string Text(const SaveJson& object, const char* name) {
  const SaveJson& v = Member(object, name);
  if (!v.is_string()) throw MissionFormatError(std::string("mission: ") + name + " must be text");
  return v.get<std::string>();
}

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

// The member names must stay the same as in RowToJson; a renamed or absent one makes the whole
// mission unreadable.
MissionItemConfig RowFromJson(const SaveJson& row) {
  MissionItemConfig c;
  c.id = WholeNumber(row, "id");
  c.任务描述 = Text(row, "任务描述");
  c.简单要求 = WholeNumber(row, "简单要求");
  c.中等要求 = WholeNumber(row, "中等要求");
  c.困难要求 = WholeNumber(row, "困难要求");
  c.简单奖励 = WholeNumber(row, "简单奖励");
  c.中等奖励 = WholeNumber(row, "中等奖励");
  c.困难奖励 = WholeNumber(row, "困难奖励");
  c.本地化id = Text(row, "本地化id");
  return c;
}

}  // namespace

// Several values are written under two names. MissionFromJson reads `_startNum`, `_jinduByAD` and
// `NumValue`, so changing their twins in a stored record has no effect.
SaveJson MissionToJson(const MissionItem& m) {
  SaveJson j = SaveJson::object();
  j["lv"] = static_cast<int>(m.lv);
  j["MissionItemConfig"] = RowToJson(m.MissionItemConfig);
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
  const int level = WholeNumber(stored, "lv");
  // Checked before the cast, because GetReq gives 0 for a level outside 0 to 2 and such a mission
  // could never fill through play.
  if (level < 0 || level > 2) throw MissionFormatError("mission: lv must be 0, 1 or 2");
  auto mission = std::make_unique<MissionItem>(RowFromJson(Member(stored, "MissionItemConfig")));
  mission->Restore(static_cast<MissionItem::Lv>(level), Number(stored, "_startNum"), Number(stored, "_jinduByAD"),
                   Number(stored, "NumValue"));
  return mission;
}

}  // namespace rift
