#pragma once
// What the wormholes need of the ship, which lives a floor above them: the
// ship as a character (its position, its buffs, whether it is the one that
// entered a hole), the special-weapon charge it earns per hostile bullet a
// wormhole changes, and the switch of its main weapon that the rebound
// wormhole's permanent-shield mode turns off. The ship answers; the shell
// plugs in how to find it.
namespace rift {

class CharaBase;

class IWormholeShip {
 public:
  virtual ~IWormholeShip() = default;
  virtual CharaBase& ShipCharacter() = 0;
  // Special-weapon charge granted per hostile bullet a wormhole affects.
  virtual float WormholeChargePerEffect() const = 0;
  virtual void MainWeaponUsable(bool usable) = 0;

  // The ship of the scene in play, or null.
  static IWormholeShip* Current() { return finder_ ? finder_() : nullptr; }
  using Finder = IWormholeShip* (*)();
  static void PlugIn(Finder finder) { finder_ = finder; }

 private:
  static inline Finder finder_ = nullptr;
};

}  // namespace rift
