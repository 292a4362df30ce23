#pragma once
// The play scene's pooled effects: explosions, sparks, spawn shimmer, engine
// trails, pickup glints and distortion rings. One per play scene
// (`FxPool::Instance()`); callers ask for an effect and forget it.
//
// Everything lives in fixed arrays sized at start (particles, rings and
// flashes), packed so the frame visits only what is alive; when an array is
// full the oldest entry gives way. All of it is painted as one renderable
// straight into the draw list, so effects add no objects, no components and
// no allocation per frame. Scatter comes from `FxRandom`, never from the
// game's `Random`, so effects never change how a seeded run plays. Effects
// age on scaled time: a pause freezes them, the boss slow-down slows them.
#include <array>
#include <cstdint>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/render/render_system.h"

namespace rift {

struct Sprite;

class FxPool : public Renderable {
 public:
  static constexpr int kMaxParticles = 3072;
  static constexpr int kMaxRings = 128;
  static constexpr int kMaxFlashes = 64;
  // Above the scene's sprites: sparks and flashes read on top of ships.
  static constexpr int kSortingOrder = 500;

  FxPool();
  ~FxPool() override;
  static FxPool* Instance();

  // An enemy's end: a flash, a ring and debris, all scaled by `radius`
  // (the enemy's size in world units).
  void Explosion(Vector2 at, float radius, Color color);
  // A boss's end: several staggered blasts and a wide shock ring.
  void BigExplosion(Vector2 at, float radius, Color color);
  // A bullet striking something: a few fast, short sparks.
  void Sparks(Vector2 at, Color color);
  // Motes drawn in toward a spawn warning of `radius`.
  void Shimmer(Vector2 at, float radius);
  // One puff of an engine trail behind something moving along `velocity`.
  void Trail(Vector2 at, Vector2 velocity, Color color, float size);
  // A star-shaped glint where a pickup is taken.
  void Glint(Vector2 at, Color color);
  // An expanding ring: the distortion around a wormhole, or any shock.
  void DistortionRing(Vector2 at, float radius, Color color, float seconds = 0.45f);

  // Slows the game clock to `scale` for `realSeconds` (a boss's end). It
  // starts only from the normal pace and gives it back only if nothing else
  // (a pause) changed the scale meanwhile.
  void SlowClock(float scale, float realSeconds);
  bool clockSlowed() const { return slowUntil_ > 0.f; }

  // The colour a sprite reads as: its vertices' mean, for tinting its blast.
  static Color MainColour(const Sprite* sprite);

  int liveParticles() const { return particleCount_; }
  int liveRings() const { return ringCount_; }
  int liveFlashes() const { return flashCount_; }

  void Paint(Painter& painter) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Particle {
    Vector2 p, v;
    float age, life, size, drag;
    Color c;
    bool streak;  // drawn along its motion
  };
  struct RingFx {
    Vector2 p;
    float age, life, r0, r1, width;
    Color c;
  };
  struct Flash {
    Vector2 p;
    float age, life, radius;
    Color c;
  };

  Particle& NewParticle();
  void Debris(Vector2 at, float radius, Color color, int count, float speed);

  std::array<Particle, kMaxParticles> particles_{};
  std::array<RingFx, kMaxRings> rings_{};
  std::array<Flash, kMaxFlashes> flashes_{};
  int particleCount_ = 0, ringCount_ = 0, flashCount_ = 0;
  int particleCursor_ = 0, ringCursor_ = 0, flashCursor_ = 0;  // who gives way when full
  float slowUntil_ = 0.f, slowScale_ = 1.f;  // unscaled time; 0 when the clock runs normally
  static inline Handle<FxPool> instance_;
};

}  // namespace rift
