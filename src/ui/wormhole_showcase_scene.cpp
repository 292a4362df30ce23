/*
 * Sets up a self-running scene: managers, arena and camera first, then six holes given to one
 * YanShiSystem, four bullet streams and a caption. The system holds the holes of each kind, and
 * the caption asks it every frame which kind is shown. Only the raoDong hole starts at full scale;
 * the other five are active at scale zero. Hole positions and stream columns belong together, so
 * moving one usually means moving the other.
 */
#include "ui/wormhole_showcase_scene.h"

#include <string>

#include "combat/arena_edge.h"
#include "frame/audio_mgr.h"
#include "levels/bullet_stream.h"
#include "levels/play_templates.h"
#include "levels/yan_shi_system.h"
#include "platform/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/template.h"
#include "platform/world.h"
#include "weapons/pool_mgr.h"
#include "wormholes/fan_tan_bullet.h"
#include "wormholes/rao_dong_bullet.h"
#include "wormholes/shun_yi_bullet.h"
#include "wormholes/yan_mie_bullet.h"

namespace rift {
namespace {

// Half the view's height: the holes and the streams fit a phone held upright.
constexpr float kViewHalfHeight = 5.5f;
// One unit below the upper edge of a view centred on height 0, whose half height is 5.5.
constexpr float kStreamTop = 4.5f;
constexpr float kStreamLife = 2.9f;  // seconds: they end above the caption
// The streams' columns: the outer pair feeds the paired holes, the inner
// pair the single ones.
constexpr float kColumns[] = {-0.9f, -0.25f, 0.25f, 0.9f};

// Makes one hole from the named template and returns its `Kind` component, or null if the template
// has none. A hidden hole is scaled to zero but still active, so its components keep running.
template <class Kind>
Kind* PlaceHole(World& world, const TemplateLibrary& templates, const std::string& name, Vector2 at, bool shown) {
  GameObject* go = Instantiate(world, templates.Get(name));
  go->transform()->position(at);
  go->transform()->localScale(shown ? Vector2{1.f, 1.f} : Vector2{0.f, 0.f});
  // Position and scale are set before this, so a copy that starts inactive wakes with them in
  // place.
  go->SetActive(true);
  Kind* hole = go->GetComponent<Kind>();
  if (hole) hole->moveSpeedScale = 0.f;  // placed holes stand where they are
  return hole;
}

// The shown kind's name, under the streams.
class ShowcaseCaption : public Component {
 public:
  YanShiSystem* cycle = nullptr;
  WorldText* text = nullptr;

 protected:
  // Does nothing until both pointers are set, which the scene builder does after adding the
  // component. The kinds are tested in a fixed order, so if two count as shown at once the earlier
  // one gives the name.
  void Update() override {
    if (!cycle || !text) return;
    const char* term = YanShiSystem::Shown(cycle->raoDong)  ? "weapon.deflect.name"
                       : YanShiSystem::Shown(cycle->shunYi) ? "weapon.teleport.name"
                       : YanShiSystem::Shown(cycle->fanTan) ? "weapon.rebound.name"
                       : YanShiSystem::Shown(cycle->yanMie) ? "weapon.annihilate.name"
                                                            : "";
    // Compares addresses, not letters, which is enough for these literals. `shown_` starts null,
    // so the first pass always writes the text, even an empty one.
    if (term == shown_) return;
    shown_ = term;
    // An empty term clears the caption without a lookup.
    text->text(*term ? Localization::Instance().Translate(term) : std::string_view{});
  }

 private:
  const char* shown_ = nullptr;
};

}  // namespace

void BuildWormholeShowcaseScene(World& world) {
  const TemplateLibrary& templates = PlayTemplates();
  world.CreateGameObject("AudioMgr")->AddComponent<AudioMgr>();
  world.CreateGameObject("PoolMgr")->AddComponent<PoolMgr>(templates);
  world.CreateGameObject("Arena")->AddComponent<ArenaEdge>();
  GameObject* cam = world.CreateGameObject("Main Camera");
  cam->tag("MainCamera");
  cam->AddComponent<Camera>()->orthographicSize(kViewHalfHeight);

  const PoolTemplateNames names;
  auto* cycle = world.CreateGameObject("YanShiSystem")->AddComponent<YanShiSystem>();
  cycle->raoDong = PlaceHole<RaoDongBullet>(world, templates, names.raoDongBullet, {0.f, 0.f}, true);
  // The first of this pair stands in the leftmost column, x -0.9; its partner at x 1.8 is outside
  // the columns, which end at 0.9.
  cycle->shunYi = PlaceHole<ShunYiBullet>(world, templates, names.shunYiBullet, {-0.9f, 0.8f}, false);
  cycle->shunYi2 = PlaceHole<ShunYiBullet>(world, templates, names.shunYiBullet, {1.8f, -1.9f}, false);
  cycle->fanTan = PlaceHole<FanTanBullet>(world, templates, names.fanTanBullet, {0.f, 0.6f}, false);
  // Both stand at height 0.3 in the outer columns, 4.2 units below the stream tops, so bullets
  // fired together have equally far to go.
  cycle->yanMie = PlaceHole<YanMieBullet>(world, templates, names.yanMieBullet, {-0.9f, 0.3f}, false);
  cycle->yanMie2 = PlaceHole<YanMieBullet>(world, templates, names.yanMieBullet, {0.9f, 0.3f}, false);

  for (float x : kColumns) {
    GameObject* go = world.CreateGameObject("BulletStream");
    go->transform()->position({x, kStreamTop});
    auto* stream = go->AddComponent<BulletStream>();
    // The outer columns fire together, so the annihilation pair meets equal
    // bullets at once; the inner ones are offset to fill the gaps.
    stream->phase = x < -0.5f || x > 0.5f ? 0.f : 0.12f;
    stream->life = kStreamLife;
  }
  GameObject* caption = world.CreateGameObject("Caption");
  caption->transform()->position({0.f, -4.8f});
  auto* text = caption->AddComponent<WorldText>();
  text->fontSize(0.45f);
  text->sortingOrder(50);
  auto* captions = caption->AddComponent<ShowcaseCaption>();
  captions->cycle = cycle;
  captions->text = text;
}

}  // namespace rift
