#include "combat/player_template.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "combat/arena_edge.h"
#include "combat/player.h"
#include "combat/player_camera.h"
#include "combat/player_hit_feedback.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/template.h"
#include "platform/world.h"
#include "weapons/bullet_base.h"
#include "weapons/collision_layers.h"
#include "weapons/template_reader.h"

namespace rift {
namespace PlayerTemplates {
namespace {

constexpr std::array<std::string_view, 12> kFields{"name", "kind",         "active", "tag",    "layer",    "color",
                                                   "size", "sortingOrder", "sprite", "collider", "basicSpeed", "jingDu"};

struct ShipSpec {
  std::string tag;
  int layer = 0;
  const Sprite* sprite = nullptr;
  std::optional<Vector2> size;
  Color color = Color::white();
  int sortingOrder = 0;
  ColliderDesc collider;
  float basicSpeed = 2.f;
  int jingDu = 0;
};

ShipSpec Read(const TemplateReader& r) {
  for (const auto& [key, value] : r.templ().data.items())
    if (std::find(kFields.begin(), kFields.end(), key) == kFields.end())
      r.Fail(key, "is not a field of kind " + r.templ().kind);
  ShipSpec s;
  s.tag = r.Has("tag") ? r.String("tag") : std::string(BulletBase::TagPlayer);
  s.layer = r.Has("layer") ? r.Layer("layer") : CollisionLayers::kPlayer;
  s.sprite = &r.SpriteRef("sprite");
  if (r.Has("size")) s.size = r.Size("size");
  if (r.Has("color")) s.color = r.ColorValue("color");
  if (r.Has("sortingOrder")) s.sortingOrder = r.Int("sortingOrder");
  s.collider = r.Collider("collider");
  if (r.Has("basicSpeed")) s.basicSpeed = r.PositiveFloat("basicSpeed");
  if (r.Has("jingDu")) s.jingDu = r.Int("jingDu");
  return s;
}

void Build(GameObject& go, const Template& t) {
  const ShipSpec s = Read(TemplateReader(t));
  go.tag(s.tag);
  go.layer(s.layer);
  auto* sprite = go.AddComponent<SpriteRenderer>();
  sprite->sprite(s.sprite);
  if (s.size) sprite->size(*s.size);
  sprite->color(s.color);
  sprite->sortingOrder(s.sortingOrder);
  Collider2D* collider = nullptr;
  if (s.collider.shape == ColliderShape::Circle) collider = go.AddComponent<CircleCollider2D>(s.collider.radius);
  else collider = go.AddComponent<BoxCollider2D>(s.collider.size);
  collider->offset(s.collider.offset);
  auto* ship = go.AddComponent<Player>();
  ship->basicSpeed = s.basicSpeed;
  ship->jingDu = s.jingDu;
  go.AddComponent<PlayerHitFeedback>();
}

}  // namespace

void Register(TemplateLibrary& library) { library.RegisterKind(kKind, Build); }

void Validate(const TemplateLibrary& library) {
  for (const Template* t : library.OfKind(kKind)) Read(TemplateReader(*t, &library));
}

}  // namespace PlayerTemplates

namespace {
constexpr float kPlayViewHalfHeight = 8.f;
}  // namespace

GameObject* SpawnPlayerShip(World& world, const TemplateLibrary& library, const std::string& templateName) {
  GameObject* arena = world.CreateGameObject("Arena");
  arena->AddComponent<ArenaEdge>();
  GameObject* ship = Instantiate(world, library.Get(templateName));
  ship->transform()->position(Vector2::zero());
  if (!Camera::main()) {
    GameObject* camera = world.CreateGameObject("Main Camera");
    camera->tag("MainCamera");
    // Half the view's height in world units: wide enough that an enemy at
    // the longest attack range (9) is on screen in a landscape window.
    camera->AddComponent<Camera>()->orthographicSize(kPlayViewHalfHeight);
  }
  if (PlayerCamera* rig = PlayerCamera::OfMainCamera()) rig->Follow(ship->transform());
  return ship;
}

}  // namespace rift
