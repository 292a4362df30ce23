#pragma once
// The pool manager: one per play scene. It owns a pool per short-lived kind
// (bullets, zones, hit effects, numbers, coins, hearts, enemy warnings),
// hands their objects out, and creates enemies, each behind a warning.
//
// Set it up in code by adding it to an object with the template library the
// game loaded:
//   auto* pools = scene->AddComponent<PoolMgr>(library);
// The pools are built on its first frame (Start). Pooled objects live under
// `parent对象池` (the manager's own object unless set before Start);
// numbers are moved under `otherParent` when handed out (the same default).
#include <memory>
#include <string>
#include <vector>

#include "frame/weapon_kinds.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "weapons/difficute.h"
#include "weapons/i_use_pool.h"
#include "weapons/zone_name.h"

namespace rift {

class CharaBase;

class BulletBase;
class DamageText;
class DiRenJingShi;
class GameObject;
struct Template;
class TemplateLibrary;
class Transform;

// Names of the templates the manager pools, as authored in
// assets/templates/. Enemy templates are every template of kind "enemy".
struct PoolTemplateNames {
  std::string commonBullet = "bullet_common";
  std::string jiaQiangBullet = "bullet_jiaqiang";
  std::string missileBullet = "bullet_missile";
  std::string bombBullet = "bullet_bomb";
  std::string raoDongBullet = "wormhole_raodong";
  std::string fanTanBullet = "wormhole_fantan";
  std::string shunYiBullet = "wormhole_shunyi";
  std::string yanMieBullet = "wormhole_yanmie";
  std::string speedUpZone = "zone_speed";
  std::string bombZone = "zone_bomb";
  std::string hitEffect = "hit_effect";
  std::string diRenJingShi = "enemy_warning";
  std::string smallGold = "coin_small";
  std::string bigGold = "coin_big";
  std::string damageText = "damage_text";
  std::string healdamageText = "damage_text_heal";
  std::string criticaldamageText = "damage_text_critical";
  std::string heart = "heart";
  std::string enemyKind = "enemy";
};

class PoolMgr : public Component {
 public:
  using TemplateNames = PoolTemplateNames;


  // Looks the templates up at once: a missing required template is a
  // DataError naming it. The heal and critical numbers are optional; their
  // requests answer null when their template is absent. The library must
  // outlive the manager.
  explicit PoolMgr(const TemplateLibrary& library, const TemplateNames& names = {});
  ~PoolMgr() override;

  // The current manager (the latest created that still exists), or null.
  static PoolMgr* Instance();

  // Fills `out` with `count` bullets from the pool of `name`, in order, all
  // inactive; a name outside the eight kinds gives `count` empty entries.
  // `out` keeps its storage, so a caller that reuses it allocates nothing.
  void GetBulletsByType(BulletType name, int count, std::vector<BulletBase*>& out);
  std::vector<BulletBase*> GetBulletsByType(BulletType name, int count);
  // A bomb zone for 炸弹, a speed zone for 加速 and 减速, inactive; else null.
  GameObject* GetZoneByName(ZoneName name);
  // A heart, active, at `position` plus a random offset inside the unit circle.
  GameObject* GetHeart(Vector2 position);
  // Coins worth `gold`: 1 a small coin at `position` (returned); 3 a big one
  // (returned); above 3, gold / 3 big coins scattered around `position`
  // (the remainder is dropped; returns null); 0, 2 or negative: nothing.
  GameObject* GetGold(int gold, Vector2 position);
  // A hit effect, active, at `position`.
  void GetHitEft(Vector2 position);
  // A number of that kind, moved under `otherParent`, placed and active.
  // The heal and critical pools are built on their first request; without
  // their template the answer is null.
  DamageText* GetDamageText(Vector2 position);
  // The numbers a change of hit points shows (the shell plugs these into the
  // characters' `HitNumbers`): at a random spot of the character's sprite,
  // from the current manager; none without one.
  static void ShowDamageOver(CharaBase& who, int amount);
  static void ShowHealOver(CharaBase& who, int amount);
  DamageText* GetHealDamageText(Vector2 position);
  DamageText* GetCriticalDamageText(Vector2 position);
  // An enemy warning, inactive.
  DiRenJingShi* GetDiRenJingShi();

  // A new copy of enemy template `id`, inactive, at `position`, behind a
  // warning that activates it when it has grown (3 s). Null for an id
  // outside allEnemys (and no warning).
  GameObject* GetEnemyByIndex(int id, Vector2 position);
  // A random index of that difficulty, or -1 (also for an empty list).
  int GetRandomEnemysIndexByDiff(Difficute difficute);
  // The first enemy of that difficulty and weapon type, created through
  // GetEnemyByIndex at the origin; null when there is none.
  GameObject* GetEnemyByDiffWeapont(Difficute difficute, WeaponType weaponType);
  // `num` copies of enemy `id`, each active at once, without warning.
  std::vector<GameObject*> GetEnemysByID(int id, int num);

  // Gives `object` back to `usePool`'s pool when it has one.
  void Recycle(IUsePool& usePool, GameObject* object);

  // Scene wiring (set before Start to override the defaults).
  Transform* parent对象池 = nullptr;
  Transform* otherParent = nullptr;

  // Templates.
  const Template* commonBullet = nullptr;
  const Template* jiaQiangBullet = nullptr;
  const Template* missileBullet = nullptr;
  const Template* bombBullet = nullptr;
  const Template* raoDongBullet = nullptr;
  const Template* fanTanBullet = nullptr;
  const Template* shunYiBullet = nullptr;
  const Template* yanMieBullet = nullptr;
  const Template* speedUpZone = nullptr;
  const Template* bombZone = nullptr;
  const Template* hitEffect = nullptr;
  const Template* diRenJingShi = nullptr;

  // Pools, built on the first frame (heal and critical numbers on demand).
  std::unique_ptr<ObjectPool> commonBulletPool, jaiQiangBulletPool, missileBulletPool, bombBulletPool;
  std::unique_ptr<ObjectPool> raoDongBulletPool, fanTanBulletPool, shunYiBulletPool, yanMieBulletPool;
  std::unique_ptr<ObjectPool> SpeedUpZonePool, BombZonePool;
  std::unique_ptr<ObjectPool> SmallGoldCoinPool, MidGoldCoinPool, HeartPool;
  std::unique_ptr<ObjectPool> HealDamageTextPool, DamageTextPool, CriticalDamageTextPool;
  std::unique_ptr<ObjectPool> hitEffectPool, diRenJingShiPool;

  const Template* smallGold = nullptr;
  const Template* bigGold = nullptr;
  const Template* damageText = nullptr;
  const Template* healdamageText = nullptr;
  const Template* criticaldamageText = nullptr;
  const Template* heart = nullptr;

  // Every enemy template, in file order; an enemy's index is its identity.
  std::vector<const Template*> allEnemys;
  // Indices into allEnemys by difficulty, filled on the first frame.
  std::vector<int> id_easys, id_mids, id_hards, id_bosses;

  // The pool of a bullet kind (null before Start or for a bad kind).
  ObjectPool* BulletPool(BulletType type) const;
  // Bullets of every kind handed out and not yet given back: the live ones,
  // counted from the pools' books without visiting any object.
  std::size_t LiveBullets() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct EnemyFacts {
    Difficute difficute;
    WeaponType weaponType;
  };

  // Builds every pool once: on the first frame, or on the first request
  // when one comes earlier.
  void BuildPools();
  std::unique_ptr<ObjectPool> CreatePool(const Template* t);
  void InitEnemyWithDIff();
  // One of this manager's pools (an object never goes back to a pool of an
  // earlier manager).
  bool Owns(const ObjectPool* pool) const;
  GameObject* TakeActive(ObjectPool& pool, Vector2 position);
  DamageText* TakeNumber(std::unique_ptr<ObjectPool>& pool, const Template* t, Vector2 position);

  const TemplateLibrary& library_;
  std::vector<EnemyFacts> enemyFacts_;  // parallel to allEnemys
  bool built_ = false;
  static inline Handle<PoolMgr> instance_;
};

}  // namespace rift
