#include "combat/backdrop.h"

#include <cmath>

#include "platform/fx_random.h"
#include "platform/render/camera.h"
#include "platform/render/fx_shapes.h"
#include "platform/render/painter.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace rift {
namespace {
constexpr float kDepths[3] = {0.85f, 0.65f, 0.4f};  // far layers follow the camera more
constexpr float kCloudDepth = 0.92f;
constexpr Color kCloudColors[3] = {{0.35f, 0.2f, 0.65f, 0.09f}, {0.15f, 0.3f, 0.7f, 0.08f}, {0.55f, 0.18f, 0.45f, 0.06f}};

// The nebula's mesh cells, about this many world units on a side: small
// against the clouds (radius 7 at the least) so the interpolated
// colour keeps their round, even fade; at most this many along a side for
// a far zoomed-out view.
constexpr float kNebulaCell = 1.5f;
constexpr int kNebulaMaxCells = 48;

// `v` moved into [-tile/2, tile/2) around the origin.
float Wrap(float v, float tile) { return v - tile * std::floor(v / tile + 0.5f); }

int Cells(float length) {
  const int n = static_cast<int>(std::ceil(length / kNebulaCell));
  return n < 1 ? 1 : n > kNebulaMaxCells ? kNebulaMaxCells : n;
}
}  // namespace

// The order of the random draws is part of the layout: adding, removing or swapping one changes
// the sky a given seed produces.
void Backdrop::Awake() {
  for (int i = 0; i < kStars; ++i) {
    Star& s = stars_[static_cast<std::size_t>(i)];
    const int layer = i % 3;
    s.p = {FxRandom::Range(-kTile / 2, kTile / 2), FxRandom::Range(-kTile / 2, kTile / 2)};
    s.depth = kDepths[layer];
    s.size = (0.025f + 0.025f * static_cast<float>(2 - layer)) * FxRandom::Range(0.7f, 1.4f);
    // Phases span a full sine turn, so the stars do not twinkle in step.
    s.phase = FxRandom::Range(0.f, 6.283f);
    s.brightness = FxRandom::Range(0.35f, 0.9f);
  }
  for (int i = 0; i < kClouds; ++i) {
    Cloud& c = clouds_[static_cast<std::size_t>(i)];
    c.p = {FxRandom::Range(-kTile / 2, kTile / 2), FxRandom::Range(-kTile / 2, kTile / 2)};
    c.radius = FxRandom::Range(7.f, 13.f);
    c.color = kCloudColors[i % 3];
  }
}

// The clouds that reach the view, as one opaque field over the camera's
// clear colour rather than a blended disc each: the clouds are nearly as big
// as the view, and blending each one reads and writes most of the window.
// The backdrop is the first thing drawn over the clear, so the field may
// replace the pixels instead of blending with them.
void Backdrop::PaintNebula(DrawList& list, const Affine2& xf, const Rect& view, Vector2 eye, Color sky) const {
  std::array<fx::FieldGlow, kClouds> seen;
  std::size_t count = 0;
  for (const Cloud& c : clouds_) {
    const Vector2 at{eye.x + Wrap(c.p.x - eye.x * (1.f - kCloudDepth), kTile),
                     eye.y + Wrap(c.p.y - eye.y * (1.f - kCloudDepth), kTile)};
    if (at.x + c.radius < view.x || at.x - c.radius > view.xMax() || at.y + c.radius < view.y ||
        at.y - c.radius > view.yMax())
      continue;
    seen[count++] = {at, c.radius, c.color};
  }
  // A little past the view's edges, so no rounding leaves a seam there.
  const float margin = 0.01f * (view.w + view.h);
  const Rect area{view.x - margin, view.y - margin, view.w + 2.f * margin, view.h + 2.f * margin};
  fx::GlowField(list, xf, area, sky, std::span<const fx::FieldGlow>(seen.data(), count), Cells(area.w), Cells(area.h));
}

void Backdrop::Paint(Painter& painter) {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vector2 eye = camera->transform()->position();
  const Rect view = camera->ViewRect();
  DrawList& list = painter.list();
  const Affine2& xf = painter.view();
  const float now = Time::unscaledTime();

  // A layer at depth d sits at eye * d plus its tile place, so it moves by
  // (1 - d) of what the camera moves: the far sky barely drifts.
  PaintNebula(list, xf, view, eye, camera->backgroundColor());
  fx::QuadBatch quads(list, xf);
  for (const Star& s : stars_) {
    const Vector2 at{eye.x + Wrap(s.p.x - eye.x * (1.f - s.depth), kTile),
                     eye.y + Wrap(s.p.y - eye.y * (1.f - s.depth), kTile)};
    if (at.x < view.x - 0.2f || at.x > view.xMax() + 0.2f || at.y < view.y - 0.2f || at.y > view.yMax() + 0.2f) continue;
    const float twinkle = 0.75f + 0.25f * std::sin(now * 2.1f + s.phase);
    quads.Add(at, {s.size, 0.f}, s.size, Color{0.8f, 0.88f, 1.f, s.brightness * twinkle});
  }
}

}  // namespace rift
