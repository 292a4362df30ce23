#include "weapons/bullet_base.h"

#include <algorithm>
#include <array>

#include "characters/chara_base.h"
#include "platform/float_to_int.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tag_ids.h"
#include "weapons/colour_palettes.h"
#include "platform/time.h"
#include "weapons/jing_du.h"
#include "weapons/pool_mgr.h"

namespace rift {

BulletBase::BulletBase() {
  // One strike per life for plain bullets; wormholes meet a few characters.
  // Reserved once so a strike never allocates.
  used_.reserve(8);
}

BulletBase::~BulletBase() = default;

BulletBase* BulletBase::Of(const Collider2D* collider) {
  return collider ? static_cast<BulletBase*>(collider->subject(kColliderMark)) : nullptr;
}

void BulletBase::RegisterCollider() {
  if (collider_) collider_->subject(this, kColliderMark);
}

void BulletBase::UnregisterCollider() {
  if (collider_ && collider_->subject(kColliderMark) == this) collider_->subject(nullptr, 0);
}

// A bullet destroyed alone must not stay its collider's subject.
void BulletBase::OnDestroy() { UnregisterCollider(); }

int BulletBase::FinalAtkValue() const {
  float value = (1.f + extraIncreasePercent) * static_cast<float>(initAtkValue);
  return TruncToInt(value);
}

void BulletBase::SetDirection(Vector2 targetDir, int totalJingDu) {
  transform()->Rotate(Vector2::SignedAngle(transform()->right(), targetDir));
  transform()->Rotate(GetJingduAngle(totalJingDu));
}

void BulletBase::SetDirection(float angle) { transform()->eulerZ(angle); }

float BulletBase::MinSize() {
  if (!spriteRenderer_) return kUnknownSize;
  Vector2 s = spriteRenderer_->size();
  return std::min(s.x, s.y);
}

float BulletBase::MaxSize() {
  if (!spriteRenderer_) return kUnknownSize;
  Vector2 s = spriteRenderer_->size();
  return std::max(s.x, s.y);
}

void BulletBase::Init(rift::WeaponType weaponType, float value, CharaType owner, const TagList& targetTags) {
  weaponType_ = weaponType;
  initAtkValue = TruncToInt(value);
  ownerType_ = owner;
  targetTags_ = &targetTags;
  targetMask_ = TagMaskOf(targetTags);
}

void BulletBase::SizeIncreasePercent(float value) {
  sizeIncreasePercent_ = value;
  if (!spriteRenderer_) return;
  if (basicSize_.x == 0.f) Log::Error("警告基础大小为零");
  // Both sizes start from their base, so calls replace each other: 0.5 set twice gives 1.5 times
  // the base, not 2.25.
  spriteRenderer_->size(basicSize_ * (1.f + value));
  ScaleCollider(1.f + value);
}

Vector2 BulletBase::Size() {
  if (!spriteRenderer_) FindSpriteRenderer();
  return spriteRenderer_ ? spriteRenderer_->size() : Vector2{};
}

namespace {
// Tags are short and mostly differ in length ("player", "enemy"): the length
// is compared before the characters, which every contact pays for.
bool SameTag(const std::string& a, std::string_view b) {
  return a.size() == b.size() && std::char_traits<char>::compare(a.data(), b.data(), b.size()) == 0;
}

// The shared lists nearly every launch names, and that a widened list may
// turn out to equal.
const BulletBase::TagList* const kSharedLists[] = {
    &BulletBase::TagOnlyPlayer,  &BulletBase::TagOnlyEnemy,   &BulletBase::TagOnlyBullet,
    &BulletBase::TagPlayerEnemy, &BulletBase::TagBulletEnemy, &BulletBase::TagBulletEnemyPlayer,
};
constexpr std::size_t kShared = std::size(kSharedLists);

std::uint64_t MaskOfTags(const BulletBase::TagList& list) {
  std::uint64_t mask = 0;
  for (const std::string& tag : list) mask |= TagIds::Bit(TagIds::Of(tag));
  return mask;
}
}  // namespace

// A launch names a shared list: their masks are worked out once.
std::uint64_t BulletBase::TagMaskOf(const TagList& list) {
  static const auto sharedMasks = [] {
    std::array<std::uint64_t, kShared> masks{};
    for (std::size_t i = 0; i < kShared; ++i) masks[i] = MaskOfTags(*kSharedLists[i]);
    return masks;
  }();
  for (std::size_t i = 0; i < kShared; ++i)
    if (&list == kSharedLists[i]) return sharedMasks[i];
  return MaskOfTags(list);
}

bool BulletBase::HasTargetTag(std::string_view tag) const {
  for (const std::string& t : *targetTags_)
    if (SameTag(t, tag)) return true;
  return false;
}

// A tag past the mask's numbers can only equal a target that is past them too.
bool BulletBase::HasTargetTag(TagIds::Id id, std::string_view tag) const {
  return id < TagIds::kMaskBits ? (targetMask_ >> id) & 1u : HasTargetTag(tag);
}

bool BulletBase::HasTargetTag(const GameObject& object) const {
  const TagIds::Id id = object.tagId();
  return HasTargetTag(id, object.tag());
}

namespace {

// The shared list that holds `list` plus `tag` (in that order), if any. A
// stream of bullets through a wormhole widens the same shared list by the
// same tag over and over: the last such answer is kept, keyed by the shared
// list (which never changes) and a copy of the tag.
const BulletBase::TagList* SharedWidened(const BulletBase::TagList& list, std::string_view tag) {
  struct Last {
    const BulletBase::TagList* from = nullptr;
    std::string tag;
    const BulletBase::TagList* to = nullptr;
  };
  static Last last;
  if (last.from == &list && SameTag(last.tag, tag)) return last.to;
  const bool fromShared = std::find(std::begin(kSharedLists), std::end(kSharedLists), &list) != std::end(kSharedLists);
  for (const BulletBase::TagList* shared : kSharedLists) {
    if (shared->size() != list.size() + 1 || !SameTag(shared->back(), tag)) continue;
    if (std::equal(list.begin(), list.end(), shared->begin())) {
      if (fromShared) {
        last.from = &list;
        last.tag.assign(tag.data(), tag.size());  // tags are short: kept inside the string
        last.to = shared;
      }
      return shared;
    }
  }
  return nullptr;
}

}  // namespace

void BulletBase::AddTargetTag(std::string_view tag) {
  // A wormhole widens a stream of bullets by the same tag: its number, once
  // known, answers whether the bullet has it already.
  const TagIds::Id id = TagIds::Of(tag);
  if (HasTargetTag(id, tag)) return;
  targetMask_ |= TagIds::Bit(id);
  if (const TagList* shared = SharedWidened(*targetTags_, tag)) {
    targetTags_ = shared;
    return;
  }
  if (targetTags_ != &ownTargetTags_) {
    ownTargetTags_.assign(targetTags_->begin(), targetTags_->end());
    targetTags_ = &ownTargetTags_;
  }
  ownTargetTags_.emplace_back(tag);
}

void BulletBase::OnEnable() {
  birth_ = Time::time();
  birthPos_ = transform()->position();
  used_.clear();
  // The collider (earlier on the object) has its id by now.
  RegisterCollider();
}


void BulletBase::Start() {
  FindSpriteRenderer();
  if (sizeIncreasePercent_ != 0.f) SizeIncreasePercent(sizeIncreasePercent_);
}

void BulletBase::Flash(Color tint, float seconds) {
  if (!spriteRenderer_) return;
  // A flash during a flash must not save the tint as the original colour. Two 0.2 s flashes at
  // 10.0 and 10.1 end at 10.3 with the first colour restored.
  if (flashUntil_ <= 0.f) colorBeforeFlash_ = spriteRenderer_->color();
  spriteRenderer_->color(tint);
  flashUntil_ = Time::time() + seconds;
}

void BulletBase::Update() {
  if (flashUntil_ > 0.f && Time::time() >= flashUntil_) EndFlash();
  if (Age() > delayToFly + MaxFlyTime()) gameObject()->SetActive(false);
}

void BulletBase::OnDisable() {
  if (PoolMgr* pools = PoolMgr::Instance()) pools->Recycle(*this, gameObject());
  ResetShot();
}

void BulletBase::FixedUpdate() {
  // The comparison is strict, so even with no delay the bullet stays put until game time has
  // passed its birth.
  if (Age() > delayToFly) Move();
}

void BulletBase::OnTriggerEnter2D(Collider2D* other) {
  GameObject* hit = other->gameObject();
  if (!HasTargetTag(*hit)) return;  // most contacts: nothing this bullet strikes
  const Vector2 here = transform()->position();
  for (const std::string& tag : *targetTags_) {
    if (!hit->CompareTag(tag)) continue;
    CharaBase* chara = hit->GetComponent<CharaBase>();
    if (chara && std::find(used_.begin(), used_.end(), chara) != used_.end()) continue;
    if (chara) {
      used_.push_back(chara);
      if (onHitChara_.HasHandlers()) onHitChara_.Raise(chara);
      hitDistance_ = Vector2::Distance(here, birthPos_);
      BeforeReduceHP();
      hitPos_ = other->ClosestPoint(here);
      chara->ChangeHP(*this);
    }
    if (PoolMgr* pools = PoolMgr::Instance()) pools->GetHitEft(other->ClosestPoint(here));
    gameObject()->SetActive(false);
    return;
  }
}

void BulletBase::MoveForward() {
  // Self space makes the rotation steer the flight. At speed 10 and a 0.02 s step the bullet
  // advances 0.2.
  transform()->Translate(BULLETMOVEDIR * (Time::fixedDeltaTime() * Movespeed()), Space::Self);
}

float BulletBase::Age() const { return Time::time() - birth_; }

// The collider is looked up at once, so the first activation can enter the
// bullet in the by-collider table; the sprite renderer waits for the first
// frame, but the template's look is noted now, before any shot tints or
// dresses it.
void BulletBase::Awake() {
  FindCollider();
  if (const auto* look = gameObject()->GetComponent<SpriteRenderer>()) {
    ownSprite_ = look->sprite();
    ownColour_ = look->color();
  }
}

void BulletBase::FindSpriteRenderer() {
  spriteRenderer_ = gameObject()->GetComponent<SpriteRenderer>();
  FindCollider();
}

void BulletBase::FindCollider() {
  // The base shape is measured once, before any growth. Measuring again after a 50 % growth would
  // take radius 0.3 for a base of 0.2, and the next growth would compound.
  if (collider_) return;
  collider_ = gameObject()->GetComponent<Collider2D>();
  if (auto* circle = dynamic_cast<CircleCollider2D*>(collider_)) colliderBase_ = {circle->radius(), 0.f};
  else if (auto* box = dynamic_cast<BoxCollider2D*>(collider_)) colliderBase_ = box->size();
}

void BulletBase::DressForSide(bool hostile, bool tinted) {
  // Looked up here rather than learnt: the size rules learn the sprite at
  // the bullet's first frame, which may come after its first shot.
  SpriteRenderer* sprite = spriteRenderer_ ? spriteRenderer_ : gameObject()->GetComponent<SpriteRenderer>();
  if (!sprite || !ownSprite_) return;  // dressed only once its own look is known
  const ColourPalette& palette = Palette(ActivePalette());
  if (hostile) {
    static const std::string kName = kHostileSprite;  // built once: no allocation per shot
    // If the library has no such sprite the current one stays, but the hostile colour below still
    // applies.
    if (const Sprite* hostileLook = SpriteLibrary::Instance().Get(kName)) sprite->sprite(hostileLook);
    if (!tinted) sprite->color(palette.hostileBullet.WithAlpha(ownColour_.a));
    return;
  }
  // The previous user of this pooled object may have been an enemy, so the own sprite is put back
  // each time.
  sprite->sprite(ownSprite_);
  if (tinted) return;
  Color c = ownColour_;
  if (ActivePalette() != PaletteKind::Standard) {
    const Color tint = palette.friendlyBullet;
    // Multiplying keeps the template's shading: red 0.5 under a tint of 0.8 becomes 0.4. Alpha
    // stays the template's.
    c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a};
  }
  sprite->color(c);
}

void BulletBase::ScaleCollider(float factor) {
  // A negative growth past -100 % would make a negative shape; keep it empty.
  factor = std::max(factor, 0.f);
  // Told apart by their shape, which each kind of collider sets: every reset
  // of a pooled bullet comes here.
  if (!collider_) return;
  if (collider_->shape() == ColliderShape::Circle) static_cast<CircleCollider2D*>(collider_)->radius(colliderBase_.x * factor);
  else static_cast<BoxCollider2D*>(collider_)->size(colliderBase_ * factor);
}

void BulletBase::EndFlash() {
  flashUntil_ = 0.f;
  if (spriteRenderer_) spriteRenderer_->color(colorBeforeFlash_);
}

void BulletBase::ResetShot() {
  if (flashUntil_ > 0.f) EndFlash();
  turnedByPlayerWormhole = false;
  movedByPlayerWormhole = rift::WeaponType::无;
  shooterDifficulty = -1;
  extraIncreasePercent = 0.f;
  SizeIncreasePercent(0.f);
  lastY = 0.f;
  onHitChara_.Clear();
  isImmunity_ = false;
  mwCloseEnemyAtkUpPct_ = 0.f;
  mwFarEnemyAtkUpPct_ = 0.f;
  delayToFly = 0.f;
  extraDamage_ = 0.f;
  mainWeaponAtkUpFuShiEnemy_ = 0.f;
  mainWeaponAtkUpSlowedEnemy_ = 0.f;
}

}  // namespace rift
