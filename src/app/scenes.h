#pragma once
#include <array>
#include <string>
#include <string_view>

#include "app/options.h"
#include "levels/scene_flow.h"
#include "missions/ren_wu_ban_view.h"
#include "progression/out_upgrade_panel.h"
#include "ui/wormhole_showcase_scene.h"

namespace rift {

class World;

inline constexpr std::string_view kFirstScene = "menu";
// Every scene RegisterScenes registers, the home scene first.
inline constexpr std::array<std::string_view, 7> kSceneNames{
    kFirstScene, kPlayScene, kMissionScene, kOutUpgradeScene, "upgrades", kWormholeShowcaseScene, "gallery"};

inline bool IsSceneName(std::string_view name) {
  for (std::string_view scene : kSceneNames)
    if (scene == name) return true;
  return false;
}

// "menu, endlessGame, missions, outUpgrades, upgrades, wormholes, gallery", for help and error texts.
inline std::string SceneNameList() {
  std::string list;
  for (std::string_view scene : kSceneNames) list += (list.empty() ? "" : ", ") + std::string(scene);
  return list;
}

// Registers every scene the program can load. With `--scene endlessGame`
// the home scene, loaded first, starts the run at once.
void RegisterScenes(World& world, const Options& options);
// The next home scene opens the records screen at once (the way back from
// a recorded run watched from there).
void OpenRecordsOnNextHome();
// The scene the program loads at start-up for these options.
std::string_view SceneToLoadFirst(const Options& options);

}  // namespace rift
