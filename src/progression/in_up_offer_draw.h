#pragma once
// The three offers of the upgrade screen. Each slot draws: a ship upgrade
// (1/3), an upgrade of the wormhole kind the ship holds (1/3), or a main,
// special or wormhole weapon (1/9 each). An empty draw, or one repeating an
// earlier slot's offer, is drawn again, up to 5 draws a slot; after the fifth
// the slot keeps what it drew, even empty or repeated.
#include <array>

namespace rift {

class LevelInUpgradeSystem;
struct UpgradeItem;

inline constexpr int kInUpOfferCount = 3;
inline constexpr int kInUpDrawsPerSlot = 5;

// `wormholeKind` is the ship's wormhole category (Player::GetWormholeType:
// 2 to 5, 0 without a wormhole weapon).
std::array<UpgradeItem*, kInUpOfferCount> DrawInUpOffers(LevelInUpgradeSystem& system, int wormholeKind);

}  // namespace rift
