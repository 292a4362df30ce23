#include "frame/player_data_json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/float_to_int.h"
#include "platform/json_read.h"
#include "platform/log.h"

#include "platform/portable.h"

namespace rift {
namespace {

// Visits the stored members in their stored order. `Data` is PlayerData or
// const PlayerData.
template <class Data, class F>
void ForEachStoredMember(Data& d, F&& f) {
  f("isAgreeYinSi", d.isAgreeYinSi);
  f("isShowXinShouYinD", d.isShowXinShouYinD);
  f("TimePlayToday", d.TimePlayToday);
  f("GoldOnFeiJiToday", d.GoldOnFeiJiToday);
  f("GoldOnWormholeToday", d.GoldOnWormholeToday);
  f("diamond", d.diamond);
  f("PlayerBasicExtraHP", d.PlayerBasicExtraHP);
  f("PlayerBasicExtraATK", d.PlayerBasicExtraATK);
  f("PlayerBasicExtraEP", d.PlayerBasicExtraEP);
  f("PlayerBasicGold", d.PlayerBasicGold);
  f("LastPlayTime", d.LastPlayTime);
  f("NextHPUpgradeLevel", d.NextHPUpgradeLevel);
  f("NextEPUpgradeLevel", d.NextEPUpgradeLevel);
  f("NextATKUpgradeLevel", d.NextATKUpgradeLevel);
  f("NextGoldUpgradeLevel", d.NextGoldUpgradeLevel);
  f("DiamondByMissionToday", d.DiamondByMissionToday);
  f("GoldToday", d.GoldToday);
  f("AnyMainWeaponOutputToday", d.AnyMainWeaponOutputToday);
  f("JiQiangOutputToday", d.JiQiangOutputToday);
  f("MissleWeaponOutputToday", d.MissleWeaponOutputToday);
  f("UseAnyWormholeWeaponCountToday", d.UseAnyWormholeWeaponCountToday);
  f("RaoDongWeaponCountToday", d.RaoDongWeaponCountToday);
  f("YanMieWeaponCountToday", d.YanMieWeaponCountToday);
  f("ShunYiWeaponCountToday", d.ShunYiWeaponCountToday);
  f("FanTanWeaponCountToday", d.FanTanWeaponCountToday);
  f("AnyFinWeaponOutputToday", d.AnyFinWeaponOutputToday);
  f("JuJiWeaponOutputToday", d.JuJiWeaponOutputToday);
  f("BombWeaponOutputToday", d.BombWeaponOutputToday);
  f("AutoJiQiangWeaponOutputToday", d.AutoJiQiangWeaponOutputToday);
}

// The range each stored number may take. A value outside it (an edited or
// damaged file) is brought to the nearest end when read, so nothing derived
// from it can overflow: the ship's base values add to the extras and
// upgrade levels index prices.
struct StoredRange {
  double lo, hi;
};
constexpr double kIntMax = std::numeric_limits<int>::max();
StoredRange RangeOf(std::string_view name) {
  if (name.starts_with("PlayerBasicExtra")) return {0, 1'000'000};
  if (name.starts_with("Next") && name.ends_with("UpgradeLevel")) return {1, 10'000};
  if (name == "diamond" || name == "PlayerBasicGold") return {0, 1'000'000'000};
  if (name == "TimePlayToday" || name.starts_with("GoldOn")) return {0, 1e9};
  return {0, kIntMax};  // the daily and lifetime counters, which saturate
}

// The shortest decimal that reads back as the same float, so 0.1f is stored
// as 0.1 rather than 0.10000000149011612.
double ShortestDecimal(float f) {
  char text[32];
  *ShortestFloatChars(text, text + sizeof text - 1, f) = '\0';
  return std::strtod(text, nullptr);
}

// A stored number as a message shows it: whole numbers without a fraction,
// others with as many digits as they need (at most 17).
std::string ShortestText(double d) {
  char text[64];
  if (std::fabs(d) < 1e15 && d == std::trunc(d)) std::snprintf(text, sizeof text, "%.0f", d);
  else std::snprintf(text, sizeof text, "%.17g", d);
  return text;
}

SaveJson Encode(bool v) { return v; }
SaveJson Encode(const BindableProperty<int>& p) { return {{"Value", p.Value()}}; }
SaveJson Encode(const BindableProperty<float>& p) { return {{"Value", ShortestDecimal(p.Value())}}; }
SaveJson Encode(const BindableProperty<DateTime>& p) { return {{"Value", p.Value().ToIso8601()}}; }

[[noreturn]] void Wrong(const char* name, const char* what, const SaveJson& got) {
  throw RecordFormatError("player record: " + std::string(name) + " " + what + " (got " + JsonExcerpt(got) + ")");
}

// The stored "Value" of a bindable member, or null when the member is an
// object without one (it then keeps its value).
const SaveJson* StoredValue(const char* name, const SaveJson& member) {
  if (!member.is_object()) Wrong(name, "must be an object {\"Value\": ...}", member);
  auto it = member.find("Value");
  return it == member.end() ? nullptr : &*it;
}

bool DecodeBool(const char* name, const SaveJson& v) {
  if (!v.is_boolean()) Wrong(name, "must be true or false", v);
  return v.get<bool>();
}

// Any stored number, as a double (an integer beyond 64 bits cannot be parsed
// at all; the store refuses the file then).
double DecodeNumber(const char* name, const SaveJson& v) {
  if (!v.is_number()) Wrong(name, "must hold a number", v);
  return v.get<double>();
}

DateTime DecodeDateTime(const char* name, const SaveJson& v) {
  if (v.is_string())
    if (auto t = DateTime::Parse(v.get_ref<const std::string&>())) return *t;
  Wrong(name, "must hold an ISO 8601 date-time", v);
}

// Reads each stored member into the record. One member that cannot be used
// costs only itself: a number outside its range (or with a fraction, for a
// whole-number member) is brought to the nearest value it may hold, anything
// else keeps the member's default; `notes` says which, for one warning.
struct Decoder {
  const SaveJson& stored;
  std::vector<std::string>& notes;

  double InRange(const char* name, double v, bool whole) const {
    const StoredRange r = RangeOf(name);
    double kept = v < r.lo ? r.lo : v > r.hi ? r.hi : v;
    if (whole) kept = std::trunc(kept);
    if (kept != v) notes.push_back(std::string(name) + " " + ShortestText(v) + " -> " + ShortestText(kept));
    return kept;
  }
  // Runs `read`, turning a member it cannot use into a note.
  template <class F>
  void Guarded(F&& read) const {
    try {
      read();
    } catch (const RecordFormatError& e) {
      constexpr std::string_view kPrefix = "player record: ";
      std::string why = e.what();
      if (why.starts_with(kPrefix)) why.erase(0, kPrefix.size());
      notes.push_back(why + ", so it keeps its default");
    }
  }

  void operator()(const char* name, bool& field) const {
    Guarded([&] {
      if (const SaveJson* v = Find(name)) field = DecodeBool(name, *v);
    });
  }
  void operator()(const char* name, BindableProperty<int>& p) const {
    Guarded([&] {
      if (const SaveJson* v = FindValue(name))
        p.SetValueWithoutEvent(TruncToInt(InRange(name, DecodeNumber(name, *v), true)));
    });
  }
  void operator()(const char* name, BindableProperty<float>& p) const {
    Guarded([&] {
      if (const SaveJson* v = FindValue(name))
        p.SetValueWithoutEvent(static_cast<float>(InRange(name, DecodeNumber(name, *v), false)));
    });
  }
  void operator()(const char* name, BindableProperty<DateTime>& p) const {
    Guarded([&] {
      if (const SaveJson* v = FindValue(name)) p.SetValueWithoutEvent(DecodeDateTime(name, *v));
    });
  }

  const SaveJson* Find(const char* name) const {
    auto it = stored.find(name);
    return it == stored.end() ? nullptr : &*it;
  }
  const SaveJson* FindValue(const char* name) const {
    const SaveJson* member = Find(name);
    return member ? StoredValue(name, *member) : nullptr;
  }
};

}  // namespace

SaveJson PlayerDataToJson(const PlayerData& data) {
  SaveJson out = SaveJson::object();
  ForEachStoredMember(data, [&](const char* name, const auto& member) { out[name] = Encode(member); });
  return out;
}

void ReadPlayerData(const SaveJson& stored, PlayerData& data) {
  if (!stored.is_object()) throw RecordFormatError("player record: must be a JSON object (got " + JsonExcerpt(stored) + ")");
  std::vector<std::string> notes;
  ForEachStoredMember(data, Decoder{stored, notes});
  if (notes.empty()) return;
  std::string line = "player record: members that could not be read as stored were mended:";
  for (const std::string& note : notes) line += " " + note + ";";
  line.pop_back();
  Log::Warning(line);
}

}  // namespace rift
