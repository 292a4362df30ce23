/*
 * Turns a bought skill upgrade into a change of game state by looking up its description text in
 * the table of its kind and calling the function stored beside it. ApplyUpgradeEffect drives this:
 * EffectsOf picks the table, Find matches the key, and the effect writes to the model, ship or
 * energy system held in UpgradeTargets. IsKnownUpgradeKey does the same lookup without applying
 * anything. CurrentSetting reads a few of the values back through its own list of keys, which has
 * to be kept in step with the tables.
 */
#include "progression/upgrade_appliers.h"

#include <algorithm>
#include <span>

#include "platform/float_to_int.h"
#include "combat/player.h"
#include "combat/player_enery_system.h"
#include "frame/runtime_data_model.h"
#include "platform/log.h"
#include "progression/upgrade_item.h"

namespace rift {
namespace {

using Effect = void (*)(UpgradeTargets& t, const InUpgradeConfigItem& row, float v);

// One table entry. The key is the row's 升级描述 exactly as written, with the letter n still in place,
// and is compared whole, so a changed comma or space in the upgrade table breaks the match. The
// lambdas capture nothing, which is what lets them convert to the plain function pointer.
struct KeyEffect {
  std::string_view key;
  Effect apply;
};

// Turns a table percentage into a fraction: 25 becomes 0.25. Scaling is decided entry by entry,
// and some keys with a % sign store the number unscaled, so check the entry before using a model
// value in a formula.
float Pct(float v) { return v / 100.f; }

// Effects on the ship or the energy system need them in play.
Player* ShipOrSay(UpgradeTargets& t, const InUpgradeConfigItem& row) {
  // Returning null after the warning lets the caller skip its change, so an upgrade applied with
  // no ship present is dropped rather than kept for later.
  if (!t.player) Log::Warning("升级 " + row.升级描述 + ": no ship in play, nothing changes");
  return t.player;
}
// The same contract as ShipOrSay, for the energy system: the result has to be tested before use.
PlayerEnerySystem* EnergyOrSay(UpgradeTargets& t, const InUpgradeConfigItem& row) {
  if (!t.energy) Log::Warning("升级 " + row.升级描述 + ": no energy system in play, nothing changes");
  return t.energy;
}

// Keys of the ship (飞机). Two of them add the row's increment rather than
// the value: the bonus grows by the same step at every level whatever the
// value shown.
constexpr KeyEffect kShipEffects[] = {
    {"每秒能量恢复n",
     [](UpgradeTargets& t, const InUpgradeConfigItem& row, float v) {
       if (PlayerEnerySystem* energy = EnergyOrSay(t, row)) {
         // Replaces the rate instead of adding to it, so applying the same level twice leaves the
         // same result.
         energy->epRecSpeed = v;
         Log::Info("每秒能量恢复n:" + UpgradeItem::FormatValue(energy->epRecSpeed));
       }
     }},
    {"能量恢复间隔n秒",
     [](UpgradeTargets& t, const InUpgradeConfigItem& row, float v) {
       if (PlayerEnerySystem* energy = EnergyOrSay(t, row)) energy->epRecDelayTime = v;
     }},
    {"攻击力提升n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem& row, float) {
       // Adds to what is there and ignores the value passed in. With a 递增值 of 5, three purchases
       // give 0.05 + 0.05 + 0.05 = 0.15. Each call counts, so applying one purchase twice would
       // double its gain.
       if (Player* ship = ShipOrSay(t, row)) ship->ExtraATKPercent(ship->ExtraATKPercent() + Pct(row.递增值));
     }},
    {"生命值提升n%,恢复10%生命值",
     [](UpgradeTargets& t, const InUpgradeConfigItem& row, float v) {
       // Here the bonus is set to the full value, since v already includes the earlier levels:
       // with 初始值 10 and 递增值 5 the first purchase sets 0.10 and the second 0.15. Adding instead
       // would count the first level twice.
       if (Player* ship = ShipOrSay(t, row)) ship->ExtraHPPercent(Pct(v));
     }},
    {"移动速度增加n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem& row, float) {
       // Cumulative like the attack bonus above, so it too must run once per purchase.
       if (Player* ship = ShipOrSay(t, row)) ship->movespeedExtraPct += Pct(row.递增值);
     }},
    {"主武器对近距离的敌人造成额外n%伤害",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.MainWeaponAtkUp_CloseEnemy.Value(Pct(v)); }},
    {"主武器对远距离的敌人造成额外n%伤害",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.MainWeaponAtkUp_FarEnemy.Value(Pct(v)); }},
    {"主武器对腐蚀的敌人造成额外n%伤害",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.MainWeaponAtkUp_FuShiEnemy.Value(Pct(v)); }},
    {"主武器对减速的敌人造成额外n%伤害",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.MainWeaponAtkUp_SlowedEnemy.Value(Pct(v)); }},
    {"主武器每造成一定伤害时为特殊武器充能n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.MainWeaponChargeNum.Value(v); }},
    {"每次虫洞对敌人子弹生效为特殊武器充能n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.WormholeWeaponChargeNum.Value(v); }},
    {"下次主武器暴击,冷却n秒",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.NextMainWeaponCritialCD.Value(v); }},
    {"不受伤害时间超过5秒，造成伤害增加n%。",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.PlayerNotHurtAtkValue.Value(Pct(v)); }},
    {"静止超过3秒减少能量消耗n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.PlayerNotMoveEPDownValue.Value(Pct(v)); }},
    {"能量低于20时增加移动速度n%，持续3秒",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.Ep_EPLowSpeedUpValue.Value(Pct(v)); }},
    {"虫洞生效超过10次可以返还冷却n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.Wh_effect_6_CD_reducePct.Value(Pct(v)); }},
    {"每n个友方子弹消耗1个虫洞生效次数;",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.FrientlyBltCostWhNum.Value(1.f / v); }},
    {"用虫洞影响的敌人子弹越多，5秒内玩家造成越多伤害,每个子弹叠加增加3%，最多n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.WormholeEftATKUPValue.Value(Pct(v)); }},
};

// Keys of the deflect wormhole (扰动).
constexpr KeyEffect kDeflectEffects[] = {
    {"使物体改变的角度为n度",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.RaoDongAngle.Value(TruncToInt(v)); }},
    {"前n个子弹穿过时瞄准角度内最近的敌人",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) {
       t.model.RaoDong_FirstFewAimClosedEnemy.Value(TruncToInt(v));
     }},
    {"n米内有玩家时,扰动角度翻倍,不超过135度",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.RaoDong_RangeWithPlayerAngleDouble.Value(v); }},
    {"命中敌人后令其射击精度降低n，持续3秒",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) {
       t.model.RaoDong_JingDuDownBuffValue.Value(TruncToInt(v));
     }},
};

// Keys of the rebound wormhole (反弹).
constexpr KeyEffect kReboundEffects[] = {
    {"首次反弹的子弹额外造成n%主武器伤害",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) {
       t.model.fanTan_FirstEnemyBltExtraWeaponAtk.Value(Pct(v));
     }},
    {"反弹的子弹瞄准飞船前方",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float) { t.model.fanTanDir.Value(FanTanDirection::front); }},
};

// Keys of the annihilate wormhole (消除, whose list is 湮灭).
constexpr KeyEffect kAnnihilateEffects[] = {
    {"湮灭的每次生效可以补充n主武器能量,最多50",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.yanMie_MainWeaponEneryRecovery.Value(v); }},
    {"友方子弹通过白色虫洞增加50+n%伤害,黑色减少50-n%伤害",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.yanMie_blackHoleAtkDownPct.Value(Pct(v)); }},
    {"飞行速度减半，友方子弹通过时获得一层效果,每6层效果让下n次敌方子弹强制湮灭",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) {
       // Just the n of the key is passed on. The 6 in the text is fixed wording: editing it in the
       // upgrade table would change no number here and would stop the key from matching.
       t.model.yanMie_NextNumberMustYanMie.Value(TruncToInt(v));
     }},
};

// Keys of the teleport wormhole (瞬移).
constexpr KeyEffect kTeleportEffects[] = {
    {"距离为n米",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.shunYi_MaxShunYiDistance.Value(v); }},
    {"两个虫洞在玩家两侧生成",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float) { t.model.shunYi_isPlaceShunYi2Sides.Value(true); }},
    {"玩家通过时增加精度n,持续5秒",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) {
       // The model keeps this setting as a float, but the value passes through an integer first,
       // so what is stored is a whole number, and it is not divided by 100.
       t.model.shunYi_JingDuUpPct.Value(static_cast<float>(TruncToInt(v)));
     }},
    {"友方首次通过后返还冷却n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) {
       t.model.shunYi_FirstEffctByFriendCDreducePct.Value(Pct(v));
     }},
};

// Keys every wormhole kind is offered (虫洞).
constexpr KeyEffect kGeneralWormholeEffects[] = {
    {"影响的敌人子弹可以伤害敌人",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float) { t.model.WormholeEffectedBulletHurtEnemy.Value(true); }},
    {"冷却时间减少n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.WormholeCDreducePct.Value(Pct(v)); }},
    {"虫洞增加生效次数,共n次",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.WormholeMaxAvailableNum.Value(v); }},
    {"虫洞的体积增加n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.WormholeSizeIncreasePct.Value(Pct(v)); }},
    {"虫洞的持续时间增加n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.WormholeFlyTimeIncreasePct.Value(Pct(v)); }},
    {"虫洞对敌人造成n%攻击力的伤害,对敌方子弹生效越多，伤害越多,每生效一次提高10%伤害",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.WormholeAtkPct.Value(Pct(v)); }},
    {"次数+n,仅对近处的敌人和敌方子弹生效",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.Wh_ExtraNumOnlyFromCloseEnemy.Value(v); }},
    {"次数+n,仅对远处的敌人和敌方子弹生效",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.Wh_ExtraNumOnlyFromFarEnemy.Value(v); }},
    {"前n次影响的敌方子弹命中后造成额外腐蚀伤害10%,持续2秒",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) {
       t.model.WormholeFirstFewExtraFuShi.Value(TruncToInt(v));
     }},
    {"首次生效后附近n米的敌人减速30%持续3秒",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.WormholeFrozenRange.Value(v); }},
    {"虫洞对敌方子弹生效时增加一层效果,每一层令接下来的1个子弹暴击,持续n秒;",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.Wh_EffectCriticalDuration.Value(v); }},
    {"前n个友方子弹穿过时暴击",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.WormholeFirstFewCritical.Value(TruncToInt(v)); }},
    {"虫洞影响的子弹对远距离的敌人造成额外n%伤害",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.Wh_effectExtraAtkToFar.Value(Pct(v)); }},
    {"虫洞影响后自身攻击力增加n%,持续5秒",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.Wh_AtkUpGetPct.Value(Pct(v)); }},
    {"虫洞影响5次后,延长n%持续时间",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.Wh_after5_FlyTimeUpPct.Value(Pct(v)); }},
    {"发射后,生效5次时体积变大n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.Wh_after5_SizeUpPct.Value(Pct(v)); }},
    {"在虫洞附近时增加移速n%",
     [](UpgradeTargets& t, const InUpgradeConfigItem&, float v) { t.model.Wh_speedUpPct.Value(Pct(v)); }},
};

// Picks the table for a kind. The spans point at constant arrays that last as long as the program,
// so callers may keep them. The switch has no default, which lets a compiler warn when a new kind
// is added without a table.
std::span<const KeyEffect> EffectsOf(UpgradeItemType kind) {
  switch (kind) {
    case UpgradeItemType::飞机: return kShipEffects;
    case UpgradeItemType::扰动: return kDeflectEffects;
    case UpgradeItemType::反弹: return kReboundEffects;
    case UpgradeItemType::消除: return kAnnihilateEffects;
    case UpgradeItemType::瞬移: return kTeleportEffects;
    case UpgradeItemType::虫洞: return kGeneralWormholeEffects;
    // These two kinds have no effects of their own; the empty span returned below is how
    // ApplyUpgradeEffect recognises a kind it should pass over.
    case UpgradeItemType::无:
    case UpgradeItemType::装备: break;
  }
  return {};
}

// A linear search that returns a pointer into the constant table, or null when the kind has no
// table or the key is not in it. If a key were listed twice, the first entry would win.
const KeyEffect* Find(UpgradeItemType kind, std::string_view key) {
  const std::span<const KeyEffect> effects = EffectsOf(kind);
  auto it = std::find_if(effects.begin(), effects.end(), [&](const KeyEffect& e) { return e.key == key; });
  return it == effects.end() ? nullptr : &*it;
}

}  // namespace

// The value comes from item.Value(), which depends on curLv, so the effect has to run before curLv
// is raised for this purchase. With 初始值 10, 递增值 5 and two levels bought, it applies 10 + 5 x 2 =
// 20; raising curLv first would apply 25.
void ApplyUpgradeEffect(UpgradeItemType applier, const UpgradeItem& item, UpgradeTargets& targets) {
  // A weapon offer carries no skillConfig, so this test must come before the dereference below. A
  // kind without a table also ends here, before the lookup that would report its key as unknown.
  if (!item.skillConfig || EffectsOf(applier).empty()) return;
  const InUpgradeConfigItem& row = *item.skillConfig;
  // Looks up the raw description and not Des(), whose text has the n replaced by a number and
  // would match no key containing one.
  if (const KeyEffect* effect = Find(applier, row.升级描述)) {
    effect->apply(targets, row, item.Value());
    return;
  }
  const std::string what = std::string(EnumName(applier)) + " upgrade key not implemented: \"" + row.升级描述 + "\"";
  // Nothing has been changed when this throws, because the effect is called just on a successful
  // lookup.
  if (applier != UpgradeItemType::虫洞) throw NotImplementedError(what);
  Log::Info(what);  // the general applier passes over it: play is not hurt
}

// Tells whether the lookup in ApplyUpgradeEffect would succeed, without needing targets. A kind
// without a table gives false for any key, although applying such a kind is silently accepted.
bool IsKnownUpgradeKey(UpgradeItemType kind, std::string_view key) { return Find(kind, key) != nullptr; }

// Answers in the units of the upgrade table, so the result can be set beside an item's value
// without conversion. A key added here must be spelled as in its effect table and should belong to
// an effect that stores its value unscaled.
std::optional<float> CurrentSetting(const UpgradeTargets& t, std::string_view key) {
  // Without an energy system the test fails, the later comparisons do not match either, and the
  // result is nullopt, not a misleading 0.
  if (key == "每秒能量恢复n" && t.energy) return t.energy->epRecSpeed;
  if (key == "能量恢复间隔n秒" && t.energy) return t.energy->epRecDelayTime;
  // The angle is held as an integer, so a fractional table value reads back as a whole number.
  if (key == "使物体改变的角度为n度") return static_cast<float>(t.model.RaoDongAngle.Value());
  if (key == "距离为n米") return t.model.shunYi_MaxShunYiDistance.Value();
  if (key == "虫洞增加生效次数,共n次") return t.model.WormholeMaxAvailableNum.Value();
  return std::nullopt;
}

}  // namespace rift
