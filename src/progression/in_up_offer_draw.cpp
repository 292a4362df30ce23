/*
 * Fills the offer slots one after another. DrawOne turns one random number into a request to the
 * upgrade system, Repeats compares the answer with the slots already filled, and DrawInUpOffers
 * draws again while the answer is empty or repeated. The slots hold plain pointers that this code
 * does not free, and one may be null.
 */
#include "progression/in_up_offer_draw.h"

#include <string>

#include "platform/log.h"
#include "platform/random.h"
#include "progression/level_in_upgrade_system.h"

namespace rift {
namespace {

// The draw's thresholds, as single-precision fractions.
constexpr float kShipBelow = 1.f / 3.f;
constexpr float kWormholeBelow = 2.f / 3.f;
// Bounds are running sums: 6/9 plus one ninth for each weapon slot, with the last ninth left to
// the final case.
constexpr float kMainWeaponBelow = 7.f / 9.f;
constexpr float kSpecialWeaponBelow = 8.f / 9.f;

// The tests must stay in ascending order: 0.5 passes the first bound and falls under 2/3, a
// wormhole upgrade; 0.8 lies between 7/9 and 8/9, a special weapon.
UpgradeItem* DrawOne(LevelInUpgradeSystem& system, int wormholeKind) {
  const float v = Random::value();
  Log::Info("rdm " + UpgradeItem::FormatValue(v));
  if (v < kShipBelow) return system.GetUpgradeItem(UpgradeItemType::飞机);
  if (v < kWormholeBelow) return system.GetUpgradeItem(wormholeKind);
  const PlayerWeaponType slot = v < kMainWeaponBelow      ? PlayerWeaponType::主武器
                                : v < kSpecialWeaponBelow ? PlayerWeaponType::特殊武器
                                                          : PlayerWeaponType::虫洞武器;
  return system.GetWeapon(slot);
}

// Whether `offer` repeats `earlier` (same weapon row, or same skill row);
// logs which.
bool Repeats(const UpgradeItem& offer, const UpgradeItem& earlier) {
  if (offer.IsWeapon() && earlier.IsWeapon()) {
    if (offer.weaponConfig->id != earlier.weaponConfig->id) return false;
    Log::Info("武器重复:" + std::string(EnumName(earlier.weaponConfig->武器类型)));
    return true;
  }
  // A weapon and a skill do not repeat each other, even with equal ids.
  if (offer.IsWeapon() || earlier.IsWeapon()) return false;
  if (offer.skillConfig->ID != earlier.skillConfig->ID) return false;
  Log::Info("升级重复:" + earlier.skillConfig->升级描述);
  return true;
}

}  // namespace

std::array<UpgradeItem*, kInUpOfferCount> DrawInUpOffers(LevelInUpgradeSystem& system, int wormholeKind) {
  std::array<UpgradeItem*, kInUpOfferCount> slots{};
  for (int i = 0; i < kInUpOfferCount; ++i) {
    for (int draw = 0; draw < kInUpDrawsPerSlot; ++draw) {
      if (draw > 0) Log::Info("重新随机");
      UpgradeItem* offer = DrawOne(system, wormholeKind);
      // Stored before the checks, so the last draw counts: a repeat followed by an empty fifth
      // draw leaves the slot empty.
      slots[static_cast<std::size_t>(i)] = offer;
      if (!offer || offer->m_ItemType == UpgradeItemType::无) {
        Log::Info("升级为空");
        continue;
      }
      Log::Info(std::to_string(i) + ">选中" + offer->Des());
      bool repeated = false;
      for (int j = i - 1; j >= 0 && !repeated; --j)
        if (const UpgradeItem* earlier = slots[static_cast<std::size_t>(j)]) repeated = Repeats(*offer, *earlier);
      if (!repeated) break;
    }
  }
  return slots;
}

}  // namespace rift
