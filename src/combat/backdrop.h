#pragma once
// The space behind the arena: three layers of stars and a few faint nebula
// clouds, each layer sliding at its own fraction of the camera's motion so
// depth reads while the ship flies. The field is laid out once (from
// `FxRandom`, so a seeded run shows the same sky) and repeats on a tile, so
// a frame only places a few hundred quads and one coarse nebula mesh, and
// allocates nothing.
#include <array>

#include "platform/math.h"
#include "platform/render/render_system.h"

namespace rift {

class Backdrop : public Renderable {
 public:
  // Under the arena's grid and everything else: the nebula is drawn opaque
  // over the clear colour.
  static constexpr int kSortingOrder = -200;
  static constexpr int kStars = 260;
  static constexpr int kClouds = 6;
  // The side of the repeating tile, wider than any view (a phone held
  // upright sees about 35 units top to bottom).
  static constexpr float kTile = 44.f;

  Backdrop() { sortingOrder(kSortingOrder); }
  void Paint(Painter& painter) override;

 protected:
  void Awake() override;

 private:
  struct Star {
    Vector2 p;       // in the tile
    float depth;     // fraction of the camera's motion it follows
    float size, phase, brightness;
  };
  struct Cloud {
    Vector2 p;
    float radius;
    Color color;
  };
  void PaintNebula(DrawList& list, const Affine2& xf, const Rect& view, Vector2 eye, Color sky) const;

  std::array<Star, kStars> stars_{};
  std::array<Cloud, kClouds> clouds_{};
};

}  // namespace rift
