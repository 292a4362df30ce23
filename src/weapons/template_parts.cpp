/*
 * Splits the parts shared by template kinds into two steps. ReadPlacement and ReadLook turn JSON
 * fields into plain structs without touching a game object, so they can also serve to check a
 * template; Place, AddSprite and AddCollider then apply such structs to an object without looking
 * at the JSON again.
 */
#include "weapons/template_parts.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace rift::TemplateParts {

void RejectUnknownFields(const TemplateReader& r, std::initializer_list<std::string_view> allowed) {
  for (const auto& [key, value] : r.templ().data.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      r.Fail(key, "is not a field of kind " + r.templ().kind);
}

Placement ReadPlacement(const TemplateReader& r, std::string_view defaultTag, int defaultLayer) {
  // A default stands in only for an absent field. A layer that is present but unknown still fails
  // in Layer.
  return {r.Has("tag") ? r.String("tag") : std::string(defaultTag), r.Has("layer") ? r.Layer("layer") : defaultLayer};
}

void Place(GameObject& go, const Placement& p) {
  go.tag(p.tag);
  go.layer(p.layer);
}

Look ReadLook(const TemplateReader& r) {
  Look l;
  // Look borrows a pointer into the sprite library and owns nothing.
  l.sprite = &r.SpriteRef("sprite");
  if (r.Has("size")) l.size = r.Size("size");
  if (r.Has("color")) l.color = r.ColorValue("color");
  if (r.Has("sortingOrder")) l.sortingOrder = r.Int("sortingOrder");
  return l;
}

SpriteRenderer* AddSprite(GameObject& go, const Look& look) {
  auto* sprite = go.AddComponent<SpriteRenderer>();
  sprite->sprite(look.sprite);
  if (look.size) sprite->size(*look.size);
  sprite->color(look.color);
  sprite->sortingOrder(look.sortingOrder);
  return sprite;
}

Collider2D* AddCollider(GameObject& go, const ColliderDesc& desc) {
  Collider2D* c = nullptr;
  // Circle alone is tested, so a shape newly added to ColliderShape would be built as a box until
  // it gets a branch here.
  if (desc.shape == ColliderShape::Circle) c = go.AddComponent<CircleCollider2D>(desc.radius);
  else c = go.AddComponent<BoxCollider2D>(desc.size);
  c->offset(desc.offset);
  return c;
}

}  // namespace rift::TemplateParts
