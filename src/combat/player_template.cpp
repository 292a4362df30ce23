#include "combat/player_template.h"

#include <string_view>

#include "combat/arena_edge.h"
#include "combat/backdrop.h"
#include "combat/engine_trail.h"
#include "combat/player.h"
#include "combat/player_camera.h"
#include "combat/player_hit_feedback.h"
#include "frame/data_bounds.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/template.h"
#include "platform/world.h"
#include "weapons/bullet_base.h"
#include "weapons/collision_layers.h"
#include "weapons/template_parts.h"
#include "weapons/template_reader.h"

namespace rift {
namespace PlayerTemplates {
namespace {

struct ShipSpec {
  TemplateParts::Placement placement;
  TemplateParts::Look look;
  ColliderDesc collider;
  float basicSpeed = 2.f;
  int jingDu = 0;
};

ShipSpec Read(const TemplateReader& r) {
  TemplateParts::RejectUnknownFields(r, {"name", "kind", "active", "tag", "layer", "color", "size", "sortingOrder",
                                         "sprite", "collider", "basicSpeed", "jingDu"});
  ShipSpec s;
  s.placement = TemplateParts::ReadPlacement(r, BulletBase::TagPlayer, CollisionLayers::kPlayer);
  s.look = TemplateParts::ReadLook(r);
  s.collider = r.Collider("collider");
  if (r.Has("basicSpeed")) s.basicSpeed = r.PositiveFloatIn("basicSpeed", DataBounds::kSpeed);
  if (r.Has("jingDu")) s.jingDu = r.IntIn("jingDu", -DataBounds::kAccuracy, DataBounds::kAccuracy);
  return s;
}

void Build(GameObject& go, const Template& t) {
  const ShipSpec s = Read(TemplateReader(t));
  TemplateParts::Place(go, s.placement);
  TemplateParts::AddSprite(go, s.look);
  TemplateParts::AddCollider(go, s.collider);
  auto* ship = go.AddComponent<Player>();
  ship->basicSpeed = s.basicSpeed;
  ship->jingDu = s.jingDu;
  go.AddComponent<PlayerHitFeedback>();
  go.AddComponent<EngineTrail>(Color{0.45f, 0.8f, 1.f, 0.75f}, 0.3f);
}

}  // namespace

void Register(TemplateLibrary& library) { library.RegisterKind(kKind, Build); }

void Validate(const TemplateLibrary& library) {
  for (const Template* t : library.OfKind(kKind)) Read(TemplateReader(*t, &library));
}

}  // namespace PlayerTemplates

namespace {
constexpr float kPlayViewHalfHeight = 8.f;
// On a phone the shorter side shows 13 units instead of 16: the ship is about
// 30 points wide on a 390-point phone instead of 24, and an enemy at the
// longest attack range (9) is still on screen along the longer side.
constexpr float kPhoneViewHalfSize = 6.5f;
}  // namespace

GameObject* SpawnPlayerShip(World& world, const TemplateLibrary& library, const std::string& templateName) {
  GameObject* arena = world.CreateGameObject("Arena");
  arena->AddComponent<Backdrop>();
  arena->AddComponent<ArenaEdge>();
  GameObject* ship = Instantiate(world, library.Get(templateName));
  ship->transform()->position(Vector2::zero());
  if (!Camera::main()) {
    GameObject* camera = world.CreateGameObject("Main Camera");
    camera->tag("MainCamera");
    // Half the view's height in world units: wide enough that an enemy at
    // the longest attack range (9) is on screen in a landscape window. The
    // half size goes to the shorter side, so a phone held upright sees as far
    // across as a wide window sees up and down (not a 7-unit slit).
    auto* view = camera->AddComponent<Camera>();
    view->orthographicSize(kPlayViewHalfHeight);
    view->fitShorterSide(true);
  }
  if (PlayerCamera* rig = PlayerCamera::OfMainCamera()) {
    rig->ViewReach(kPlayViewHalfHeight, kPhoneViewHalfSize);
    rig->Follow(ship->transform());
  }
  return ship;
}

}  // namespace rift
