#pragma once
// Workloads of the contact benchmark: bullets, enemies, the ship and zones in
// the game's 30 x 30 arena at its 0.02 s step. Trajectories are closed-form
// functions of the step, so both engines are fed bit-identical positions
// without storing them, and every run is the same.
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/math.h"

namespace rift::bench {

inline constexpr float kStep = 0.02f;
inline constexpr float kHalfArena = 15.f;

enum class Kind : std::uint8_t { Bullet, Enemy, Ship, Zone };
enum class Motion : std::uint8_t { Still, Bounce, Orbit, OrbitEntity };

struct Entity {
  Kind kind = Kind::Bullet;
  bool box = false;
  float radius = 0.f;                              // circles
  float width = 0.f, height = 0.f, degrees = 0.f;  // boxes
  Motion motion = Motion::Still;
  Vector2 start, velocity;  // Still: the place; Bounce: start and units per second
  Vector2 centre;           // Orbit: around this point; OrbitEntity: around entity `around`
  int around = -1;
  float orbitRadius = 0.f, angularSpeed = 0.f, phase = 0.f;
};

struct Scenario {
  std::string label;  // "(a) 5000 bullets"
  int bullets = 0, enemies = 0;
  int firstBullet = 0;  // bullets come last
  std::vector<Entity> entities;
  // Churn: the bullets cycle through windows of `churnPerStep`; during step
  // s window s is out (taken out at s, back at s + 1).
  int churnPerStep = 0;
  // Box2D takes up to a tenth of a second a step at the largest size, so
  // the run stays within a couple of minutes with a few repeats.
  int repeats = 5, stepsPerRepeat = 100, warmupSteps = 20;

  int totalSteps() const { return warmupSteps + repeats * stepsPerRepeat; }
  bool churns() const { return churnPerStep > 0; }
  int windowOf(int step) const { return step % (bullets / churnPerStep); }
  bool ActiveAt(int e, int step) const {
    return !churns() || e < firstBullet || (e - firstBullet) / churnPerStep != windowOf(step);
  }
  // Bullet indices [first, last) of the window out during `step`.
  std::pair<int, int> WindowRange(int step) const {
    const int first = firstBullet + windowOf(step) * churnPerStep;
    return {first, first + churnPerStep};
  }
  bool Moves(int e) const { return entities[static_cast<std::size_t>(e)].motion != Motion::Still; }
  // The entities that move, listed once, so that feeding positions costs
  // the engines a walk of these and not of every entity's description.
  std::vector<int> movers;

  void Positions(int step, std::vector<Vector2>& out) const {
    out.resize(entities.size());
    const float t = static_cast<float>(step) * kStep;
    for (std::size_t e = 0; e < entities.size(); ++e) out[e] = At(entities[e], t, out);
  }

 private:
  // Position folded back and forth into [lo, hi]: a bounce off the walls.
  static float Fold(float x, float lo, float hi) {
    const float span = hi - lo;
    float u = std::fmod(x - lo, 2.f * span);
    if (u < 0.f) u += 2.f * span;
    return lo + (u > span ? 2.f * span - u : u);
  }
  static Vector2 At(const Entity& e, float t, const std::vector<Vector2>& placed) {
    switch (e.motion) {
      case Motion::Still: return e.start;
      case Motion::Bounce: {
        const float lim = kHalfArena - e.radius;
        return {Fold(e.start.x + e.velocity.x * t, -lim, lim), Fold(e.start.y + e.velocity.y * t, -lim, lim)};
      }
      case Motion::Orbit:
      case Motion::OrbitEntity: {
        const Vector2 c = e.motion == Motion::Orbit ? e.centre : placed[static_cast<std::size_t>(e.around)];
        const float a = e.phase + e.angularSpeed * t;
        return {c.x + e.orbitRadius * std::cos(a), c.y + e.orbitRadius * std::sin(a)};
      }
    }
    return e.start;
  }
};

class ScenarioBuilder {
 public:
  ScenarioBuilder(std::string label, unsigned seed) : rng_(seed) { s_.label = std::move(label); }

  // Six round zones and two turned rectangular ones, standing still.
  ScenarioBuilder& Zones(int count = 8) {
    for (int i = 0; i < count; ++i) {
      Entity z = New(Kind::Zone);
      z.start = {U(-12.f, 12.f), U(-12.f, 12.f)};
      if (i >= 6) {
        z.box = true;
        z.width = U(3.f, 5.f);
        z.height = U(1.5f, 2.5f);
        z.degrees = U(0.f, 180.f);
      } else {
        z.radius = U(1.5f, 3.f);
      }
      s_.entities.push_back(z);
    }
    return *this;
  }
  ScenarioBuilder& Zone(Vector2 at, float radius) {
    Entity z = New(Kind::Zone);
    z.start = at;
    z.radius = radius;
    s_.entities.push_back(z);
    return *this;
  }
  // The ship circles the arena's centre.
  ScenarioBuilder& Ship(float orbit = 5.f) {
    Entity ship = New(Kind::Ship);
    ship.radius = 0.5f;
    ship.motion = Motion::Orbit;
    ship.orbitRadius = orbit;
    ship.angularSpeed = 0.5f;
    s_.entities.push_back(ship);
    return *this;
  }
  ScenarioBuilder& Enemies(int count) {
    s_.enemies += count;
    for (int i = 0; i < count; ++i) s_.entities.push_back(Mover(Kind::Enemy, U(0.4f, 0.5f), U(0.5f, 2.f)));
    return *this;
  }
  // Enemies drifting on small circles inside a disc around the centre.
  ScenarioBuilder& ClusteredEnemies(int count, float discRadius) {
    s_.enemies += count;
    for (int i = 0; i < count; ++i) {
      Entity e = New(Kind::Enemy);
      e.radius = U(0.4f, 0.5f);
      e.motion = Motion::Orbit;
      const float r = discRadius * std::sqrt(U(0.f, 1.f)), a = U(0.f, 2.f * Mathf::PI);
      e.centre = {r * std::cos(a), r * std::sin(a)};
      e.orbitRadius = 0.3f;
      e.angularSpeed = U(0.5f, 1.5f);
      e.phase = U(0.f, 2.f * Mathf::PI);
      s_.entities.push_back(e);
    }
    return *this;
  }
  // Bullets flying straight and bouncing off the walls, `lo`..`hi` units/s.
  ScenarioBuilder& Bullets(int count, float lo, float hi) {
    StartBullets(count);
    for (int i = 0; i < count; ++i) s_.entities.push_back(Mover(Kind::Bullet, U(0.08f, 0.2f), U(lo, hi)));
    return *this;
  }
  // Bullets circling the enemies (one enemy each, in turn) at up to `reach`.
  ScenarioBuilder& BulletsAroundEnemies(int count, float reach) {
    StartBullets(count);
    std::vector<int> enemies;
    for (int e = 0; e < static_cast<int>(s_.entities.size()); ++e)
      if (s_.entities[static_cast<std::size_t>(e)].kind == Kind::Enemy) enemies.push_back(e);
    for (int i = 0; i < count; ++i) {
      Entity b = New(Kind::Bullet);
      b.radius = U(0.08f, 0.2f);
      b.motion = Motion::OrbitEntity;
      b.around = enemies[static_cast<std::size_t>(i) % enemies.size()];
      b.orbitRadius = U(0.05f, reach);
      b.angularSpeed = U(2.f, 6.f) * (i % 2 ? 1.f : -1.f);
      b.phase = U(0.f, 2.f * Mathf::PI);
      s_.entities.push_back(b);
    }
    return *this;
  }
  ScenarioBuilder& Churn(int perStep) {
    s_.churnPerStep = perStep;
    return *this;
  }
  ScenarioBuilder& Repeats(int repeats, int stepsPerRepeat = 100) {
    s_.repeats = repeats;
    s_.stepsPerRepeat = stepsPerRepeat;
    return *this;
  }
  Scenario Build() {
    for (int e = 0; e < static_cast<int>(s_.entities.size()); ++e)
      if (s_.Moves(e)) s_.movers.push_back(e);
    return std::move(s_);
  }

 private:
  static Entity New(Kind kind) {
    Entity e;
    e.kind = kind;
    return e;
  }
  float U(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  void StartBullets(int count) {
    s_.firstBullet = static_cast<int>(s_.entities.size());
    s_.bullets = count;
  }
  Entity Mover(Kind kind, float radius, float speed) {
    Entity e = New(kind);
    e.radius = radius;
    e.motion = Motion::Bounce;
    const float lim = kHalfArena - radius, a = U(0.f, 2.f * Mathf::PI);
    e.start = {U(-lim, lim), U(-lim, lim)};
    e.velocity = {speed * std::cos(a), speed * std::sin(a)};
    return e;
  }

  Scenario s_;
  std::mt19937 rng_;
};

}  // namespace rift::bench
