#pragma once
// Reading the authored fields of one template with validation. Every problem
// is a DataError naming the file, the entry and the field, as the tables do:
//   .../templates/bullets.json: entry 3 (bullet_missile): basicMoveSpeed must be a number (got "fast")
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "frame/enum_fields.h"
#include "platform/math.h"
#include "platform/physics/collider2d.h"
#include "platform/template.h"

namespace rift {

struct Sprite;

class TemplateReader : public EnumFields {
 public:
  // With the library, messages give the entry's place in its file.
  explicit TemplateReader(const Template& t, const TemplateLibrary* library = nullptr);

  // [width, height], both > 0.
  Vector2 Size(std::string_view field) const;
  // "#rrggbb" or "#rrggbbaa" (and the short forms).
  Color ColorValue(std::string_view field) const;
  // A sprite in assets/sprites, by name.
  const Sprite& SpriteRef(std::string_view field) const;
  // {"shape": "circle", "radius": r} or {"shape": "box", "size": [w, h]},
  // optionally with "offset": [x, y].
  ColliderDesc Collider(std::string_view field) const;
  // A collision layer by name (see weapons/collision_layers.h).
  int Layer(std::string_view field) const;

  const Template& templ() const { return t_; }

 protected:
  std::string Place() const override;

 private:
  const Template& t_;
  const TemplateLibrary* library_;
};

}  // namespace rift
