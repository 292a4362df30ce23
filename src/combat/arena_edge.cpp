#include "combat/arena_edge.h"

#include <algorithm>

#include "characters/arena.h"
#include "characters/chara_base.h"
#include "platform/render/painter.h"
#include "platform/transform.h"
#include "weapons/player_ship.h"

namespace rift {
namespace {
constexpr Color kGrid{0.35f, 0.6f, 0.95f, 0.16f};
constexpr Color kGlow{0.25f, 0.75f, 1.f, 0.18f};
constexpr Color kEdge{0.55f, 0.9f, 1.f, 0.9f};
constexpr Color kCorner{1.f, 1.f, 1.f, 0.95f};
constexpr float kGridWidth = 0.035f;
constexpr float kGlowWidth = 0.4f;
constexpr float kEdgeWidth = 0.08f;
constexpr float kCornerLength = 1.2f;
constexpr float kCornerWidth = 0.14f;

void Square(Painter& painter, float half, float width, Color c) {
  const Vector2 a{-half, -half}, b{half, -half}, d{half, half}, e{-half, half};
  // Each side runs on by half a width so the corners close.
  const float o = width * 0.5f;
  painter.Line(a - Vector2{o, 0}, b + Vector2{o, 0}, width, c);
  painter.Line(b - Vector2{0, o}, d + Vector2{0, o}, width, c);
  painter.Line(d + Vector2{o, 0}, e - Vector2{o, 0}, width, c);
  painter.Line(e + Vector2{0, o}, a - Vector2{0, o}, width, c);
}
// Within this distance of a side the side lights up where the ship is.
constexpr float kNearEdge = 4.f;
constexpr float kNearGlowLength = 5.f;

// The part of one side nearest the ship brightens as the ship closes in, so
// a player backing up sees the wall before touching it.
void NearGlow(Painter& painter, Vector2 ship, float h) {
  const struct {
    float distance;
    Vector2 a, b;
  } sides[4] = {
      {h - ship.x, {h, ship.y - kNearGlowLength}, {h, ship.y + kNearGlowLength}},
      {ship.x + h, {-h, ship.y - kNearGlowLength}, {-h, ship.y + kNearGlowLength}},
      {h - ship.y, {ship.x - kNearGlowLength, h}, {ship.x + kNearGlowLength, h}},
      {ship.y + h, {ship.x - kNearGlowLength, -h}, {ship.x + kNearGlowLength, -h}},
  };
  for (const auto& side : sides) {
    if (side.distance >= kNearEdge) continue;
    const float k = 1.f - std::max(0.f, side.distance) / kNearEdge;
    // Three widths, widest faintest: a soft glow with no texture.
    const Vector2 mid = (side.a + side.b) * 0.5f;
    painter.Line(side.a, side.b, 1.2f * k, kGlow.WithAlpha(0.18f * k));
    painter.Line(Vector2::Lerp(side.a, mid, 0.3f), Vector2::Lerp(side.b, mid, 0.3f), 0.5f * k, kEdge.WithAlpha(0.4f * k));
    painter.Line(Vector2::Lerp(side.a, mid, 0.6f), Vector2::Lerp(side.b, mid, 0.6f), 0.2f, kCorner.WithAlpha(0.8f * k));
  }
}
}  // namespace

void ArenaEdge::Paint(Painter& painter) {
  const float h = kArenaHalfSize;
  for (float v = -h + kGridSpacing; v < h - 0.01f; v += kGridSpacing) {
    painter.Line({v, -h}, {v, h}, kGridWidth, kGrid);
    painter.Line({-h, v}, {h, v}, kGridWidth, kGrid);
  }
  Square(painter, h, kGlowWidth, kGlow);
  Square(painter, h, kEdgeWidth, kEdge);
  for (float sx : {-1.f, 1.f})
    for (float sy : {-1.f, 1.f}) {
      const Vector2 corner{sx * h, sy * h};
      painter.Line(corner, corner - Vector2{sx * kCornerLength, 0}, kCornerWidth, kCorner);
      painter.Line(corner, corner - Vector2{0, sy * kCornerLength}, kCornerWidth, kCorner);
    }
  if (const CharaBase* ship = PlayerShip::Find(world())) NearGlow(painter, ship->transform()->position(), h);
}

}  // namespace rift
