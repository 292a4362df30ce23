/*
 * Equips the boss with four EnemyWeapon components and rotates them. Start configures them and
 * copies the maximum hit points; each attack window's end then selects the next weapon, and
 * HPcheck switches all four to the half-health pattern.
 */
#include "combat/boss_four_weapon.h"

#include <algorithm>

#include "frame/config_center.h"
#include "frame/runtime_data_model.h"
#include "platform/game_object.h"
#include "weapons/enemy_weapon.h"

namespace rift {

void BossFourWeapon::Start() {
  BossBase::Start();
  const ConfigCenter* config = ConfigCenter::Instance();
  // Table values go in first, because the next loop multiplies range and m_defaultCD as the row
  // left them.
  for (std::size_t i = 0; i < allweapon.size(); ++i) {
    EnemyWeapon* gun = gameObject()->AddComponent<EnemyWeapon>();
    allweapon[i] = gun;
    if (config) config->WeaponConfigFile.InitWeapon(*gun, kWeaponTypes[i]);
  }
  JianGe = 2.f;
  for (EnemyWeapon* gun : allweapon) {
    gun->m_bulletNum = kBulletNum;
    gun->ReserveVolley(std::max<std::size_t>(kBulletNum, kHalfHPBulletNum));  // room for the half-HP volley too
    gun->range = gun->range * kRangeFactor;
    gun->m_curCDtime = gun->m_defaultCD * kCoolDownFactor;
  }
  allweapon[0]->m_aimMode = FireMode::分散;
  for (std::size_t i = 1; i < allweapon.size(); ++i) allweapon[i]->m_aimMode = FireMode::并行;
  GetModel<RuntimeDataModel>()
      ->BossMaxHP.RegisterWithInitValue([this](int maxHP) { HP_Max = maxHP; })
      .UnRegisterWhenGameObjectDestroyed(gameObject());
}

void BossFourWeapon::OnEnemyStateAttackCoolDown() {
  // From weaponId 0, successive windows pick slots 1, 2, 3, then 0.
  weaponId = (weaponId + 1) % static_cast<int>(allweapon.size());
  weapon = allweapon[static_cast<std::size_t>(weaponId)];
}

void BossFourWeapon::HPcheck(int bossHP) {
  // The flag makes the switch one-way, so later healing can't undo it. With HP_Max 4200, 2100
  // doesn't trigger it but 2099 does.
  if (halfHPflag || !(static_cast<float>(HP_Max) * 0.5f > static_cast<float>(bossHP))) return;
  halfHPflag = true;
  JianGe = 1.f;
  for (EnemyWeapon* gun : allweapon) gun->m_bulletNum = kHalfHPBulletNum;
}

}  // namespace rift
