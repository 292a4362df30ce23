#pragma once
// YanMieBullet (湮灭, annihilate): one hole of a linked pair that flies
// forward. A bullet entering one hole is destroyed together with the first
// bullet of exactly the same drawn size inside the other hole; each
// annihilation can give back main-weapon energy (at most 50 per pair).
// Friendly bullets passing through change their damage (white hole up,
// black hole down) and build up forced annihilations of hostile bullets.
#include <vector>

#include "platform/object.h"
#include "wormholes/wormhole_bullet_base.h"

namespace rift {

class BombZone;

class YanMieBullet : public WormholeBulletBase {
 public:
  static constexpr int MAX_MAINWEAPON_EP_RECOVER = 50;
  static constexpr int COST_MUST_YANMIE_NUM = 6;
  // The bomb zone of an upgraded pair.
  static constexpr float kBombZoneSize = 3.f;
  static constexpr float kWhiteHoleBase = 0.5f;

  YanMieBullet() { colliders.reserve(32); }

  std::vector<BulletBase*> colliders;  // bullets inside that went through Active
  bool isBlack = false;                // template
  float CreateBombAtkUpPct = 0.f;      // template, cleared on reset
  Handle<BombZone> bombZone;
  float yanMie_MainWeaponEneryRecoveryPct = 0.f;
  float yanMie_blackHoleAtkDownPct = 0.f;
  int yanMie_NextNumberMustYanMie = 0;
  int frendlyBlt_Num = 0;
  int mustYanMieNum = 0;
  float epRecoverd = 0.f;

  YanMieBullet* Connected() const { return connected_.get(); }
  // Links this hole to `hole`, and `hole` back when there is one.
  void Connected(YanMieBullet* hole);
  WormholeBulletBase* PairPartner() const override { return Connected(); }

  bool Active(Collider2D* collision) override;
  void ResetWormhole() override;
  // Gives back energy for one annihilation, up to the pair's total.
  void AddEp();

 protected:
  // A bullet leaving: it is no longer inside, and a hostile one is
  // destroyed while forced annihilations remain.
  void OnTriggerExit2D(Collider2D* other) override;

 private:
  void FeedBombZone(const BulletBase& partnerBullet);

  Handle<YanMieBullet> connected_;
};

}  // namespace rift
