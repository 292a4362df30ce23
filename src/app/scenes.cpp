#include "app/scenes.h"

#include "app/gallery_scene.h"
#include "frame/game_boot.h"
#include "frame/time_system.h"
#include "platform/world.h"

namespace rift {

void RegisterScenes(World& world, const Options& options) {
  // The home scene holds the update hub, which then survives every load.
  world.RegisterScene("menu", [](World& w) {
    GameObject* hub = w.CreateGameObject("TimeSystem");
    hub->AddComponent<TimeSystem>();
    AddHomeSceneObjects(w);
  });
  // Every widget in every state, for looking at the UI and the renderer.
  world.RegisterScene("gallery", BuildGalleryScene);
}

}  // namespace rift
