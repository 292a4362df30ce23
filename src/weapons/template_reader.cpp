/*
 * Turns single JSON fields of a template into typed values and reports malformed ones through
 * Fail. Each reader fetches its value from the EnumFields base, checks its type and range, and
 * only then converts it. The code after a Fail call relies on Fail not returning, so the checks
 * must stay ahead of the conversions. Place supplies the location for the messages.
 */
#include "weapons/template_reader.h"

#include <cmath>

#include "frame/data_bounds.h"
#include "platform/render/sprite.h"
#include "weapons/collision_layers.h"

namespace rift {
namespace {

std::string Joined(std::string_view a, std::string_view b) { return std::string(a) + "." + std::string(b); }

}  // namespace

// Keeps a reference to the template and a plain pointer to the library, so both must outlive the
// reader.
TemplateReader::TemplateReader(const Template& t, const TemplateLibrary* library)
    : EnumFields(t.data), t_(t), library_(library) {}

std::string TemplateReader::Place() const {
  std::string where = t_.source + ": ";
  if (library_) {
    int index = 0;
    // The index counts only earlier entries from the same source, and the template is found by
    // address, not by name. With two entries from one file followed by three from another, the
    // second of the three gets index 1.
    for (const auto& other : library_->all()) {
      if (other.get() == &t_) break;
      if (other->source == t_.source) ++index;
    }
    where += "entry " + std::to_string(index) + " ";
  } else {
    where += "template ";
  }
  return where + "(" + t_.name + ")";
}

Vector2 TemplateReader::Size(std::string_view field) const {
  const nlohmann::json& v = Field(field);
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    Fail(field, "must be [width, height]", v);
  const double w = v[0].get<double>(), h = v[1].get<double>();
  // Checked as double before narrowing to float, and written as a negated condition so that a NaN
  // would fail too.
  if (!(w > 0.0 && h > 0.0 && w <= DataBounds::kSize && h <= DataBounds::kSize))
    Fail(field, "must have a width and a height > 0 and <= " + std::to_string(static_cast<int>(DataBounds::kSize)), v);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Color TemplateReader::ColorValue(std::string_view field) const {
  const nlohmann::json& v = Field(field);
  Color c;
  if (!v.is_string() || !ParseColor(v.get<std::string>(), c)) Fail(field, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"", v);
  return c;
}

const Sprite& TemplateReader::SpriteRef(std::string_view field) const {
  std::string name = String(field);
  const Sprite* sprite = SpriteLibrary::Instance().Get(name);
  if (!sprite) Fail(field, "must name a sprite of assets/sprites (\"" + name + "\" is missing or unreadable)");
  return *sprite;
}

ColliderDesc TemplateReader::Collider(std::string_view field) const {
  const nlohmann::json& v = Field(field);
  if (!v.is_object()) Fail(field, "must be {\"shape\": \"circle\", \"radius\": r} or {\"shape\": \"box\", \"size\": [w, h]}", v);
  // Nested fields are named in messages as "collider.radius".
  const std::string prefix(field);
  auto fail = [&](std::string_view sub, std::string_view what, const nlohmann::json& got) {
    Fail(Joined(prefix, sub), what, got);
  };
  ColliderDesc desc;
  auto shape = v.find("shape");
  // A missing shape reports the whole collider object; a shape of the wrong type reports just that
  // value.
  if (shape == v.end() || !shape->is_string()) fail("shape", "must be circle or box", shape == v.end() ? v : *shape);
  auto number = [&](std::string_view sub) {
    auto it = v.find(sub);
    if (it == v.end() || !it->is_number() || !(it->get<double>() > 0.0) || it->get<double>() > DataBounds::kSize)
      fail(sub, "must be a number > 0 and <= " + std::to_string(static_cast<int>(DataBounds::kSize)),
           it == v.end() ? nlohmann::json() : *it);
    return static_cast<float>(it->get<double>());
  };
  // Sizes pass positive = true, offsets false. [-3, 2] is therefore a valid offset but not a valid
  // size; the bound on magnitude applies to both.
  auto pair = [&](std::string_view sub, bool positive) {
    auto it = v.find(sub);
    if (it == v.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
      fail(sub, "must be [x, y]", it == v.end() ? nlohmann::json() : *it);
    const double x = (*it)[0].get<double>(), y = (*it)[1].get<double>();
    if (positive && !(x > 0.0 && y > 0.0)) fail(sub, "must have a width and a height > 0", *it);
    if (!(std::fabs(x) <= DataBounds::kSize && std::fabs(y) <= DataBounds::kSize))
      fail(sub, "must be within " + std::to_string(static_cast<int>(DataBounds::kSize)) + " either way", *it);
    return Vector2{static_cast<float>(x), static_cast<float>(y)};
  };
  // get_ref needs a string here, which the check on shape above has settled.
  const std::string& kind = shape->get_ref<const std::string&>();
  if (kind == "circle") {
    desc.shape = ColliderShape::Circle;
    desc.radius = number("radius");
  } else if (kind == "box") {
    desc.shape = ColliderShape::Box;
    desc.size = pair("size", true);
  } else {
    fail("shape", "must be circle or box", *shape);
  }
  // Without an offset, desc keeps the one it was constructed with.
  if (v.contains("offset")) desc.offset = pair("offset", false);
  return desc;
}

int TemplateReader::Layer(std::string_view field) const {
  const nlohmann::json& v = Field(field);
  // A value that is not a string and a name that is no layer both fall through to the same
  // message.
  if (v.is_string())
    if (auto layer = CollisionLayers::FromName(v.get_ref<const std::string&>())) return *layer;
  Fail(field, "must be one of " + std::string(CollisionLayers::NameList()), v);
}

}  // namespace rift
