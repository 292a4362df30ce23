#pragma once
// The upgrade screen on show ("riftshot --scene upgrades"): a play scene in
// which a run has started, with some gold, the upgrade screen open on three
// drawn offers and the first affordable one already bought, so every look of
// a card (to buy, bought, too dear) can be seen at once, in any window shape
// and language.

namespace rift {

class World;

void BuildUpgradeShowcaseScene(World& world);

}  // namespace rift
