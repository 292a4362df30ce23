/*
 * Turns each effect request into short-lived entries in three packed arrays. Take hands out a
 * slot, the effect fills it, Update ages and compacts the arrays, and Paint derives size and fade
 * from each entry's age. Apart from particle motion, nothing about an entry's look is stored per
 * frame. The pool also owns a temporary slow-down of the global clock, timed on unscaled time and
 * undone by Update or OnDestroy.
 */
#include "weapons/fx_pool.h"

#include <algorithm>
#include <cmath>

#include "platform/fx_random.h"
#include "platform/render/fx_shapes.h"
#include "platform/render/sprite.h"
#include "platform/time.h"

namespace rift {
namespace {
constexpr Color kFlashCore{1.f, 0.97f, 0.85f, 0.95f};
constexpr Color kSparkHot{1.f, 0.93f, 0.6f, 1.f};
constexpr Color kShimmer{0.75f, 0.5f, 1.f, 0.8f};

// The blend would shift alpha as well, so the original alpha is put back.
Color Brighter(Color c, float toWhite) { return Color::Lerp(c, Color::white(), toWhite).WithAlpha(c.a); }

// The slot returned still holds its former entry's data, so a caller must write every field, age
// included. References are good only until the next Age, which may move entries.
template <class T, std::size_t N>
T& Take(std::array<T, N>& items, int& count, int& cursor) {
  if (count < static_cast<int>(N)) return items[static_cast<std::size_t>(count++)];
  // Full: the oldest slots give way in turn.
  cursor = (cursor + 1) % static_cast<int>(N);
  return items[static_cast<std::size_t>(cursor)];
}

// Ages every entry and packs the survivors to the front.
template <class T, std::size_t N, class Step>
void Age(std::array<T, N>& items, int& count, float dt, Step step) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    T& e = items[static_cast<std::size_t>(i)];
    e.age += dt;
    // Dropping at age >= life keeps age / life below 1 for everything Paint sees, so no fade turns
    // negative.
    if (e.age >= e.life) continue;
    step(e);
    // kept never passes i, so no unvisited entry is overwritten: with the middle of three expired,
    // the third moves to index 1.
    if (kept != i) items[static_cast<std::size_t>(kept)] = e;
    ++kept;
  }
  count = kept;
}
}  // namespace

FxPool::FxPool() { sortingOrder(kSortingOrder); }
FxPool::~FxPool() = default;

FxPool* FxPool::Instance() { return instance_.get(); }

void FxPool::Awake() { instance_ = this; }

void FxPool::OnDestroy() {
  // A scene left mid slow-down must not keep the next one slow.
  if (slowUntil_ > 0.f && Time::timeScale() == slowScale_) Time::timeScale(1.f);
  // Clears the handle only if it still points here, so another pool that has since registered
  // stays reachable.
  if (instance_.get() == this) instance_.reset();
}

FxPool::Particle& FxPool::NewParticle() { return Take(particles_, particleCount_, particleCursor_); }

void FxPool::Debris(Vector2 at, float radius, Color color, int count, float speed) {
  for (int i = 0; i < count; ++i) {
    Particle& p = NewParticle();
    const Vector2 dir = FxRandom::onUnitCircle();
    p.p = at + dir * (radius * 0.3f * FxRandom::value());
    p.v = dir * (speed * FxRandom::Range(0.35f, 1.f));
    p.age = 0.f;
    p.life = FxRandom::Range(0.35f, 0.8f);
    p.size = radius * FxRandom::Range(0.1f, 0.22f);
    p.drag = 3.f;
    p.c = i % 3 == 0 ? kSparkHot : Brighter(color, 0.25f);
    p.streak = i % 2 == 0;
  }
}

void FxPool::Explosion(Vector2 at, float radius, Color color) {
  radius = std::clamp(radius, 0.3f, 6.f);
  Flash& f = Take(flashes_, flashCount_, flashCursor_);
  f = {at, 0.f, 0.3f, radius * 2.2f, kFlashCore};
  Flash& glow = Take(flashes_, flashCount_, flashCursor_);
  glow = {at, 0.f, 0.55f, radius * 3.2f, color.WithAlpha(0.45f)};
  RingFx& r = Take(rings_, ringCount_, ringCursor_);
  // The shock ring burns between the hull's colour and the fire's.
  r = {at, 0.f, 0.5f, radius * 0.5f, radius * 3.f, radius * 0.3f, Color::Lerp(color, kSparkHot, 0.55f)};
  // The count follows size within limits: radius 1 gives 30 pieces, 0.3 is raised to 14 and 6 is
  // cut from 180 to 60.
  Debris(at, radius, color, std::clamp(static_cast<int>(radius * 30.f), 14, 60), radius * 9.f);
}

void FxPool::BigExplosion(Vector2 at, float radius, Color color) {
  radius = std::clamp(radius, 1.f, 8.f);
  // Explosion clamps again at 6, so beyond that only the side blasts, outer ring and last debris
  // keep growing. At radius 8 the whole effect takes 60 + 4 × 60 + 60 = 360 particles.
  Explosion(at, radius, color);
  for (int i = 0; i < 4; ++i) {
    const Vector2 off = FxRandom::onUnitCircle() * (radius * FxRandom::Range(0.3f, 0.9f));
    Explosion(at + off, radius * 0.5f, i % 2 ? kSparkHot : color);
  }
  RingFx& r = Take(rings_, ringCount_, ringCursor_);
  r = {at, 0.f, 0.9f, radius, radius * 6.f, 0.35f, Color{1.f, 0.88f, 0.65f, 0.75f}};
  Debris(at, radius, kSparkHot, 60, radius * 9.f);
}

void FxPool::Sparks(Vector2 at, Color color) {
  for (int i = 0; i < 5; ++i) {
    Particle& p = NewParticle();
    p.p = at;
    p.v = FxRandom::onUnitCircle() * FxRandom::Range(4.f, 9.f);
    p.age = 0.f;
    p.life = FxRandom::Range(0.12f, 0.25f);
    p.size = 0.05f;
    p.drag = 6.f;
    p.c = i == 0 ? Color::white() : Brighter(color, 0.5f);
    p.streak = true;
  }
}

void FxPool::Shimmer(Vector2 at, float radius) {
  // A mote starts on the rim and falls in toward the warning's centre.
  Particle& p = NewParticle();
  const Vector2 dir = FxRandom::onUnitCircle();
  const float life = FxRandom::Range(0.4f, 0.7f);
  const float r = radius * FxRandom::Range(0.9f, 1.5f);
  p.p = at + dir * r;
  // Speed is distance over lifetime, and drag is 0, so the mote reaches the centre as it expires:
  // 2 units in 0.5 s is 4 units per second.
  p.v = dir * (-r / life);
  p.age = 0.f;
  p.life = life;
  p.size = FxRandom::Range(0.04f, 0.09f);
  p.drag = 0.f;
  p.c = kShimmer;
  p.streak = true;
}

void FxPool::Trail(Vector2 at, Vector2 velocity, Color color, float size) {
  Particle& p = NewParticle();
  p.p = at + FxRandom::onUnitCircle() * (size * 0.25f);
  p.v = velocity * -0.15f;
  p.age = 0.f;
  p.life = FxRandom::Range(0.25f, 0.4f);
  p.size = size;
  p.drag = 2.f;
  p.c = color;
  p.streak = false;
}

void FxPool::Glint(Vector2 at, Color color) {
  RingFx& r = Take(rings_, ringCount_, ringCursor_);
  r = {at, 0.f, 0.3f, 0.1f, 0.8f, 0.08f, Brighter(color, 0.5f)};
  for (int i = 0; i < 4; ++i) {
    Particle& p = NewParticle();
    // Quarter turns offset by about 45° send the four sparks along the diagonals.
    const float a = 1.5707963f * static_cast<float>(i) + 0.785f;
    p.p = at;
    p.v = Vector2{std::cos(a), std::sin(a)} * 3.f;
    p.age = 0.f;
    p.life = 0.25f;
    p.size = 0.06f;
    p.drag = 4.f;
    p.c = Brighter(color, 0.6f);
    p.streak = true;
  }
}

void FxPool::DistortionRing(Vector2 at, float radius, Color color, float seconds) {
  RingFx& r = Take(rings_, ringCount_, ringCursor_);
  // The floor on seconds keeps life above zero, since Paint divides by it.
  r = {at, 0.f, std::max(0.05f, seconds), radius * 0.6f, radius * 1.5f, std::max(0.05f, radius * 0.12f), color};
}

void FxPool::SlowClock(float scale, float realSeconds) {
  // Refuses when something else has changed the clock. During a slow-down of its own, a new call
  // replaces the scale and end time.
  if (Time::timeScale() != 1.f && slowUntil_ <= 0.f) return;
  slowScale_ = scale;
  // Unscaled time keeps realSeconds true; on the slowed clock, one second at scale 0.2 would last
  // five.
  slowUntil_ = Time::unscaledTime() + realSeconds;
  Time::timeScale(scale);
}

Color FxPool::MainColour(const Sprite* sprite) {
  if (!sprite || sprite->vertices.empty()) return Color{1.f, 0.5f, 0.3f, 1.f};
  // Hulls are mostly dark; the vividest vertex is the colour the eye keeps.
  Color best = sprite->vertices.front().c;
  float bestScore = -1.f;
  for (const SpriteVertex& v : sprite->vertices) {
    const float hi = std::max({v.c.r, v.c.g, v.c.b}), lo = std::min({v.c.r, v.c.g, v.c.b});
    // Saturation dominates and brightness helps a little: pure red scores 1.3, white only 0.3.
    // Ties keep the earlier vertex.
    const float score = (hi - lo) + 0.3f * hi;
    if (score > bestScore) {
      bestScore = score;
      best = v.c;
    }
  }
  return Brighter(best.WithAlpha(1.f), 0.15f);
}

void FxPool::Update() {
  // Checked before the dt return below, so the slow-down expires even while the clock stands
  // still. If the scale has changed meanwhile, it is left alone.
  if (slowUntil_ > 0.f && Time::unscaledTime() >= slowUntil_) {
    if (Time::timeScale() == slowScale_) Time::timeScale(1.f);
    slowUntil_ = 0.f;
  }
  const float dt = Time::deltaTime();
  if (dt <= 0.f) return;
  Age(particles_, particleCount_, dt, [dt](Particle& p) {
    p.p += p.v * dt;
    // The floor stops a long frame from reversing the motion: drag 6 over 0.2 s would give a
    // factor of -0.2.
    if (p.drag > 0.f) p.v *= std::max(0.f, 1.f - p.drag * dt);
  });
  Age(rings_, ringCount_, dt, [](RingFx&) {});
  Age(flashes_, flashCount_, dt, [](Flash&) {});
}

void FxPool::Paint(Painter& painter) {
  DrawList& list = painter.list();
  const Affine2& view = painter.view();
  for (int i = 0; i < flashCount_; ++i) {
    const Flash& f = flashes_[static_cast<std::size_t>(i)];
    const float t = f.age / f.life;
    const float fade = 1.f - t;
    fx::Glow(list, view, f.p, f.radius * (0.6f + 0.4f * t), f.c.WithAlpha(f.c.a * fade), f.c.WithAlpha(0.f), 16);
  }
  for (int i = 0; i < ringCount_; ++i) {
    const RingFx& r = rings_[static_cast<std::size_t>(i)];
    const float t = r.age / r.life;
    // Fast at first, then settling: halfway through its life a ring has covered 75% of its growth,
    // so one going from 0.5 to 3 is at 2.375.
    const float ease = 1.f - (1.f - t) * (1.f - t);
    const float radius = r.r0 + (r.r1 - r.r0) * ease;
    fx::Ring(list, view, r.p, radius, r.width * (1.f - 0.6f * t), r.c.WithAlpha(r.c.a * (1.f - t)), 32);
  }
  // Particles come last, so they draw over the flashes and rings.
  fx::QuadBatch quads(list, view);
  for (int i = 0; i < particleCount_; ++i) {
    const Particle& p = particles_[static_cast<std::size_t>(i)];
    const float fade = 1.f - p.age / p.life;
    const Color c = p.c.WithAlpha(p.c.a * fade);
    if (p.streak) {
      // Length follows speed, so a spark stretches as it flies and shrinks as it slows.
      const Vector2 axis = p.v * 0.025f + p.v.normalized() * p.size;
      quads.Add(p.p, axis, p.size * 0.6f, c);
    } else {
      // Puffs shrink to half their size as they fade.
      const float s = p.size * (0.5f + 0.5f * fade);
      quads.Add(p.p, {s, 0.f}, s, c);
    }
  }
}

}  // namespace rift
