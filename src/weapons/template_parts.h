#pragma once
// The parts that many template kinds share, read and built the same way
// everywhere: where an object sits in the contact world (tag and layer), how
// it is drawn (sprite, size, colour, sorting order) and what it touches
// (its collider).
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/physics/collider2d.h"
#include "weapons/template_reader.h"

namespace rift {

class GameObject;
class SpriteRenderer;
struct Sprite;

namespace TemplateParts {

// Every field of the template must be one of `allowed`.
void RejectUnknownFields(const TemplateReader& r, std::initializer_list<std::string_view> allowed);

struct Placement {
  std::string tag;
  int layer = 0;
};
// "tag" and "layer", each with the kind's own default.
Placement ReadPlacement(const TemplateReader& r, std::string_view defaultTag, int defaultLayer);
void Place(GameObject& go, const Placement& p);

struct Look {
  const Sprite* sprite = nullptr;
  std::optional<Vector2> size;  // the sprite's natural size when absent
  Color color = Color::white();
  int sortingOrder = 0;
};
// "sprite" (required), "size", "color", "sortingOrder".
Look ReadLook(const TemplateReader& r);
SpriteRenderer* AddSprite(GameObject& go, const Look& look);

Collider2D* AddCollider(GameObject& go, const ColliderDesc& desc);

}  // namespace TemplateParts
}  // namespace rift
