#pragma once
// The base of every projectile, wormholes included. A bullet is taken from
// its pool, placed and aimed by a weapon, given owner, attack and targets by
// the shooter, waits out its start delay, moves each physics step through
// its kind's Move, and ends when its life runs out or when it strikes its
// first matching target. Deactivating it returns it to its pool and clears
// its per-shot state.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "characters/i_bullet.h"
#include "frame/cv_controller.h"
#include "frame/enum_names.h"
#include "platform/tag_ids.h"
#include "weapons/i_use_pool.h"

namespace rift {

class CharaBase;
class Collider2D;
struct Sprite;
class SpriteRenderer;

class BulletBase : public CVcontroller, public IBullet, public IUsePool {
  // What a contact reads of the bullet on either side, declared first so it
  // sits just after the component's own fields, the lines contact delivery
  // asks for before it calls the handlers.
  std::uint64_t targetMask_ = 0;  // the targets' tag numbers (TagIds::Bit)
  SpriteRenderer* spriteRenderer_ = nullptr;
  CharaType ownerType_ = CharaType::none;
  float maxFlyTimeScale_ = 1.f;
  float flashUntil_ = 0.f;  // game time the flash ends; 0: none
  bool isImmunity_ = false;

 public:
  // Trajectory kind; only the ordinary bullet's Move reads it.
  enum class DanDaoType : std::int32_t { 直线 = 0, sin曲线 = 1 };

  using TagList = std::vector<std::string>;

  static constexpr std::string_view TagPlayer = "player";
  static constexpr std::string_view TagEnemy = "enemy";
  static constexpr std::string_view TagBullet = "bullet";
  // Target lists shared by reference by every bullet given them; a bullet
  // never edits one (AddTargetTag gives the bullet a copy of its own).
  static inline const TagList TagOnlyPlayer{"player"};
  static inline const TagList TagOnlyEnemy{"enemy"};
  static inline const TagList TagOnlyBullet{"bullet"};
  static inline const TagList TagPlayerEnemy{"player", "enemy"};
  static inline const TagList TagBulletEnemy{"bullet", "enemy"};
  static inline const TagList TagBulletEnemyPlayer{"player", "enemy", "bullet"};
  // Targets of a bullet no shooter has initialised yet: nothing.
  static inline const TagList NoTargets{};

  // Bullets fly along their own up axis.
  static constexpr Vector2 BULLETMOVEDIR{0.f, 1.f};
  // What MinSize and MaxSize answer while the sprite is unknown.
  static constexpr float kUnknownSize = 999.f;

  BulletBase();
  ~BulletBase() override;

  // The bullet whose own collider `collider` is, or null. A contact handler
  // that meets many bullets (a wormhole) finds the bullet this way rather
  // than looking through the object's components.
  static BulletBase* Of(const Collider2D* collider);

  // ---- IBullet ----
  int FinalAtkValue() const final;
  float MaxFlyTime() const final { return basicMaxFlytime * maxFlyTimeScale_; }
  CharaType OwnerType() const final { return ownerType_; }
  void OwnerType(CharaType owner) final { ownerType_ = owner; }
  rift::WeaponType WeaponType() const final { return weaponType_; }
  void WeaponType(rift::WeaponType type) final { weaponType_ = type; }
  rift::PlayerWeaponType PlayerWeaponType() const final { return playerweaponType_; }
  void PlayerWeaponType(rift::PlayerWeaponType slot) final { playerweaponType_ = slot; }
  HitCharaEvent& OnHitChara() final { return onHitChara_; }
  float MW_CloseEnemyAtkUpPct() const final { return mwCloseEnemyAtkUpPct_; }
  void MW_CloseEnemyAtkUpPct(float pct) final { mwCloseEnemyAtkUpPct_ = pct; }
  float MW_FarEnemyAtkUpPct() const final { return mwFarEnemyAtkUpPct_; }
  void MW_FarEnemyAtkUpPct(float pct) final { mwFarEnemyAtkUpPct_ = pct; }
  float HitDistance() const final { return hitDistance_; }
  void HitDistance(float distance) final { hitDistance_ = distance; }
  // Turns about the world z axis by the signed angle from the current right
  // axis to targetDir, then by a random scatter for the accuracy.
  void SetDirection(Vector2 targetDir, int totalJingDu) final;
  float MainWeaponAtkUp_FuShiEnemy() const final { return mainWeaponAtkUpFuShiEnemy_; }
  void MainWeaponAtkUp_FuShiEnemy(float pct) final { mainWeaponAtkUpFuShiEnemy_ = pct; }
  float MainWeaponAtkUp_SlowedEnemy() const final { return mainWeaponAtkUpSlowedEnemy_; }
  void MainWeaponAtkUp_SlowedEnemy(float pct) final { mainWeaponAtkUpSlowedEnemy_ = pct; }
  bool isCritical() const final { return isCritical_; }
  void isCritical(bool critical) final { isCritical_ = critical; }
  float extraDamage() const final { return extraDamage_; }
  void extraDamage(float amount) final { extraDamage_ = amount; }
  Vector2 HitPos() const final { return hitPos_; }
  void HitPos(Vector2 point) final { hitPos_ = point; }

  // ---- IWormholeEffectable: the sprite's smaller and larger side ----
  float MinSize() override;
  float MaxSize() final;
  bool IsImmunity() const final { return isImmunity_; }
  void IsImmunity(bool immune) final { isImmunity_ = immune; }

  // Whether this bullet is a wormhole (the wormholes' floor answers yes):
  // a handler on every contact asks, and a virtual call is cheaper than a
  // cast across the hierarchy.
  virtual bool IsWormhole() const { return false; }

  // ---- IUsePool ----
  ObjectPool* Pool() const final { return pool_; }
  void Pool(ObjectPool* pool) final { pool_ = pool; }

  // Owner, attack (truncated toward zero) and targets of this shot. The
  // list is kept by reference: pass a shared list or one that outlives the
  // shot. The attack bonus a weapon already gave stays.
  virtual void Init(rift::WeaponType weaponType, float value, CharaType owner, const TagList& targetTags);
  // Heading in degrees (z rotation), as weapons aim.
  void SetDirection(float angle);

  int InitAtkValue() const { return initAtkValue; }
  void InitAtkValue(int value) { initAtkValue = value; }
  Vector2 BasicSize() const { return basicSize_; }
  void BasicSize(Vector2 size) { basicSize_ = size; }
  float MaxFlyTimeScale() const { return maxFlyTimeScale_; }
  void MaxFlyTimeScale(float scale) { maxFlyTimeScale_ = scale; }
  float SizeIncreasePercent() const { return sizeIncreasePercent_; }
  // Stores the growth; a known sprite becomes basicSize x (1 + value). A
  // zero basic width is logged as an error, and the size is still applied.
  void SizeIncreasePercent(float value);
  float Movespeed() const { return basicMoveSpeed * moveSpeedScale; }
  // The sprite's current drawn size (zero when the object has no sprite).
  Vector2 Size();

  const TagList& targetTags() const { return *targetTags_; }
  bool HasTargetTag(std::string_view tag) const;
  // Whether `object`'s tag is a target, by its tag number where one fits
  // the mask of the targets' numbers.
  bool HasTargetTag(const GameObject& object) const;
  // Widens this bullet's targets; shared lists stay untouched. When a
  // shared list already holds exactly the widened targets the bullet takes
  // that one, else a copy of its own, whose storage is kept for the next
  // shots: widening a stream of bullets allocates nothing once warm.
  void AddTargetTag(std::string_view tag);

  // Tints the sprite for `seconds` of game time, then gives it back the
  // colour it had (a wormhole marks the bullets it changed this way).
  void Flash(Color tint, float seconds);

  float birth() const { return birth_; }
  Vector2 birthPos() const { return birthPos_; }
  // Characters already struck in this life; wormholes, which meet many,
  // record the ones they have handled here too.
  const std::vector<CharaBase*>& used() const { return used_; }
  std::vector<CharaBase*>& used() { return used_; }
  SpriteRenderer* spriteRenderer() const { return spriteRenderer_; }
  // Ship and enemy shots share the pools; each shot is dressed for its side
  // as it leaves: an enemy's is a hollow diamond in the palette's hostile
  // colour, the ship's keeps its own arrow-head, tinted by the palette. A
  // shot its cannon `tinted` (freeze blue, corrosion green...) keeps that
  // colour, which tells what it does.
  void DressForSide(bool hostile, bool tinted);
  static constexpr const char* kHostileSprite = "bullet_hostile";

  // Per-shot values weapons, kinds and wormholes write directly.
  int initAtkValue = 0;
  float extraIncreasePercent = 0.f;
  DanDaoType danDaoType = DanDaoType::直线;
  float basicMaxFlytime = 1.f;
  float basicMoveSpeed = 0.f;
  float moveSpeedScale = 1.f;
  float lastY = 0.f;
  float delayToFly = 0.f;
  // A player's wormhole made this hostile bullet able to hit enemies: the
  // run record books the damage it then deals under the wormhole slot.
  // Cleared on deactivation.
  bool turnedByPlayerWormhole = false;
  // The kind of the last wormhole of the player's that acted on this hostile
  // bullet, 无 while none has (the run record counts the hits such bullets
  // deal the ship).
  rift::WeaponType movedByPlayerWormhole = rift::WeaponType::无;
  // The difficulty of the enemy that fired it (Difficute as an int; -1 when
  // no enemy did), for the run record's cause of a loss.
  int shooterDifficulty = -1;

 protected:
  // Activation: birth time and place, empty strike list.
  void OnEnable() override;
  // Waking: the collider (whose subject the bullet becomes) and the template's look.
  void Awake() override;
  // First frame: the sprite renderer becomes known. Until then MinSize and
  // MaxSize answer 999 and a growth is only stored; a growth stored that way
  // is applied here, so the first shot of a fresh pooled bullet is as big as
  // every later one.
  void Start() override;
  // Takes the bullet's name off its collider, which outlives it to the frame's end.
  void OnDestroy() override;
  // Life: ends once delayToFly + MaxFlyTime have passed since activation.
  void Update() override;
  // Back to the pool, then the per-shot reset.
  void OnDisable() override;
  // Moves once the start delay has passed.
  void FixedUpdate() override;
  // One physics step of flight; each kind gives its own.
  virtual void Move() {}
  // Runs during a strike after HitDistance is known, before the damage.
  virtual void BeforeReduceHP() {}
  // Strikes the first matching character; any matching object stops it.
  void OnTriggerEnter2D(Collider2D* other) override;

  // One straight step along the own up axis at Movespeed, the flight most
  // kinds share.
  void MoveForward();
  // Seconds of game time since activation.
  float Age() const;

 private:
  void FindSpriteRenderer();
  void FindCollider();
  // The collider grows with the sprite, so a bigger bullet also hits wider.
  void ScaleCollider(float factor);
  void ResetShot();
  void EndFlash();
  // Names this bullet as its collider's subject, which is what Of reads;
  // the name is taken back when the bullet goes.
  void RegisterCollider();
  void UnregisterCollider();
  static constexpr std::uint8_t kColliderMark = 1;
  static std::uint64_t TagMaskOf(const TagList& list);
  // The same question for a tag whose number is known.
  bool HasTargetTag(TagIds::Id id, std::string_view tag) const;

  rift::WeaponType weaponType_ = rift::WeaponType::无;
  rift::PlayerWeaponType playerweaponType_ = rift::PlayerWeaponType::none;
  HitCharaEvent onHitChara_;
  ObjectPool* pool_ = nullptr;
  float mwCloseEnemyAtkUpPct_ = 0.f;
  float mwFarEnemyAtkUpPct_ = 0.f;
  float hitDistance_ = 0.f;
  float sizeIncreasePercent_ = 0.f;
  Vector2 basicSize_{1.f, 1.f};
  const TagList* targetTags_ = &NoTargets;
  TagList ownTargetTags_;
  const Sprite* ownSprite_ = nullptr;  // the template's, before any dressing
  Color ownColour_;
  Collider2D* collider_ = nullptr;
  Vector2 colliderBase_;  // circle radius in x, or box size, at growth 0
  float birth_ = 0.f;
  Vector2 birthPos_;
  std::vector<CharaBase*> used_;
  float extraDamage_ = 0.f;
  bool isCritical_ = false;
  float mainWeaponAtkUpFuShiEnemy_ = 0.f;
  float mainWeaponAtkUpSlowedEnemy_ = 0.f;
  Vector2 hitPos_;
  Color colorBeforeFlash_;
};

template <>
struct EnumNames<BulletBase::DanDaoType> {
  static constexpr std::array<std::string_view, 2> names{"直线", "sin曲线"};
};

}  // namespace rift
