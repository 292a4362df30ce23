/*
 * Turns JSON sprite descriptions into coloured triangle meshes and keeps them by name for the life
 * of the program. A request by name goes through SpriteLibrary::Get, which on the first request
 * has LoadSpriteFile read the file and run a ShapeBuilder on each shape in turn, all of them
 * appending to the same vertex and index lists. PackColors then derives the byte colours and
 * palette from the finished vertices, so it has to run last. Errors in a description travel as
 * exceptions up to Get, which logs them and returns null. ResourceLoader keeps only raw pointers
 * to sprites that the library owns.
 */
#include "platform/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/draw_list.h"
#include "platform/json_read.h"
#include "platform/log.h"
#include "platform/render/geometry.h"

namespace rift {
namespace {
using nlohmann::json;

// Gives -1 for anything but a hex digit, which ParseColor relies on to refuse bad text.
int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// A number that stays finite as a float (1e300 would turn into infinity).
bool IsFinite(const json& j) { return j.is_number() && std::isfinite(j.get<float>()); }
// The array and length tests come first, so j[0] and j[1] are read only when they exist.
bool IsFinitePair(const json& j) { return j.is_array() && j.size() == 2 && IsFinite(j[0]) && IsFinite(j[1]); }

// Tessellates one shape object into the sprite's mesh.
class ShapeBuilder {
 public:
  // Holds a reference, so the sprite must outlive the builder; LoadSpriteFile makes a fresh
  // builder for each shape, differing only in the error prefix.
  ShapeBuilder(Sprite& sprite, std::string where) : s_(sprite), where_(std::move(where)) {}

  void Build(const json& shape) {
    if (!shape.is_object()) Fail("", "must be an object");
    std::string type = Text(shape, "type");
    Color color = Color::white();
    if (shape.contains("color")) {
      if (!shape["color"].is_string() || !ParseColor(shape["color"].get<std::string>(), color))
        Fail("color", "must be a colour like \"#rrggbb\" or \"#rrggbbaa\"");
    }
    // The least number of points depends on the shape: 3 enclose an area, 2 make a line. A missing
    // type matches no branch and is reported by the last one.
    if (type == "polygon") Polygon(Points(shape, "points", 3), color);
    else if (type == "circle") Circle(Point(shape, "center"), Positive(shape, "radius"), color);
    else if (type == "ring") Ring(shape, color);
    else if (type == "stroke") Stroke(Points(shape, "points", 2), Positive(shape, "width"), Flag(shape, "closed", false), color);
    else if (type == "rect") RectShape(Point(shape, "center"), PointField(shape, "size"), color);
    else Fail("type", "must be one of polygon, circle, ring, stroke, rect");
  }

 private:
  // Never returns, so callers can read a field straight after their check. A bad radius in the
  // third shape reads "sprites/ship.json: shape 2: radius must be a positive number".
  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw std::runtime_error(where_ + (field.empty() ? "" : ": " + field) + " " + what);
  }
  static bool IsPoint(const json& j) { return IsFinitePair(j); }
  // Optional fields of a given kind: a wrong kind is named, never thrown as
  // a bare type error.
  std::string Text(const json& shape, const char* field) const {
    // The presence test must precede shape[field]: on a const json, operator[] with a missing key
    // is undefined behaviour.
    if (!shape.contains(field)) return "";
    if (!shape[field].is_string()) Fail(field, "must be a text");
    return shape[field].get<std::string>();
  }
  bool Flag(const json& shape, const char* field, bool otherwise) const {
    if (!shape.contains(field)) return otherwise;
    if (!shape[field].is_boolean()) Fail(field, "must be true or false");
    return shape[field].get<bool>();
  }
  float Number(const json& shape, const char* field, float otherwise) const {
    if (!shape.contains(field)) return otherwise;
    if (!IsFinite(shape[field])) Fail(field, "must be a number");
    return shape[field].get<float>();
  }
  Vector2 PointField(const json& shape, const char* field) const {
    if (!shape.contains(field) || !IsPoint(shape[field])) Fail(field, "must be a pair of numbers [x, y]");
    return {shape[field][0].get<float>(), shape[field][1].get<float>()};
  }
  // An absent point means the origin, but one that is present and malformed is still an error.
  Vector2 Point(const json& shape, const char* field) const {
    return shape.contains(field) ? PointField(shape, field) : Vector2{};
  }
  // The comparison is made on the float, so a number too tiny for a float, such as 1e-60, becomes
  // 0 and is refused too.
  float Positive(const json& shape, const char* field) const {
    if (!shape.contains(field) || !IsFinite(shape[field]) || shape[field].get<float>() <= 0.f)
      Fail(field, "must be a positive number");
    return shape[field].get<float>();
  }
  std::vector<Vector2> Points(const json& shape, const char* field, std::size_t minimum) const {
    if (!shape.contains(field) || !shape[field].is_array() || shape[field].size() < minimum)
      Fail(field, "must be a list of at least " + std::to_string(minimum) + " points");
    std::vector<Vector2> pts;
    for (const auto& p : shape[field]) {
      if (!IsPoint(p)) Fail(field, "must hold pairs of numbers [x, y]");
      pts.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return pts;
  }

  // Index of the next vertex to be added. Each shape must take it before pushing its own vertices,
  // because indices count from the start of the whole sprite's list.
  std::uint32_t Base() const { return static_cast<std::uint32_t>(s_.vertices.size()); }
  void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { s_.indices.insert(s_.indices.end(), {a, b, c}); }

  // Triangulates before touching the sprite, so a refused outline adds nothing. The indices it
  // gets count from the outline's first point and are shifted by base.
  void Polygon(const std::vector<Vector2>& pts, Color color) {
    std::vector<std::uint32_t> idx;
    if (!Triangulate(pts, idx)) Fail("points", "must outline a simple polygon with an area");
    std::uint32_t base = Base();
    for (Vector2 p : pts) s_.vertices.push_back({p, color});
    for (std::uint32_t i : idx) s_.indices.push_back(base + i);
  }

  // Segments of an arc: 48 to a full turn for a circle as wide as the sprite,
  // fewer in proportion for a smaller one, so every edge is about as long and
  // a dot a few pixels wide costs a handful of vertices, not fifty (a sprite
  // is drawn at about its natural size, so its size is the yardstick). At
  // most 32, which keeps a circle of 150 pixels' radius within half a pixel
  // of round; never fewer than 6.
  int Segments(float radius, float degrees) const {
    constexpr float kPerSpriteWidth = 48.f, kMostTurn = 32.f, kLeastTurn = 6.f;
    const float halfSize = 0.5f * std::max(s_.size.x, s_.size.y);
    // For a 1 by 1 sprite halfSize is 0.5: a radius of 0.2 gives 19.2, rounded up to 20 per turn,
    // while 0.45 gives 44, cut to 32. The floor applies again to the arc below, so a quarter of
    // that 20-segment turn is 6 segments, not 5.
    const float turn = std::clamp(std::ceil(kPerSpriteWidth * radius / halfSize), kLeastTurn, kMostTurn);
    int n = static_cast<int>(std::ceil(std::fabs(degrees) / 360.f * turn));
    return n < 6 ? 6 : n;
  }

  // The rim's polygon in n - 2 triangles, zigzagging across it rather than
  // fanning out from a centre vertex (n triangles): the same pixels for
  // fewer triangles, which is what a software rasteriser pays by.
  void Circle(Vector2 c, float r, Color color) {
    const int n = Segments(r, 360.f);
    const std::uint32_t base = Base();
    for (int i = 0; i < n; ++i) s_.vertices.push_back({c + Vector2::FromAngle(360.f * i / n) * r, color});
    auto lo = base, hi = base + static_cast<std::uint32_t>(n) - 1;
    // lo and hi close in on each other from the two ends of the rim, each triangle using up one
    // rim vertex. With n = 6 and base 0 the triangles are (0,1,5), (1,4,5), (1,2,4) and (2,3,4);
    // then hi - lo is 1 and the loop ends.
    for (bool fromLow = true; hi - lo >= 2; fromLow = !fromLow) {
      if (fromLow) {
        Tri(lo, lo + 1, hi);
        ++lo;
      } else {
        Tri(lo, hi - 1, hi);
        --hi;
      }
    }
  }

  void Ring(const json& shape, Color color) {
    Vector2 c = Point(shape, "center");
    float r = Positive(shape, "radius"), w = Positive(shape, "width");
    // A wider band would give a negative inner radius. Width equal to the radius is allowed and
    // fills the ring to its centre.
    if (w > r) Fail("width", "must not exceed the radius");
    float from = Number(shape, "from", 0.f), to = Number(shape, "to", 360.f);
    if (to <= from) Fail("to", "must be greater than from");
    // More than a full turn draws one full turn.
    const float span = std::min(to - from, 360.f);
    bool full = span >= 360.f;
    int n = Segments(r, span);
    // Vertices come in outer and inner pairs. A full turn needs n pairs, as the modulo below joins
    // the last to the first; an open arc needs one more to end on, and there the modulo never
    // wraps. An arc of 24 segments has 25 pairs and 48 triangles.
    int verts = full ? n : n + 1;
    std::uint32_t base = Base();
    for (int i = 0; i < verts; ++i) {
      Vector2 dir = Vector2::FromAngle(from + span * i / n);
      s_.vertices.push_back({c + dir * r, color});
      s_.vertices.push_back({c + dir * (r - w), color});
    }
    for (int i = 0; i < n; ++i) {
      auto a = base + 2 * static_cast<std::uint32_t>(i);
      auto b = base + 2 * static_cast<std::uint32_t>((i + 1) % verts);
      Tri(a, b, a + 1);
      Tri(a + 1, b, b + 1);
    }
  }

  // Each point gets one vertex on either side of the line, shared by the segments that meet there,
  // so corners leave no gap between them.
  void Stroke(const std::vector<Vector2>& pts, float width, bool closed, Color color) {
    const std::size_t n = pts.size();
    const float half = width * 0.5f;
    auto normalOf = [](Vector2 a, Vector2 b) {
      Vector2 d = (b - a).normalized();
      return Vector2{-d.y, d.x};
    };
    std::uint32_t base = Base();
    for (std::size_t i = 0; i < n; ++i) {
      // The first and last points of an open stroke have one neighbour and use that segment's
      // normal, giving a flat end. Adding n before subtracting 1 keeps the unsigned index from
      // wrapping when i is 0.
      bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
      Vector2 nPrev = hasPrev ? normalOf(pts[(i + n - 1) % n], pts[i]) : Vector2{};
      Vector2 nNext = hasNext ? normalOf(pts[i], pts[(i + 1) % n]) : Vector2{};
      Vector2 miter = hasPrev && hasNext ? (nPrev + nNext).normalized() : (hasPrev ? nPrev : nNext);
      float cosHalf = hasPrev && hasNext ? Vector2::Dot(miter, nNext) : 1.f;
      // Dividing by the cosine of half the turn keeps both segments at full width: at a right
      // angle with width 0.1, 0.05 / 0.707 gives about 0.071. The floor of 0.3 stops the offset at
      // about 3.3 times half the width, so very sharp corners come out blunted.
      float len = half / std::max(cosHalf, 0.3f);  // limit spikes at sharp corners
      s_.vertices.push_back({pts[i] + miter * len, color});
      s_.vertices.push_back({pts[i] - miter * len, color});
    }
    // A closed stroke has one more segment, from the last point back to the first: three points
    // give 3 quads closed, 2 open.
    std::size_t segs = closed ? n : n - 1;
    for (std::size_t i = 0; i < segs; ++i) {
      auto a = base + 2 * static_cast<std::uint32_t>(i);
      auto b = base + 2 * static_cast<std::uint32_t>((i + 1) % n);
      Tri(a, b, a + 1);
      Tri(a + 1, b, b + 1);
    }
  }

  void RectShape(Vector2 c, Vector2 size, Color color) {
    // PointField checks only that the numbers are finite, so zero and negative sizes must be
    // caught here.
    if (size.x <= 0 || size.y <= 0) Fail("size", "must be positive");
    Vector2 h = size * 0.5f;
    Polygon({{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}}, color);
  }

  Sprite& s_;
  std::string where_;
};
}  // namespace

// Writes `out` only on success, so a caller's default survives a refusal. Alpha stays 1 when no
// digits are given for it.
bool ParseColor(const std::string& text, Color& out) {
  if (text.size() < 4 || text[0] != '#') return false;
  std::string hex = text.substr(1);
  // Short forms double each digit: "#f80" becomes ff8800, that is 1, 136 / 255 (about 0.53) and 0.
  if (hex.size() == 3 || hex.size() == 4) {
    std::string wide;
    for (char ch : hex) wide += std::string(2, ch);
    hex = wide;
  }
  if (hex.size() != 6 && hex.size() != 8) return false;
  float ch[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    ch[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

Sprite LoadSpriteFile(const std::filesystem::path& file, const std::string& name) {
  const std::string label = "sprites/" + file.filename().string();
  json doc;
  try {
    doc = ParseJson(ReadTextFile(file));
  } catch (const JsonReadError& e) {
    // Only JsonReadError gains the file's label here; other exceptions pass to the caller
    // unchanged.
    throw std::runtime_error(label + ": " + e.what());
  }
  if (!doc.is_object()) throw std::runtime_error(label + ": must be an object with a list of shapes");
  Sprite sprite;
  sprite.name = name;
  // Must be read before the shapes are built, since Segments measures every radius against it.
  // Without it the sprite stays 1 by 1.
  if (doc.contains("size")) {
    const json& s = doc["size"];
    if (!IsFinitePair(s) || s[0].get<float>() <= 0 || s[1].get<float>() <= 0)
      throw std::runtime_error(label + ": size must be two positive numbers [w, h]");
    sprite.size = {s[0].get<float>(), s[1].get<float>()};
  }
  if (!doc.contains("shapes") || !doc["shapes"].is_array() || doc["shapes"].empty())
    throw std::runtime_error(label + ": shapes must be a non-empty list");
  for (std::size_t i = 0; i < doc["shapes"].size(); ++i)
    ShapeBuilder(sprite, label + ": shape " + std::to_string(i)).Build(doc["shapes"][i]);
  PackColors(sprite);
  return sprite;
}

// Rebuilds all three lists from the vertices, so it can be run again after they change.
void PackColors(Sprite& sprite) {
  sprite.colorBytes.resize(sprite.vertices.size());
  sprite.palette.clear();
  sprite.paletteIndex.clear();
  for (std::size_t i = 0; i < sprite.vertices.size(); ++i) {
    const Color c = sprite.vertices[i].c;
    sprite.colorBytes[i] = {DrawList::ColorByte(c.r), DrawList::ColorByte(c.g), DrawList::ColorByte(c.b),
                            DrawList::ColorByte(c.a)};
  }
  // The most that a one-byte paletteIndex can tell apart, 0 to 255. On the 257th distinct colour
  // both palette lists are emptied, while colorBytes stays complete.
  constexpr std::size_t kMostColours = 256;
  for (const auto& bytes : sprite.colorBytes) {
    auto at = std::find(sprite.palette.begin(), sprite.palette.end(), bytes);
    if (at == sprite.palette.end()) {
      if (sprite.palette.size() == kMostColours) {
        sprite.palette.clear();
        sprite.paletteIndex.clear();
        return;
      }
      // Inserting may move the palette's storage, so `at` is taken anew from the result.
      at = sprite.palette.insert(sprite.palette.end(), bytes);
    }
    sprite.paletteIndex.push_back(static_cast<std::uint8_t>(at - sprite.palette.begin()));
  }
}

SpriteLibrary& SpriteLibrary::Instance() {
  static SpriteLibrary library;
  return library;
}

const Sprite* SpriteLibrary::Get(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
  std::unique_ptr<Sprite> loaded;
  // Names are plain file stems; anything that could leave the folder is refused.
  bool safe = !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
  try {
    // Thrown inside the try so that a refused name is logged and remembered just like a missing
    // file.
    if (!safe) throw std::runtime_error("sprite name \"" + name + "\" is not a plain name");
    auto file = Assets::Path("sprites") / (name + ".json");
    if (!std::filesystem::exists(file)) throw std::runtime_error("sprite not found: " + name);
    loaded = std::make_unique<Sprite>(LoadSpriteFile(file, name));
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
  // A missing sprite is remembered as missing, so the error is logged once.
  const Sprite* result = loaded.get();
  // Only ownership moves here, not the Sprite, so `result` still points at it. A null entry also
  // stops later calls from trying the disk again, until Add fills it or Clear drops it.
  sprites_[name] = std::move(loaded);
  return result;
}

// Null covers both a name never asked for and one whose load failed.
const Sprite* SpriteLibrary::Find(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite* SpriteLibrary::Add(Sprite sprite) {
  PackColors(sprite);
  // Copied before the sprite is moved from. A new name, or one that failed to load, has an empty
  // slot and gets a new object.
  std::string name = sprite.name;
  auto& slot = sprites_[name];
  // Replaced in place, so pointers handed out earlier stay valid.
  if (slot) *slot = std::move(sprite);
  else slot = std::make_unique<Sprite>(std::move(sprite));
  return slot.get();
}

// Failures are forgotten as well, so Get will look for those files again.
void SpriteLibrary::Clear() { sprites_.clear(); }

namespace {
std::vector<std::unique_ptr<ResourceLoader>>& LoaderCache() {
  static std::vector<std::unique_ptr<ResourceLoader>> cache;
  return cache;
}
}  // namespace

// Takes the loader returned most recently, and builds one only when none is waiting.
std::unique_ptr<ResourceLoader> ResourceLoader::Allocate() {
  auto& cache = LoaderCache();
  if (cache.empty()) return std::make_unique<ResourceLoader>();
  auto loader = std::move(cache.back());
  cache.pop_back();
  return loader;
}

// The list is emptied before the loader is cached, so the next owner starts at a count of zero.
// The sprites themselves stay in the library.
void ResourceLoader::Recycle(std::unique_ptr<ResourceLoader>& loader) {
  if (!loader) return;
  loader->loaded_.clear();
  LoaderCache().push_back(std::move(loader));
}

// Failed loads are not recorded, but a name loaded twice is, so loadedCount counts successful
// calls rather than distinct sprites.
const Sprite* ResourceLoader::LoadSprite(const std::string& name) {
  const Sprite* s = SpriteLibrary::Instance().Get(name);
  if (s) loaded_.push_back(s);
  return s;
}

}  // namespace rift
