// Drawing: how long the render system takes to fill a frame's draw list
// with thousands of sprites under a UI, and how few draw calls come out.
// Only the engine side is measured here (no window); the window's own
// frame time is reported by riftshot itself at exit.
//
// Output, one line per size:
//   5000 sprites + UI: 1.20 ms/frame (p99 1.40 ms), 20120 vertices, 18 draw calls
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"

namespace rift::bench {
namespace {

using Clock = std::chrono::steady_clock;

void BuildUi(World& w) {
  Canvas* canvas = ui::CreateCanvas(w, "HUD");
  Transform* root = canvas->transform();
  for (int i = 0; i < 6; ++i) {
    Image* bar = ui::CreateImage(root, "bar", {0.4f, 0.9f, 0.5f, 1.f});
    bar->rectTransform()->Place({0.f, 1.f}, {0.f, 1.f}, {40.f, -40.f - 50.f * i}, {400.f, 36.f});
    bar->cornerRadius(10.f);
    bar->fillMethod(i % 2 ? FillMethod::Horizontal : FillMethod::Radial360);
    bar->fillAmount(0.3f + 0.1f * i);
    Text* label = ui::CreateText(bar->transform(), "label", "1234 / 5678", 26.f);
    label->rectTransform()->Stretch();
  }
  for (int i = 0; i < 3; ++i)
    ui::CreateButton(root, "fire", "FIRE")->rectTransform()->Place({1.f, 0.f}, {1.f, 0.f}, {-40.f - 360.f * i, 40.f}, {320.f, 100.f});
  ui::CreateJoystick(root, "stick", 300.f)->rectTransform()->Place({0.f, 0.f}, {0.f, 0.f}, {60.f, 60.f}, {300.f, 300.f});
}

void Run(int sprites) {
  World world;
  world.screenSize({1920.f, 1080.f});
  DrawList list;
  RenderSystem& render = world.AddModule<RenderSystem>(list);
  world.AddModule<UiSystem>(&render);
  GameObject* cam = world.CreateGameObject("cam");
  cam->tag("MainCamera");
  cam->AddComponent<Camera>()->orthographicSize(10.f);
  Sprite ship;
  ship.name = "bench.ship";
  ship.vertices = {{{0.f, 0.5f}, Color::white()}, {{0.4f, -0.4f}, Color::white()}, {{0.f, -0.2f}, Color::white()},
                   {{-0.4f, -0.4f}, Color::white()}};
  ship.indices = {0, 1, 2, 0, 2, 3};
  const Sprite* sprite = SpriteLibrary::Instance().Add(ship);
  for (int i = 0; i < sprites; ++i) {
    GameObject* go = world.CreateGameObject("s");
    go->transform()->position({static_cast<float>(i % 100) * 0.34f - 17.f, static_cast<float>(i / 100) * 0.3f - 9.5f});
    go->transform()->eulerZ(static_cast<float>(i * 7 % 360));
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite(sprite);
    r->size({0.3f, 0.3f});
    r->sortingOrder(i % 4);
  }
  BuildUi(world);
  world.Frame(1.f / 60.f);
  std::vector<double> ms;
  for (int f = 0; f < 300; ++f) {
    auto t0 = Clock::now();
    render.Paint(world);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  double mean = 0;
  for (double m : ms) mean += m;
  mean /= static_cast<double>(ms.size());
  std::printf("%5d sprites + UI: %.2f ms/frame (p99 %.2f ms), %zu vertices, %zu draw calls\n", sprites, mean,
              ms[ms.size() * 99 / 100], list.vertices.size(), list.DrawCallCount());
}

}  // namespace
}  // namespace rift::bench

int main() {
  std::printf("draw benchmark: filling the draw list (scene sprites, then the UI), one thread\n");
  for (int n : {0, 1000, 5000, 20000}) rift::bench::Run(n);
  return 0;
}
