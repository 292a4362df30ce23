/*
 * Builds enemy objects from templates of the kind "enemy" and checks those templates against the
 * weapon and level tables. One reader turns a template into a plain spec, applying defaults and
 * cross-field rules, and both building and validation go through it, so they accept the same
 * fields. Building then adds the placement, sprite and collider, the enemy component, and last any
 * extras and the weapon. The weapon table is held by reference and consulted again whenever an
 * armed enemy is built.
 */
#include "combat/enemy_templates.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "combat/boss_four_weapon.h"
#include "combat/enemy_base.h"
#include "combat/enemy_healer.h"
#include "combat/enemy_shooter.h"
#include "combat/engine_trail.h"
#include "frame/data_bounds.h"
#include "frame/tables/level_table.h"
#include "frame/tables/weapon_table.h"
#include "platform/game_object.h"
#include "platform/template.h"
#include "platform/time.h"
#include "weapons/collision_layers.h"
#include "weapons/enemy_weapon.h"
#include "weapons/template_parts.h"
#include "weapons/template_reader.h"

namespace rift::EnemyTemplates {
namespace {

constexpr std::string_view kKind = "enemy";
// Enemies at least this fast (units a second) carry an engine trail.
constexpr float kTrailSpeed = 1.8f;
constexpr Color kEnemyTrail{1.f, 0.45f, 0.3f, 0.6f};

// Turns its object at a steady rate: the look of a drone that keeps its place.
class EnemySpin : public Component {
 public:
  explicit EnemySpin(float degreesPerSecond) : speed_(degreesPerSecond) {}

 protected:
  // Scaled by the frame time, so the rate does not depend on the frame rate: 90 degrees a second
  // is 1.5 degrees in a frame of 1/60 second.
  void Update() override { transform()->Rotate(speed_ * Time::deltaTime()); }

 private:
  float speed_;
};

// Same order as kClassNames: Read casts the index of the name found there, so "HealerEnemy" at
// index 2 becomes the third enumerator. A new class needs an entry in both, and a case in
// AddEnemy.
enum class EnemyClass { EnemyBase, ShooterEnemy, HealerEnemy, BossFourWeapon };
constexpr std::array<std::string_view, 4> kClassNames{"EnemyBase", "ShooterEnemy", "HealerEnemy", "BossFourWeapon"};

// What the table row of the weapon leaves to the kind.
struct WeaponTuning {
  // Empty optionals leave the row's value alone. The two plain factors are written in any case, so
  // their defaults are the neutral 0 and 1.
  std::optional<int> bulletNum;
  std::optional<FireMode> fireMode;
  std::optional<float> coolDown;
  std::optional<float> range;
  float extraAtk = 0.f;
  float bulletSpeedScale = 1.f;
};

struct EnemySpec {
  EnemyClass cls = EnemyClass::EnemyBase;
  Difficute difficulty = Difficute::低;
  WeaponType weaponType = WeaponType::无;
  TemplateParts::Placement placement;
  TemplateParts::Look look;
  ColliderDesc collider;
  float atkRange = 5.f;
  // A template that omits it gets 2, which is above kTrailSpeed, so the enemy carries a trail.
  float basicSpeed = 2.f;
  float jianGe = 0.5f;
  float attackDuration = 2.f;
  float cooldownDuration = 4.f;
  int jingDu = 0;
  std::string bossname;
  float spin = 0.f;
  WeaponTuning weapon;
};

EnemySpec Read(const TemplateReader& r, const WeaponConfigFile& weapons) {
  // Runs first, so a misspelt optional field is an error instead of a silent default. A new field
  // must be added to this list as well as read below.
  TemplateParts::RejectUnknownFields(
      r, {"name", "kind", "active", "tag", "layer", "color", "sortingOrder", "size", "class", "难度",
          "weaponType", "sprite", "collider", "atkRange", "basicSpeed", "JianGe", "AttackStateDuration",
          "ColddownStateDuration", "bossname", "bulletNum", "fireMode", "weaponCD", "weaponRange", "extraAtk",
          "bulletSpeedScale", "jingDu", "spin"});

  EnemySpec s;
  const std::string cls = r.String("class");
  auto it = std::find(kClassNames.begin(), kClassNames.end(), cls);
  if (it == kClassNames.end()) r.Fail("class", "must be one of EnemyBase, ShooterEnemy, HealerEnemy, BossFourWeapon");
  s.cls = static_cast<EnemyClass>(it - kClassNames.begin());
  s.difficulty = r.Enum<Difficute>("难度");
  s.weaponType = r.Enum<WeaponType>("weaponType");
  s.look = TemplateParts::ReadLook(r);
  s.placement = TemplateParts::ReadPlacement(r, "enemy", CollisionLayers::kEnemy);
  s.collider = r.Collider("collider");
  s.atkRange = r.PositiveFloatIn("atkRange", DataBounds::kDistance);
  if (r.Has("basicSpeed")) s.basicSpeed = r.FloatIn("basicSpeed", 0.f, DataBounds::kSpeed);
  if (r.Has("JianGe")) s.jianGe = r.FloatIn("JianGe", 0.f, DataBounds::kDistance);
  if (r.Has("AttackStateDuration")) s.attackDuration = r.PositiveFloatIn("AttackStateDuration", DataBounds::kSeconds);
  if (r.Has("ColddownStateDuration"))
    s.cooldownDuration = r.FloatIn("ColddownStateDuration", 0.f, DataBounds::kSeconds);
  if (r.Has("jingDu")) s.jingDu = r.IntIn("jingDu", -DataBounds::kAccuracy, DataBounds::kAccuracy);
  if (r.Has("bossname")) s.bossname = r.String("bossname");

  const bool isBoss = s.cls == EnemyClass::BossFourWeapon;
  // Both mismatches are refused because the difficulty picks the base values while IsBoss comes
  // from the class: a plain enemy of difficulty boss would get 4200 base hit points without a boss
  // bar.
  if (isBoss != (s.difficulty == Difficute::boss))
    r.Fail("class", isBoss ? "BossFourWeapon must have 难度 boss" : "a boss (难度 boss) must be of class BossFourWeapon");
  // A ShooterEnemy looks for a weapon on its own object in its first frame, so one must have been
  // added by then.
  if (s.cls == EnemyClass::ShooterEnemy && s.weaponType == WeaponType::无)
    r.Fail("weaponType", "must name a weapon for a ShooterEnemy");
  if (s.weaponType != WeaponType::无) {
    const WeaponConfigInfo* row = weapons.GetConfigByType(s.weaponType);
    // The next line dereferences row, so this relies on Fail leaving by an exception.
    if (!row) r.Fail("weaponType", "has no row in the weapon table");
    if (row->IsWithdrawn()) r.Fail("weaponType", "names a withdrawn weapon-table row");
  } else {
    // AddWeapon does not run without a weapon type, so these values would have no effect.
    for (std::string_view f : {"bulletNum", "fireMode", "weaponCD", "weaponRange", "extraAtk", "bulletSpeedScale"})
      if (r.Has(f)) r.Fail(f, "tunes a weapon, but weaponType is 无");
  }
  if (r.Has("bulletNum")) s.weapon.bulletNum = r.IntIn("bulletNum", 1, DataBounds::kBulletsPerShot);
  if (r.Has("fireMode")) s.weapon.fireMode = r.Enum<FireMode>("fireMode");
  if (r.Has("weaponCD")) s.weapon.coolDown = r.PositiveFloatIn("weaponCD", DataBounds::kSeconds);
  if (r.Has("weaponRange")) s.weapon.range = r.PositiveFloatIn("weaponRange", DataBounds::kDistance);
  if (r.Has("extraAtk")) s.weapon.extraAtk = r.FloatIn("extraAtk", 0.f, DataBounds::kFactor);
  if (r.Has("bulletSpeedScale")) s.weapon.bulletSpeedScale = r.PositiveFloatIn("bulletSpeedScale", DataBounds::kFactor);
  if (r.Has("spin")) {
    // Every other class turns to face the ship.
    if (s.cls != EnemyClass::HealerEnemy) r.Fail("spin", "is for HealerEnemy only");
    s.spin = r.FloatIn("spin", -DataBounds::kSpin, DataBounds::kSpin);
  }
  return s;
}

EnemyBase* AddEnemy(GameObject& go, EnemyClass cls) {
  switch (cls) {
    case EnemyClass::ShooterEnemy: return go.AddComponent<ShooterEnemy>();
    case EnemyClass::HealerEnemy: return go.AddComponent<HealerEnemy>();
    case EnemyClass::BossFourWeapon: return go.AddComponent<BossFourWeapon>();
    case EnemyClass::EnemyBase: break;
  }
  return go.AddComponent<EnemyBase>();
}

EnemyWeapon* AddWeapon(GameObject& go, const EnemySpec& s, const WeaponConfigFile& weapons) {
  auto* gun = go.AddComponent<EnemyWeapon>();
  weapons.InitWeapon(*gun, s.weaponType);  // the object's tag is set: enemy cool-downs
  // From here on the template overrides what the row has just set, so this must stay after
  // InitWeapon.
  const WeaponTuning& t = s.weapon;
  if (t.bulletNum) {
    gun->m_bulletNum = *t.bulletNum;
    gun->ReserveVolley(static_cast<std::size_t>(std::max(1, *t.bulletNum)));
  }
  if (t.fireMode) gun->m_aimMode = *t.fireMode;
  // Both are set, because GoAndAttack waits on m_curCDtime and would otherwise use the row's
  // cool-down.
  if (t.coolDown) gun->m_defaultCD = gun->m_curCDtime = *t.coolDown;
  if (t.range) gun->range = *t.range;
  gun->extraAtk = t.extraAtk;
  gun->BltSpeedScale(t.bulletSpeedScale);
  return gun;
}

void Build(GameObject& go, const Template& t, const WeaponConfigFile& weapons) {
  const EnemySpec s = Read(TemplateReader(t), weapons);
  TemplateParts::Place(go, s.placement);
  TemplateParts::AddSprite(go, s.look);
  TemplateParts::AddCollider(go, s.collider);

  EnemyBase* enemy = AddEnemy(go, s.cls);
  // The difficulty is just stored here; InitWithPower turns it into hit points, attack and gold
  // later.
  enemy->难度 = s.difficulty;
  enemy->atkRange = s.atkRange;
  enemy->basicSpeed = s.basicSpeed;
  enemy->JianGe = s.jianGe;
  enemy->AttackStateDuration = s.attackDuration;
  enemy->ColddownStateDuration = s.cooldownDuration;
  enemy->jingDu = s.jingDu;
  if (auto* boss = dynamic_cast<BossBase*>(enemy)) boss->bossname = s.bossname;
  if (s.spin != 0.f) go.AddComponent<EnemySpin>(s.spin);
  // The quicker chasers leave a trail, so a swarm's motion reads at a glance.
  if (s.basicSpeed >= kTrailSpeed) go.AddComponent<EngineTrail>(kEnemyTrail, 0.22f);
  // A shooter takes its weapon on its first frame; any other class with a
  // weapon (a boss's opening weapon) is given it now.
  if (s.weaponType != WeaponType::无) {
    EnemyWeapon* gun = AddWeapon(go, s, weapons);
    if (s.cls != EnemyClass::ShooterEnemy) enemy->Init(gun);
  }
}

}  // namespace

void Register(TemplateLibrary& library, const WeaponConfigFile& weapons) {
  // Nothing parsed is kept between builds: Build reads the template anew at each call.
  library.RegisterKind(std::string(kKind), [&weapons](GameObject& go, const Template& t) { Build(go, t, weapons); });
}

// Works in two passes: the first reads the enemy templates and marks their difficulties, the
// second looks up the difficulty of each wave. A difficulty that has a template but no wave is no
// fault.
void Validate(const TemplateLibrary& library, const WeaponConfigFile& weapons, const LevelConfigInfos& levels) {
  // Indexed by the numeric value of Difficute, so its four values have to be 0 to 3.
  std::array<bool, 4> present{};
  for (const Template* t : library.OfKind(std::string(kKind))) {
    TemplateReader r(*t, &library);
    if (t->active) r.Fail("active", "must be false (an enemy appears when its warning ends)");
    present[static_cast<std::size_t>(Read(r, weapons).difficulty)] = true;
  }
  for (std::size_t l = 0; l < levels.allLevels.size(); ++l) {
    const auto& waves = levels.allLevels[l].allWaveInfos;
    for (std::size_t w = 0; w < waves.size(); ++w) {
      const Difficute d = waves[w].敌人难度;
      // Indices count from 0 but the message counts from 1: l = 0 and w = 2 read as level 1, wave
      // 3.
      if (!present[static_cast<std::size_t>(d)])
        throw DataError("tables/levels.json: level " + std::to_string(l + 1) + ", wave " + std::to_string(w + 1) +
                        ": 敌人难度 " + std::string(EnumName(d)) + " has no enemy template of that difficulty");
    }
  }
}

}  // namespace rift::EnemyTemplates
