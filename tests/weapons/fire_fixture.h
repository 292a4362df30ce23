#pragma once
// Weapons on small shooters, firing into targets that record what each hit
// would deal, with the game's own bullet templates and pools.
#include <string>
#include <vector>

#include "characters/chara_base.h"
#include "platform/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/enemy_weapon.h"
#include "weapons/player_weapon.h"
#include "weapons_fixture.h"

// In a namespace of their own: other fixtures share this test binary.
namespace rift::testing::fire {

// A character that keeps, per bullet hit, the attack it carried and the
// damage the formula gives, and every plain amount.
class Target : public CharaBase {
 public:
  void ChangeHP(IBullet& bullet) override {
    CharaBase::ChangeHP(bullet);
    attacks.push_back(bullet.FinalAtkValue());
    dealt.push_back(CalDmg(*this, bullet));
  }
  void ChangeHP(float value) override {
    CharaBase::ChangeHP(value);
    plain.push_back(value);
  }
  void Heal(int) override {}

  std::vector<int> attacks;
  std::vector<float> dealt;
  std::vector<float> plain;
};

class FireTest : public WeaponsTest {
 protected:
  FireTest() { StartPools(); }

  // A weapon of `type` on a shooter tagged `tag` at `at`, turned `degrees`.
  template <class W = EnemyWeapon>
  W* Gun(WeaponType type, BulletType bullets, FireMode mode, int count, const char* tag = "enemy",
         Vector2 at = {}, float degrees = 0.f) {
    GameObject* go = Make(std::string("shooter ") + tag);
    go->tag(tag);
    go->transform()->position(at);
    go->transform()->eulerZ(degrees);
    W* gun = go->AddComponent<W>();
    gun->weaponType = type;
    gun->bulletType = bullets;
    gun->m_aimMode = mode;
    gun->m_bulletNum = count;
    gun->range = 6.f;
    gun->jingDu = 100;
    return gun;
  }

  Target* MakeTarget(const char* tag, Vector2 at, float radius = 0.4f) {
    GameObject* go = Make(std::string("target ") + tag);
    go->tag(tag);
    go->transform()->position(at);
    go->AddComponent<SpriteRenderer>()->size({2 * radius, 2 * radius});
    go->AddComponent<CircleCollider2D>(radius);
    return go->AddComponent<Target>();
  }

  // Fires with full accuracy straight along `direction`.
  const std::vector<BulletBase*>& Shoot(WeaponBase& gun, Vector2 direction = {0.f, 1.f}, float jianGe = 0.2f,
                                        int charaJingDu = 0) {
    const auto& fired = gun.Fire(charaJingDu, direction, {0.f, 0.f}, jianGe);
    for (BulletBase* b : fired) {
      CharaType owner = gun.CompareTag("player") ? CharaType::player : CharaType::enemy;
      b->Init(gun.weaponType, 10.f, owner, owner == CharaType::player ? BulletBase::TagOnlyEnemy : BulletBase::TagOnlyPlayer);
    }
    return fired;
  }

  static float Heading(const BulletBase& b) { return Mathf::DeltaAngle(0.f, b.transform()->eulerZ()); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
};

}  // namespace rift::testing::fire
