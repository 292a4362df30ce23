#pragma once
// Sprites are vector shapes described in assets/sprites/NAME.json and
// tessellated once into a coloured triangle mesh, so the game ships no
// binary art and a sprite draws in the same batch as every other.
//
//   { "size": [1, 1],
//     "shapes": [
//       { "type": "polygon", "points": [[0, 0.5], [0.4, -0.4], [-0.4, -0.4]], "color": "#6fd3ff" },
//       { "type": "circle", "center": [0, 0], "radius": 0.2, "color": "#ffffffcc" },
//       { "type": "ring", "center": [0, 0], "radius": 0.45, "width": 0.06, "from": 0, "to": 270 },
//       { "type": "stroke", "points": [[-0.3, 0], [0.3, 0]], "width": 0.05, "closed": false },
//       { "type": "rect", "center": [0, 0], "size": [0.2, 0.6] } ] }
//
// Coordinates are in sprite units around the sprite's centre, y up; `size`
// is the sprite's natural drawn size. Later shapes draw over earlier ones.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace rift {

struct SpriteVertex {
  Vector2 p;
  Color c;
};

struct Sprite {
  std::string name;
  Vector2 size{1.f, 1.f};
  std::vector<SpriteVertex> vertices;
  std::vector<std::uint32_t> indices;
  // The vertices' colours as drawn untinted, one RGBA byte quad each, so the
  // common untinted draw converts no colour (filled by PackColors; a sprite
  // whose list does not match its vertices is drawn the slow way).
  std::vector<std::array<std::uint8_t, 4>> colorBytes;
  // The distinct colours of `colorBytes` and, per vertex, which one it is: a
  // tinted draw tints each distinct colour once (a sprite has a handful)
  // rather than every vertex. Empty when a sprite has more than 256.
  std::vector<std::array<std::uint8_t, 4>> palette;
  std::vector<std::uint8_t> paletteIndex;
};

void PackColors(Sprite& sprite);

// Parses and tessellates one sprite file. Throws std::runtime_error with the
// file, the shape and the field at fault.
Sprite LoadSpriteFile(const std::filesystem::path& file, const std::string& name);
// Parses a colour written "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
bool ParseColor(const std::string& text, Color& out);

// Every sprite loaded so far, by name; loads from Assets::Path("sprites").
class SpriteLibrary {
 public:
  static SpriteLibrary& Instance();
  // The sprite, or nullptr (logged once per name) when it is missing or bad.
  const Sprite* Get(const std::string& name);
  // A sprite already loaded or added, without touching the disk.
  const Sprite* Find(const std::string& name) const;
  // Registers a sprite built in code (tests, generated shapes).
  const Sprite* Add(Sprite sprite);
  // Forgets everything (tests switching asset roots); only call it while no
  // renderer or image holds a sprite.
  void Clear();

 private:
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};

// Loads sprites by name for one owner (a screen), and gives itself back to a
// shared cache when the owner is done, so screens that come and go reuse
// loaders instead of building new ones.
class ResourceLoader {
 public:
  static std::unique_ptr<ResourceLoader> Allocate();
  // Gives `loader` back to the cache; the pointer is empty afterwards.
  static void Recycle(std::unique_ptr<ResourceLoader>& loader);

  const Sprite* LoadSprite(const std::string& name);
  std::size_t loadedCount() const { return loaded_.size(); }

 private:
  std::vector<const Sprite*> loaded_;
};

}  // namespace rift
