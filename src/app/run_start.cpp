/*
 * Turns the state a run begins with into a JSON header and puts it back from one. TakeRunStart
 * stamps the build, then gathers the run setup, random state, clocks, input and player record;
 * PutRunStartBack reads most of that again by the same keys, so a key changed in one must change
 * in the other. The player record comes back separately through RecordedPlayerData, and
 * RecordingMismatch compares the stamp with the running build.
 */
#include "app/run_start.h"

#include "combat/player_settings.h"
#include "frame/cv_game.h"
#include "frame/player_data.h"
#include "frame/player_data_json.h"
#include "frame/run_setup.h"
#include "history/daily_challenge.h"
#include "platform/assets.h"
#include "platform/random.h"
#include "platform/replay/replay_file.h"
#include "platform/world.h"

#ifndef RIFTSHOT_VERSION
// Builds that define no version all stamp "0", so between them only the assets checksum tells
// recordings apart.
#define RIFTSHOT_VERSION "0"
#endif

namespace rift {
namespace {

// These words are stored in recordings and compared in PutRunStartBack, where an unknown word
// becomes Auto.
const char* ControlsName(ControlPreference c) {
  switch (c) {
    case ControlPreference::Touch: return "touch";
    case ControlPreference::Desktop: return "desktop";
    default: return "auto";
  }
}

}  // namespace

std::string RecordingMismatch(const nlohmann::json& h) {
  // A missing member reads as an empty string and so counts as a mismatch, not as an error.
  const std::string version = h.value("version", "");
  const std::string assets = h.value("assets", "");
  const std::string hereAssets = FolderChecksum(Assets::Root().string());
  if (version != RIFTSHOT_VERSION)
    return "it was recorded by riftshot " + version + " and this is riftshot " RIFTSHOT_VERSION;
  if (assets != hereAssets)
    return "it was recorded with other game data (assets checksum " + assets + ", here " + hereAssets + ")";
  return {};
}

void StampBuild(nlohmann::json& header) {
  header["game"] = kRecordingGame;
  header["version"] = RIFTSHOT_VERSION;
  header["assets"] = FolderChecksum(Assets::Root().string());
}

nlohmann::json TakeRunStart(World& world) {
  const RunSetup& setup = RunSetup::Current();
  const TimeState& t = world.time();
  nlohmann::json h;
  StampBuild(h);
  h["kind"] = "run";
  h["date"] = TodayText();
  h["seed"] = setup.seed;
  h["daily"] = setup.daily;
  h["scored"] = setup.scored;
  h["day"] = setup.day;
  // -1 stands for no loadout chosen, since 0 is a valid one.
  h["loadout"] = setup.loadout ? *setup.loadout : -1;
  h["controls"] = ControlsName(PlayerSettings::Current().controls);
  h["random"] = Random::State();
  h["clock"] = {{"time", t.time},           {"unscaledTime", t.unscaledTime}, {"fixedTime", t.fixedTime},
                {"timeScale", t.timeScale}, {"accumulator", world.fixedAccumulator()}};
  h["pointer"] = {world.input().mousePosition().x, world.input().mousePosition().y};
  h["screen"] = {world.screenSize().x, world.screenSize().y};
  // The record is stored as JSON text inside a string, which RecordedPlayerData parses a second
  // time. Without a game or a record the member is left out, and RunTheater::Check then refuses
  // the recording.
  if (CVgame::Exists())
    if (auto record = CVgame::Interface().GetModel<PlayerData>()) h["playerData"] = PlayerDataToJson(*record).dump();
  return h;
}

std::shared_ptr<PlayerData> RecordedPlayerData(const nlohmann::json& header) {
  auto record = std::make_shared<PlayerData>();
  try {
    ReadPlayerData(SaveJson::parse(header.at("playerData").get<std::string>()), *record);
  } catch (const std::exception&) {
    return nullptr;
  }
  return record;
}

bool PutRunStartBack(const nlohmann::json& h, World& world) {
  try {
    const auto random = h.at("random").get<std::array<std::uint32_t, 4>>();
    const nlohmann::json& c = h.at("clock");
    // Starts from the present clock so that fields the header does not carry keep their values.
    TimeState clock = world.time();
    clock.time = c.at("time").get<double>();
    clock.unscaledTime = c.at("unscaledTime").get<double>();
    clock.fixedTime = c.at("fixedTime").get<double>();
    clock.timeScale = c.at("timeScale").get<float>();
    const double accumulator = c.at("accumulator").get<double>();
    const std::string controls = h.at("controls").get<std::string>();
    RunSetup setup;
    setup.seed = h.at("seed").get<unsigned>();
    setup.daily = h.at("daily").get<bool>();
    setup.scored = h.at("scored").get<bool>();
    setup.day = h.at("day").get<std::string>();
    // 2 is taken as loadout 2, while -1 or 7 leaves the loadout unset.
    if (const int loadout = h.at("loadout").get<int>(); loadout >= 0 && loadout < 4) setup.loadout = loadout;
    setup.playback = true;

    // Everything that can throw on a bad header stands above this point, so a failure leaves the
    // game as it was. Keep new header reads up there.
    Random::SetState(random);
    world.time() = clock;
    world.fixedAccumulator(accumulator);
    PlayerSettings::Current().controls = controls == "touch"     ? ControlPreference::Touch
                                         : controls == "desktop" ? ControlPreference::Desktop
                                                                 : ControlPreference::Auto;
    RunSetup::Current() = setup;
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace rift
