/*
 * Adds hit bonuses, a sniper mark and a sine path to the base bullet. Activation picks the single
 * hit handler from isJuJi, and Move advances the flight. On a strike, the close and consecutive
 * bonuses both add to extraIncreasePercent, while the mark goes to BuffSystem. The streak is
 * remembered on the target, so every numbered bullet that hits it shares that record.
 */
#include "weapons/common_bullet.h"

#include <cmath>
#include <memory>

#include "buffs/buff_system.h"
#include "buffs/ju_ji_buff.h"
#include "characters/chara_base.h"
#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"

namespace rift {

void CommonBullet::ClearWeaponMarks() {
  orderID = 0;
  lianXuAtkUpPct = 0.f;
  extra2CloseEnemy = 0.f;
  Tint(templateColour_);
}

void CommonBullet::Tint(Color colour) {
  if (tinted_) tinted_->color(colour);
}

void CommonBullet::Awake() {
  BulletBase::Awake();
  tinted_ = gameObject()->GetComponent<SpriteRenderer>();
  if (tinted_) templateColour_ = tinted_->color();
}

void CommonBullet::OnEnable() {
  BulletBase::OnEnable();
  // Handlers left from an earlier activation would otherwise run again on each hit. isJuJi is read
  // just below, so changing it later has no effect until the next activation.
  OnHitChara().Clear();
  if (isJuJi) OnHitChara().Add([this](CharaBase* target) { JuJiHit(*target); });
  else OnHitChara().Add([this](CharaBase* target) { LianXuHit(*target); });
}

void CommonBullet::Move() {
  switch (danDaoType) {
    case DanDaoType::直线: MoveForward(); break;
    case DanDaoType::sin曲线: {
      MoveForward();
      // The wave starts at the bullet's own launch, so the bullets of a
      // burst each weave from their own start.
      const float flight = Age() - delayToFly;
      const float offset = kWaveAmplitude * std::sin(flight * kWaveDegreesPerSecond * Mathf::Deg2Rad);
      // Only the change since the last step is applied, because Translate adds to the position. At
      // 0.125 s of flight the angle is 90° and the offset 0.1.
      transform()->Translate({offset - lastY, 0.f}, Space::Self);
      lastY = offset;
      break;
    }
  }
}

void CommonBullet::BeforeReduceHP() {
  if (HitDistance() <= kCloseRange) extraIncreasePercent += extra2CloseEnemy;
}

void CommonBullet::LianXuHit(CharaBase& target) {
  // The modulo joins the cycle's ends: after 99, (99 + 1) % 100 = 0, so bullet 0 continues the
  // streak.
  if (orderID == (target.lastCommonBulletId + 1) % ORDERID_MAX) extraIncreasePercent += lianXuAtkUpPct;
  // Stored even when the streak breaks, so the next hit is compared with this one.
  target.lastCommonBulletId = orderID;
}

void CommonBullet::JuJiHit(CharaBase& target) {
  if (auto buffs = GetSystem<BuffSystem>()) buffs->Add(std::make_shared<JuJiBuff>(target, juJibuffvalue, kJuJiSeconds));
}

}  // namespace rift
