/*
 * Checks the templates in the constructor, turns them into pools in BuildPools and serves requests
 * from those pools. Objects are handed out inactive, or placed and then activated, and come back
 * through Recycle. Enemies are not pooled: each is a new copy, which a pooled warning can activate
 * later. An enemy's index ties allEnemys, enemyFacts_ and the difficulty lists together, so none
 * of them may be reordered alone.
 */
#include "weapons/pool_mgr.h"

#include <array>
#include <string>

#include "characters/arena.h"
#include "characters/chara_base.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/contact_world.h"
#include "platform/random.h"
#include "weapons/fx_pool.h"
#include "platform/template.h"
#include "platform/world.h"
#include "weapons/bullet_base.h"
#include "weapons/collision_layers.h"
#include "weapons/damage_text.h"
#include "weapons/di_ren_jing_shi.h"
#include "weapons/template_reader.h"

namespace rift {
namespace {

// The enemy facts the pool manager sorts by, read from the template data
// until enemies carry their own components.
constexpr std::string_view kDifficuteField = "难度";
constexpr std::string_view kWeaponTypeField = "weaponType";

// A template with the right name but another kind is rejected too, so a mix-up in the data stops
// construction instead of surfacing at the first request.
const Template* Required(const TemplateLibrary& library, const std::string& name, std::string_view kind) {
  const Template& t = library.Get(name);
  if (t.kind != kind)
    throw DataError(t.source + ": template \"" + name + "\" is of kind " + t.kind + ", the pool manager needs kind " +
                    std::string(kind));
  return &t;
}

// Tolerates only absence: a template that exists still goes through Required and throws when its
// kind is wrong.
const Template* Optional(const TemplateLibrary& library, const std::string& name, std::string_view kind) {
  return library.Find(name) ? Required(library, name, kind) : nullptr;
}

}  // namespace

PoolMgr::PoolMgr(const TemplateLibrary& library, const TemplateNames& names) : library_(library) {
  commonBullet = Required(library, names.commonBullet, "bullet");
  jiaQiangBullet = Required(library, names.jiaQiangBullet, "bullet");
  missileBullet = Required(library, names.missileBullet, "bullet");
  bombBullet = Required(library, names.bombBullet, "bullet");
  raoDongBullet = Required(library, names.raoDongBullet, "bullet");
  fanTanBullet = Required(library, names.fanTanBullet, "bullet");
  shunYiBullet = Required(library, names.shunYiBullet, "bullet");
  yanMieBullet = Required(library, names.yanMieBullet, "bullet");
  speedUpZone = Required(library, names.speedUpZone, "zone");
  bombZone = Required(library, names.bombZone, "zone");
  hitEffect = Required(library, names.hitEffect, "hit_effect");
  diRenJingShi = Required(library, names.diRenJingShi, "warning");
  smallGold = Required(library, names.smallGold, "pickup");
  bigGold = Required(library, names.bigGold, "pickup");
  damageText = Required(library, names.damageText, "damage_text");
  healdamageText = Optional(library, names.healdamageText, "damage_text");
  criticaldamageText = Optional(library, names.criticaldamageText, "damage_text");
  heart = Required(library, names.heart, "pickup");

  allEnemys = library.OfKind(names.enemyKind);
  enemyFacts_.reserve(allEnemys.size());
  // One entry is pushed per template in the order of allEnemys, which is what lets a single index
  // serve both lists.
  for (const Template* enemy : allEnemys) {
    TemplateReader reader(*enemy, &library);
    // Hidden until its warning has grown; an active template would appear at once.
    if (enemy->active) reader.Fail("active", "must be false (an enemy appears when its warning ends)");
    enemyFacts_.push_back({reader.Enum<Difficute>(kDifficuteField), reader.Enum<rift::WeaponType>(kWeaponTypeField)});
  }
  // Set last, so a constructor that throws on bad data leaves the earlier manager current.
  instance_ = this;
}

PoolMgr::~PoolMgr() = default;

PoolMgr* PoolMgr::Instance() { return instance_.get(); }

void PoolMgr::ShowDamageOver(CharaBase& who, int amount) {
  PoolMgr* pools = Instance();
  if (!pools) return;
  if (DamageText* number = pools->GetDamageText(who.transform()->position() + who.GetSpriteRandomPos()))
    number->SetText(amount);
}

void PoolMgr::ShowHealOver(CharaBase& who, int amount) {
  PoolMgr* pools = Instance();
  if (!pools) return;
  // Null when there is no heal template, and then the heal simply shows no number.
  if (DamageText* number = pools->GetHealDamageText(who.transform()->position() + who.GetSpriteRandomPos()))
    number->SetText(amount);
}

void PoolMgr::Awake() { CollisionLayers::Apply(ContactWorld::Of(world())); }

void PoolMgr::Start() { BuildPools(); }

void PoolMgr::OnDestroy() {
  // A newer manager may already hold the handle, and the end of an older one must not clear it.
  if (instance_.get() == this) instance_.reset();
}

// Request methods call this first, so one that arrives before Start still finds its pool; after
// the first call it returns at once.
void PoolMgr::BuildPools() {
  if (built_) return;
  built_ = true;
  // The parents are settled before any pool is made because each pool's factory captures parent对象池
  // by value. Changing that field later does not affect pools already built, whereas otherParent
  // is read again for each number.
  if (!parent对象池) parent对象池 = transform();
  if (!otherParent) otherParent = transform();
  commonBulletPool = CreatePool(commonBullet);
  jaiQiangBulletPool = CreatePool(jiaQiangBullet);
  missileBulletPool = CreatePool(missileBullet);
  bombBulletPool = CreatePool(bombBullet);
  raoDongBulletPool = CreatePool(raoDongBullet);
  fanTanBulletPool = CreatePool(fanTanBullet);
  shunYiBulletPool = CreatePool(shunYiBullet);
  yanMieBulletPool = CreatePool(yanMieBullet);
  SpeedUpZonePool = CreatePool(speedUpZone);
  BombZonePool = CreatePool(bombZone);
  DamageTextPool = CreatePool(damageText);
  hitEffectPool = CreatePool(hitEffect);
  SmallGoldCoinPool = CreatePool(smallGold);
  MidGoldCoinPool = CreatePool(bigGold);
  HeartPool = CreatePool(heart);
  diRenJingShiPool = CreatePool(diRenJingShi);
  // Runs under the same built_ guard as the pools, which keeps the ids from being appended twice.
  InitEnemyWithDIff();
}

std::unique_ptr<ObjectPool> PoolMgr::CreatePool(const Template* t) {
  // The pool's address is fixed first, so every copy, the one made while the
  // pool is built included, knows the pool it goes back to.
  auto pool = std::make_unique<ObjectPool>(nullptr);
  // The factory keeps this raw pointer. Assigning into *pool below replaces the contents but not
  // the address, and moving the returned unique_ptr does not change it either. The template and
  // the world are captured as pointers as well, so they must outlive the pool.
  ObjectPool* self = pool.get();
  Transform* parent = parent对象池;
  World* w = &world();
  *pool = ObjectPool(
      [t, self, parent, w]() -> GameObject* {
        GameObject* copy = Instantiate(*w, *t, parent);
        // Switched off before it learns its pool: an OnDisable that recycles finds a pool field
        // that is still null, as HitEft's is at first, and the unfinished copy is not put back.
        copy->SetActive(false);
        // An object may carry several components that use a pool, and each must know the same one.
        for (IUsePool* user : copy->GetComponents<IUsePool>()) user->Pool(self);
        return copy;
      },
      nullptr, 1);
  return pool;
}

// Sorts positions, not templates: if entries 0 and 2 are 低, id_easys becomes {0, 2}, and both
// numbers can go straight to GetEnemyByIndex.
void PoolMgr::InitEnemyWithDIff() {
  for (std::size_t i = 0; i < enemyFacts_.size(); ++i) {
    int id = static_cast<int>(i);
    switch (enemyFacts_[i].difficute) {
      case Difficute::低: id_easys.push_back(id); break;
      case Difficute::中: id_mids.push_back(id); break;
      case Difficute::高: id_hards.push_back(id); break;
      case Difficute::boss: id_bosses.push_back(id); break;
    }
  }
}

std::size_t PoolMgr::LiveBullets() const {
  std::size_t live = 0;
  // Live means created minus resting in the pool: 12 created with 9 resting adds 3. Pools not
  // built yet are skipped. A new bullet pool must be added here to be counted.
  for (const auto* pool : {&commonBulletPool, &jaiQiangBulletPool, &missileBulletPool, &bombBulletPool, &raoDongBulletPool,
                           &fanTanBulletPool, &shunYiBulletPool, &yanMieBulletPool})
    if (*pool) live += (*pool)->TotalCreated() - (*pool)->CurCount();
  return live;
}

ObjectPool* PoolMgr::BulletPool(BulletType type) const {
  switch (type) {
    case BulletType::普通弹: return commonBulletPool.get();
    case BulletType::导弹: return missileBulletPool.get();
    case BulletType::加强弹: return jaiQiangBulletPool.get();
    case BulletType::炸弹: return bombBulletPool.get();
    case BulletType::扰动: return raoDongBulletPool.get();
    case BulletType::反弹: return fanTanBulletPool.get();
    case BulletType::消除: return yanMieBulletPool.get();
    case BulletType::瞬移: return shunYiBulletPool.get();
  }
  // A value outside the cases above ends here, and GetBulletsByType turns it into empty entries.
  return nullptr;
}

void PoolMgr::GetBulletsByType(BulletType name, int count, std::vector<BulletBase*>& out) {
  BuildPools();
  out.clear();
  ObjectPool* pool = BulletPool(name);
  // The list is filled to the requested length even without a pool, so its size does not prove
  // that the entries are usable. A count of zero or less leaves it empty.
  for (int i = 0; i < count; ++i) out.push_back(pool ? pool->Allocate()->GetComponent<BulletBase>() : nullptr);
}

std::vector<BulletBase*> PoolMgr::GetBulletsByType(BulletType name, int count) {
  std::vector<BulletBase*> out;
  GetBulletsByType(name, count, out);
  return out;
}

GameObject* PoolMgr::GetZoneByName(ZoneName name) {
  BuildPools();
  switch (name) {
    case ZoneName::炸弹: return BombZonePool->Allocate();
    case ZoneName::加速:
    // Both speed names draw from one pool, so the caller has to give the zone its actual effect.
    case ZoneName::减速: return SpeedUpZonePool->Allocate();
  }
  return nullptr;
}

GameObject* PoolMgr::GetHeart(Vector2 position) {
  BuildPools();
  // Clamped after the random offset, so a heart dropped beside a wall is not scattered beyond it.
  return TakeActive(*HeartPool, ClampToArena(position + Random::insideUnitCircle()));
}

GameObject* PoolMgr::GetGold(int gold, Vector2 position) {
  BuildPools();
  // Drops stay inside the walls, where the ship can collect them.
  if (gold == 1) return TakeActive(*SmallGoldCoinPool, ClampToArena(position));
  if (gold == 3) return TakeActive(*MidGoldCoinPool, ClampToArena(position));
  // Calls itself once per big coin, each with its own offset and clamp: 11 gives three coins worth
  // 9 together. The coins are not returned, so a caller cannot reach them through the result.
  if (gold > 3)
    for (int i = 0; i < gold / 3; ++i) GetGold(3, position + Random::insideUnitCircle());
  return nullptr;
}

void PoolMgr::GetHitEft(Vector2 position) {
  BuildPools();
  TakeActive(*hitEffectPool, position);
  // The sparks are an extra on top of the pooled effect and are left out when there is no FxPool.
  if (FxPool* fx = FxPool::Instance()) fx->Sparks(position, Color{1.f, 0.75f, 0.35f, 1.f});
}

DamageText* PoolMgr::GetDamageText(Vector2 position) { return TakeNumber(DamageTextPool, damageText, position); }

DamageText* PoolMgr::GetHealDamageText(Vector2 position) {
  return TakeNumber(HealDamageTextPool, healdamageText, position);
}

DamageText* PoolMgr::GetCriticalDamageText(Vector2 position) {
  return TakeNumber(CriticalDamageTextPool, criticaldamageText, position);
}

DiRenJingShi* PoolMgr::GetDiRenJingShi() {
  BuildPools();
  return diRenJingShiPool->Allocate()->GetComponent<DiRenJingShi>();
}

GameObject* PoolMgr::GetEnemyByIndex(int id, Vector2 position) {
  // Tested before anything is created, so a bad id leaves neither a body nor a warning behind.
  if (id < 0 || id >= static_cast<int>(allEnemys.size())) return nullptr;
  GameObject* enemy = Instantiate(world(), *allEnemys[static_cast<std::size_t>(id)]);
  DiRenJingShi* warning = GetDiRenJingShi();
  // A marker must grow to end; a body without a character still gets one.
  CharaBase* chara = enemy->GetComponent<CharaBase>();
  warning->MaxSize(chara ? chara->MaxSize() : 1.f);
  warning->transform()->position(position);
  enemy->transform()->position(position);
  // The enemy can be destroyed while its warning is still growing. The callback therefore holds a
  // handle, which then yields null, and not the raw pointer.
  Handle<GameObject> arriving(enemy);
  warning->onFinishAniOnce.Add([arriving] {
    if (GameObject* e = arriving.get()) e->SetActive(true);
  });
  // Comes last, when size, place and callback are set, so the warning does not start with values
  // from its previous use.
  warning->gameObject()->SetActive(true);
  return enemy;
}

int PoolMgr::GetRandomEnemysIndexByDiff(Difficute difficute) {
  const std::vector<int>* ids = nullptr;
  switch (difficute) {
    case Difficute::低:
      Log::Info("id_easys " + std::to_string(id_easys.size()));
      ids = &id_easys;
      break;
    case Difficute::中: ids = &id_mids; break;
    case Difficute::高: ids = &id_hards; break;
    case Difficute::boss: ids = &id_bosses; break;
  }
  // An empty list must be caught before the draw, since there would be no element to index.
  // Callers can pass the -1 on to GetEnemyByIndex, which answers null for it.
  if (!ids || ids->empty()) return -1;
  // Relies on the integer Range leaving out its upper bound; size() itself would lie past the end.
  return (*ids)[static_cast<std::size_t>(Random::Range(0, static_cast<int>(ids->size())))];
}

// Takes the first match in file order, so a later enemy with the same difficulty and weapon type
// is not chosen here.
GameObject* PoolMgr::GetEnemyByDiffWeapont(Difficute difficute, rift::WeaponType weaponType) {
  for (std::size_t i = 0; i < enemyFacts_.size(); ++i)
    if (enemyFacts_[i].difficute == difficute && enemyFacts_[i].weaponType == weaponType)
      return GetEnemyByIndex(static_cast<int>(i), Vector2::zero());
  return nullptr;
}

// Sets no position, so placing the copies is left to the caller. A bad id, or a num of zero or
// less, gives an empty list.
std::vector<GameObject*> PoolMgr::GetEnemysByID(int id, int num) {
  std::vector<GameObject*> out;
  if (id < 0 || id >= static_cast<int>(allEnemys.size())) return out;
  for (int i = 0; i < num; ++i) {
    GameObject* enemy = Instantiate(world(), *allEnemys[static_cast<std::size_t>(id)]);
    enemy->SetActive(true);
    out.push_back(enemy);
  }
  return out;
}

void PoolMgr::Recycle(IUsePool& usePool, GameObject* object) {
  // An object on its way out must never be handed out again.
  if (!object || object->destroyPending()) return;
  ObjectPool* pool = usePool.Pool();
  // Ownership is tested before the pool is used: a pointer to an earlier manager's pool is only
  // compared, not followed, and its object is left alone.
  if (pool && Owns(pool)) pool->Recycle(object);
}

// Every pool member has to be listed here. Objects of one left out would be refused by Recycle and
// not reused. Unbuilt pools are null and cannot match, because Recycle has already ruled out a
// null pointer.
bool PoolMgr::Owns(const ObjectPool* pool) const {
  for (const std::unique_ptr<ObjectPool>* mine :
       {&commonBulletPool, &jaiQiangBulletPool, &missileBulletPool, &bombBulletPool, &raoDongBulletPool,
        &fanTanBulletPool, &shunYiBulletPool, &yanMieBulletPool, &SpeedUpZonePool, &BombZonePool,
        &SmallGoldCoinPool, &MidGoldCoinPool, &HeartPool, &HealDamageTextPool, &DamageTextPool,
        &CriticalDamageTextPool, &hitEffectPool, &diRenJingShiPool})
    if (mine->get() == pool) return true;
  return false;
}

GameObject* PoolMgr::TakeActive(ObjectPool& pool, Vector2 position) {
  GameObject* object = pool.Allocate();
  // Placed before activation, so OnEnable sees the new position and not the one where the object
  // last ended.
  object->transform()->position(position);
  object->SetActive(true);
  return object;
}

// Takes the pool by reference so that the heal and critical pools can be created in place on first
// use; the damage pool already exists once BuildPools has run.
DamageText* PoolMgr::TakeNumber(std::unique_ptr<ObjectPool>& pool, const Template* t, Vector2 position) {
  BuildPools();
  if (!pool) {
    if (!t) return nullptr;
    pool = CreatePool(t);
  }
  GameObject* number = pool->Allocate();
  number->transform()->SetParent(otherParent);
  // Set after the change of parent, so that moving the number under otherParent cannot shift it.
  number->transform()->position(position);
  number->SetActive(true);
  return number->GetComponent<DamageText>();
}

}  // namespace rift
