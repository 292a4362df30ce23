#pragma once
// A headless world with the game root, the game's own templates and a pool
// manager, plus small characters and bullets for striking.
#include <string>
#include <vector>

#include "characters/chara_base.h"
#include "frame/frame_fixture.h"
#include "platform/assets.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/template.h"
#include "weapons/bullet_base.h"
#include "weapons/pool_mgr.h"
#include "weapons/weapon_templates.h"

namespace rift::testing {

// A character that notes every hit it takes.
class TestChara : public CharaBase {
 public:
  std::vector<std::string>* journal = nullptr;
  int hits = 0;
  Vector2 lastHitPos;
  float lastHitDistance = -1.f;

  void Heal(int) override {}
  void ChangeHP(IBullet& ibullet) override {
    CharaBase::ChangeHP(ibullet);
    ++hits;
    lastHitPos = ibullet.HitPos();
    lastHitDistance = ibullet.HitDistance();
    if (journal) journal->push_back("ChangeHP");
  }
};

// A bullet that flies straight and notes its strike hook.
class TestBullet : public BulletBase {
 public:
  std::vector<std::string>* journal = nullptr;

 protected:
  void Move() override { MoveForward(); }
  void BeforeReduceHP() override {
    if (journal) journal->push_back("BeforeReduceHP " + std::to_string(HitDistance()).substr(0, 4));
  }
};

class WeaponsTest : public FrameTest {
 protected:
  static constexpr const char* kTestEnemyKind = "test_enemy";

  WeaponsTest() { WeaponTemplates::Load(library, Assets::Path("templates")); }

  // An enemy kind of the given difficulty and weapon, drawn `size` big. Test
  // enemies have a kind of their own, so the game's enemy list stays out.
  void AddEnemy(const std::string& name, const char* difficute, const char* weapon, Vector2 size = {1.5f, 1.f}) {
    Template t;
    t.name = name;
    t.kind = kTestEnemyKind;
    t.active = false;
    t.source = "test enemies";
    t.data = {{"name", name}, {"kind", kTestEnemyKind}, {"active", false}, {"难度", difficute}, {"weaponType", weapon}};
    t.build = [size](GameObject& go, const Template&) {
      go.tag("enemy");
      go.AddComponent<SpriteRenderer>()->size(size);
      go.AddComponent<TestChara>();
    };
    library.Add(std::move(t));
  }

  // The pool manager, with its pools built (its first frame has run).
  PoolMgr& StartPools() {
    PoolTemplateNames names;
    names.enemyKind = kTestEnemyKind;
    pools = Make("pools")->AddComponent<PoolMgr>(library, names);
    Frames(1);
    return *pools;
  }

  TestChara* MakeChara(const std::string& tag, Vector2 at, float radius = 0.5f) {
    GameObject* go = Make(tag);
    go->tag(tag);
    go->transform()->position(at);
    go->AddComponent<SpriteRenderer>()->size({2 * radius, 2 * radius});
    go->AddComponent<CircleCollider2D>(radius);
    return go->AddComponent<TestChara>();
  }

  TestBullet* MakeBullet(Vector2 at, float speed, const BulletBase::TagList& targets, CharaType owner) {
    GameObject* go = Make("bullet");
    go->tag("bullet");
    go->transform()->position(at);
    go->AddComponent<SpriteRenderer>()->size({0.2f, 0.4f});
    go->AddComponent<CircleCollider2D>(0.1f);
    auto* bullet = go->AddComponent<TestBullet>();
    bullet->basicMoveSpeed = speed;
    bullet->basicMaxFlytime = 5.f;
    bullet->Init(WeaponType::速射炮, 10.f, owner, targets);
    return bullet;
  }

  template <class T>
  std::vector<T*> Active() {
    return world.FindObjectsOfType<T>();
  }

  TemplateLibrary library;
  PoolMgr* pools = nullptr;
};

}  // namespace rift::testing
