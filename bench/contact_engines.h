#pragma once
// The two engines under test behind one shape. Each is built from a
// scenario at its step-0 positions; Step() is the timed path: take the
// churned bullets out and back, feed this step's positions, step, and
// collect begin, stay and end pairs as (lower entity, higher entity) keys.
#include <box2d/box2d.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "contact_scenarios.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/contact_world.h"
#include "platform/world.h"

namespace rift::bench {

struct StepEvents {
  std::vector<std::uint64_t> begin, stay, end;
  void Clear() {
    begin.clear();
    stay.clear();
    end.clear();
  }
  // Room for n of each, with the memory touched once, so that recording in
  // a timed step neither allocates nor takes a first-touch page fault.
  void Reserve(std::size_t n) {
    for (auto* v : {&begin, &stay, &end}) {
      v->resize(n);
      v->clear();
    }
  }
};

inline std::uint64_t EntityPair(std::uint32_t a, std::uint32_t b) {
  return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}

// Bullets never pair with bullets, nor zones with zones, in either engine.
enum Layer { kBulletLayer = 8, kEnemyLayer = 9, kShipLayer = 10, kZoneLayer = 11 };

inline int LayerOf(Kind k) {
  switch (k) {
    case Kind::Bullet: return kBulletLayer;
    case Kind::Enemy: return kEnemyLayer;
    case Kind::Ship: return kShipLayer;
    case Kind::Zone: return kZoneLayer;
  }
  return 0;
}

// ---- ours -------------------------------------------------------------------

class RiftshotEngine {
 public:
  // Bullets live under a pool parent, as pooled objects do in the game;
  // positions are fed through Transform::position(), as game code moves them.
  RiftshotEngine(const Scenario& s, const std::vector<Vector2>& at) : scenario_(s) {
    contacts_ = &ContactWorld::Of(world_);
    contacts_->SetLayerCollision(kBulletLayer, kBulletLayer, false);
    contacts_->SetLayerCollision(kZoneLayer, kZoneLayer, false);
    GameObject* pool = world_.CreateGameObject("bullet pool");
    for (std::size_t e = 0; e < s.entities.size(); ++e) {
      const Entity& ent = s.entities[e];
      GameObject* go = world_.CreateGameObject("e", ent.kind == Kind::Bullet ? pool->transform() : nullptr);
      go->layer(LayerOf(ent.kind));
      go->transform()->position(at[e]);
      go->transform()->eulerZ(ent.degrees);
      Collider2D* c = ent.box ? static_cast<Collider2D*>(go->AddComponent<BoxCollider2D>(Vector2{ent.width, ent.height}))
                              : go->AddComponent<CircleCollider2D>(ent.radius);
      go->AddComponent<Recorder>(this, static_cast<std::uint32_t>(e));
      if (entityOfId_.size() <= c->contactId()) entityOfId_.resize(c->contactId() + 1);
      entityOfId_[c->contactId()] = static_cast<std::uint32_t>(e);
      objects_.push_back(go);
    }
    if (s.churns()) {
      const auto [first, last] = s.WindowRange(0);
      for (int e = first; e < last; ++e) objects_[static_cast<std::size_t>(e)]->SetActive(false);
    }
  }

  double lastContactStepMicros() const { return contactStepMicros_; }

  ~RiftshotEngine() {
    out_ = &discard_;  // the exits of the shutdown go nowhere
    world_.Shutdown();
  }
  RiftshotEngine(const RiftshotEngine&) = delete;
  RiftshotEngine& operator=(const RiftshotEngine&) = delete;

  void Step(int step, const std::vector<Vector2>& at, StepEvents& out) {
    out_ = &out;
    if (scenario_.churns() && step > 0) {
      const auto [gone, goneEnd] = scenario_.WindowRange(step);
      for (int e = gone; e < goneEnd; ++e) objects_[static_cast<std::size_t>(e)]->SetActive(false);
    }
    for (int e : scenario_.movers) objects_[static_cast<std::size_t>(e)]->transform()->position(at[static_cast<std::size_t>(e)]);
    if (scenario_.churns() && step > 0) {
      const auto [back, backEnd] = scenario_.WindowRange(step - 1);
      for (int e = back; e < backEnd; ++e) objects_[static_cast<std::size_t>(e)]->SetActive(true);
    }
    // The contact step alone (sampling to the last handler), timed apart
    // from the feeding above: the game's own movement is not part of it.
    const auto t0 = std::chrono::steady_clock::now();
    contacts_->Step();
    contactStepMicros_ = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
  }

 private:
  // One per object, like any game handler: notes the pair from the lower
  // entity's side so each pair is one record.
  class Recorder : public Component {
   public:
    Recorder(RiftshotEngine* engine, std::uint32_t entity) : engine_(engine), entity_(entity) {}
    void OnTriggerEnter2D(Collider2D* other) override { engine_->Note(entity_, other, engine_->out_->begin); }
    void OnTriggerStay2D(Collider2D* other) override { engine_->Note(entity_, other, engine_->out_->stay); }
    void OnTriggerExit2D(Collider2D* other) override { engine_->Note(entity_, other, engine_->out_->end); }

   private:
    RiftshotEngine* engine_;
    std::uint32_t entity_;
  };

  void Note(std::uint32_t self, const Collider2D* other, std::vector<std::uint64_t>& into) const {
    const std::uint32_t o = entityOfId_[other->contactId()];
    if (self < o) into.push_back(EntityPair(self, o));
  }

  const Scenario& scenario_;
  World world_;
  ContactWorld* contacts_ = nullptr;
  std::vector<GameObject*> objects_;
  std::vector<std::uint32_t> entityOfId_;
  StepEvents* out_ = nullptr;
  StepEvents discard_;
  double contactStepMicros_ = 0.0;
};

// ---- Box2D as a sensor-only contact engine -------------------------------------

class Box2DEngine : public b2ContactListener {
 public:
  Box2DEngine(const Scenario& s, const std::vector<Vector2>& at) : scenario_(s), world_(b2Vec2(0.f, 0.f)) {
    world_.SetAllowSleeping(false);
    world_.SetContinuousPhysics(false);
    world_.SetSubStepping(false);
    world_.SetContactListener(this);
    bodies_.resize(s.entities.size(), nullptr);
    for (std::size_t e = 0; e < s.entities.size(); ++e)
      if (s.ActiveAt(static_cast<int>(e), 0)) bodies_[e] = Create(e, at[e]);
  }
  ~Box2DEngine() override { world_.SetContactListener(nullptr); }
  Box2DEngine(const Box2DEngine&) = delete;
  Box2DEngine& operator=(const Box2DEngine&) = delete;

  void Step(int step, const std::vector<Vector2>& at, StepEvents& out) {
    out_ = &out;
    if (scenario_.churns() && step > 0) {
      const auto [gone, goneEnd] = scenario_.WindowRange(step);
      for (int e = gone; e < goneEnd; ++e) {
        world_.DestroyBody(bodies_[static_cast<std::size_t>(e)]);  // ends its contacts
        bodies_[static_cast<std::size_t>(e)] = nullptr;
      }
      const auto [back, backEnd] = scenario_.WindowRange(step - 1);
      for (int e = back; e < backEnd; ++e)
        bodies_[static_cast<std::size_t>(e)] = Create(static_cast<std::size_t>(e), at[static_cast<std::size_t>(e)]);
    }
    for (int m : scenario_.movers) {
      const auto e = static_cast<std::size_t>(m);
      if (bodies_[e]) bodies_[e]->SetTransform(b2Vec2(at[e].x, at[e].y), 0.f);
    }
    world_.Step(kStep, 1, 1);
    // Every touching contact; the ones that began this step are taken out
    // by the checker, outside the timing.
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext())
      if (c->IsTouching()) out.stay.push_back(Key(c));
  }

  void BeginContact(b2Contact* c) override { out_->begin.push_back(Key(c)); }
  void EndContact(b2Contact* c) override { out_->end.push_back(Key(c)); }

 private:
  static std::uint64_t Key(b2Contact* c) {
    return EntityPair(static_cast<std::uint32_t>(c->GetFixtureA()->GetUserData().pointer),
                      static_cast<std::uint32_t>(c->GetFixtureB()->GetUserData().pointer));
  }

  b2Body* Create(std::size_t e, Vector2 at) {
    const Entity& ent = scenario_.entities[e];
    b2BodyDef def;
    // Sensor contacts need a dynamic body on one side; zones stand still.
    def.type = ent.kind == Kind::Zone ? b2_staticBody : b2_dynamicBody;
    def.position.Set(at.x, at.y);
    def.angle = ent.degrees * Mathf::Deg2Rad;
    b2Body* body = world_.CreateBody(&def);
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fd;
    if (ent.box) {
      box.SetAsBox(ent.width * 0.5f, ent.height * 0.5f);
      box.m_radius = 0.f;  // no skin: the same rectangle as ours
      fd.shape = &box;
    } else {
      circle.m_radius = ent.radius;
      fd.shape = &circle;
    }
    fd.isSensor = true;
    fd.userData.pointer = e;
    const auto bit = static_cast<std::uint16_t>(1u << (LayerOf(ent.kind) - kBulletLayer));
    fd.filter.categoryBits = bit;
    fd.filter.maskBits = static_cast<std::uint16_t>(
        (ent.kind == Kind::Bullet || ent.kind == Kind::Zone) ? (0xFFFFu & ~static_cast<unsigned>(bit)) : 0xFFFFu);
    body->CreateFixture(&fd);
    return body;
  }

  const Scenario& scenario_;
  b2World world_;
  std::vector<b2Body*> bodies_;
  StepEvents* out_ = nullptr;
};

}  // namespace rift::bench
