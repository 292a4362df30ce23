#include "app/scenes.h"

#include "app/gallery_scene.h"
#include "frame/game_boot.h"
#include "frame/time_system.h"
#include "levels/scene_flow.h"
#include "platform/world.h"
#include "ui/endless_game_scene.h"
#include "ui/plain_menu.h"
#include "ui/wormhole_showcase_scene.h"

namespace rift {

void RegisterScenes(World& world, const Options& options) {
  // The home scene holds the update hub, which then survives every load.
  world.RegisterScene("menu", [](World& w) {
    GameObject* hub = w.CreateGameObject("TimeSystem");
    hub->AddComponent<TimeSystem>();
    AddHomeSceneObjects(w);
    AddPlainMenu(w);
  });
  world.RegisterScene(kPlayScene, BuildEndlessGameScene);
  // Every widget in every state, for looking at the UI and the renderer.
  world.RegisterScene("gallery", BuildGalleryScene);
  // The four wormhole kinds in turn over a stream of bullets.
  world.RegisterScene(kWormholeShowcaseScene, BuildWormholeShowcaseScene);
}

}  // namespace rift
