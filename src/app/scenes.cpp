#include "app/scenes.h"

#include <memory>

#include "app/gallery_scene.h"
#include "app/run_sharing.h"
#include "app/run_theater.h"
#include "history/run_logger.h"
#include "platform/log.h"
#include "frame/ads_mgr.h"
#include "frame/audio_mgr.h"
#include "app/upgrade_showcase_scene.h"
#include "frame/game_boot.h"
#include "frame/time_system.h"
#include "levels/scene_flow.h"
#include "missions/ren_wu_ban_view.h"
#include "platform/world.h"
#include "progression/out_upgrade_panel.h"
#include "ui/endless_game_scene.h"
#include "ui/home_panel.h"
#include "ui/records_panel.h"
#include "ui/wormhole_showcase_scene.h"

namespace rift {
namespace {
// `--scene endlessGame`: the run starts from the home scene, which holds the
// update hub and starts the game root, as if start were pressed on its
// first frame.
class StartRunOnArrival : public Component {
 protected:
  void Start() override {
    StartEndlessGame();
    world().Destroy(gameObject());
  }
};

bool g_recordsOnArrival = false;

// The records screen with what the program answers for it: watching a
// run's recording in the game.
RecordsPanel* OpenRecords(World& world) {
  RecordsPanel* panel = OpenRecordsPanel(world);
  if (RunTheater::Current())
    panel->onWatch = [](const std::string& recording) {
      RunTheater* theater = RunTheater::Current();
      if (!theater) return ScreenMessage{};
      const RunTheater::Refusal r = theater->Watch(RecordingsFolder() / recording);
      if (!r.term.empty()) Log::Warning("records: cannot play " + recording + ": " + r.why);
      return ScreenMessage{r.term, {{"WHY", r.why}}};
    };
  panel->onImport = ImportInbox;
  panel->onExport = ExportBestRun;
  return panel;
}

class OpenRecordsOnArrival : public Component {
 protected:
  void Start() override {
    OpenRecords(world());
    world().Destroy(gameObject());
  }
};
}  // namespace

void OpenRecordsOnNextHome() { g_recordsOnArrival = true; }

std::string_view SceneToLoadFirst(const Options& options) {
  return options.scene.empty() || options.scene == kPlayScene ? kFirstScene : std::string_view(options.scene);
}

void RegisterScenes(World& world, const Options& options) {
  auto startRun = std::make_shared<bool>(options.scene == kPlayScene);
  // The home scene holds the update hub, which then survives every load.
  world.RegisterScene("menu", [startRun](World& w) {
    GameObject* hub = w.CreateGameObject("TimeSystem");
    hub->AddComponent<TimeSystem>();
    AddHomeSceneObjects(w);
    w.CreateGameObject("AdsMgr")->AddComponent<AdsMgr>();
    w.CreateGameObject("AudioMgr")->AddComponent<AudioMgr>()->music = Music::Home;
    HomePanel* home = AddHomePanel(w);
    home->openMissions = [&w] { OpenMissionPanel(w); };
    home->openUpgrades = [&w] { OpenOutUpgradePanel(w); };
    home->openRecords = [&w] { OpenRecords(w); };
    if (g_recordsOnArrival) w.CreateGameObject("OpenRecordsOnArrival")->AddComponent<OpenRecordsOnArrival>();
    g_recordsOnArrival = false;
    if (*startRun) w.CreateGameObject("StartRunOnArrival")->AddComponent<StartRunOnArrival>();
    *startRun = false;  // only the first visit
  });
  world.RegisterScene(kPlayScene, BuildEndlessGameScene);
  // Every widget in every state, for looking at the UI and the renderer.
  world.RegisterScene("gallery", BuildGalleryScene);
  // The screens between runs on their own (the home screen opens them as overlays).
  world.RegisterScene(kOutUpgradeScene, BuildOutUpgradeScene);
  world.RegisterScene(kMissionScene, BuildMissionScene);
  // The upgrade screen open on three offers, one of them bought.
  world.RegisterScene("upgrades", BuildUpgradeShowcaseScene);
  // The four wormhole kinds in turn over a stream of bullets.
  world.RegisterScene(kWormholeShowcaseScene, BuildWormholeShowcaseScene);
}

}  // namespace rift
