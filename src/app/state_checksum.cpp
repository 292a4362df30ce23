/*
 * Flattens the game's state into 32-bit words, hashes them, packs them for a recording and names
 * the first place where two states differ. A snapshot's words run in a fixed order: random
 * generator, run model, characters, bullets. Taking, decoding and comparing all compute positions
 * from that order, so a change to one must be made in the others. The codec stores each snapshot
 * relative to the one before, so checkpoints must be decoded in the order they were encoded,
 * starting from an empty history.
 */
#include "app/state_checksum.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "characters/chara_base.h"
#include "combat/enemy_base.h"
#include "combat/player.h"
#include "frame/cv_game.h"
#include "frame/runtime_data_model.h"
#include "platform/random.h"
#include "platform/world.h"
#include "weapons/bullet_base.h"

namespace rift {
namespace {

// How a word is printed in a difference message; hashing and comparing use the raw bits.
enum class Shown : std::uint8_t { Float, Int, Hex };

// Keeps the exact bit pattern, so 1.0f becomes 0x3f800000 and two floats match only when every bit
// does; 0.0 and -0.0 count as different.
std::uint32_t Word(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}
// Negative values wrap, -1 to 0xffffffff, and Show casts them back.
std::uint32_t Word(int v) { return static_cast<std::uint32_t>(v); }
std::uint32_t Word(bool v) { return v ? 1u : 0u; }
template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
std::uint32_t Word(E e) {
  return static_cast<std::uint32_t>(static_cast<std::underlying_type_t<E>>(e));
}
// An equipped weapon by its row id; none folds as all ones.
std::uint32_t Word(const RuntimeDataModel::WeaponRow& row) { return row ? static_cast<std::uint32_t>(row->id) : ~0u; }

// Anything but a float prints as a signed decimal, so an empty weapon slot, held as all ones,
// reads -1 in a message.
template <class T>
constexpr Shown ShownAs() {
  return std::is_same_v<T, float> ? Shown::Float : Shown::Int;
}

struct ModelField {
  const char* name;
  Shown shown;
  std::function<std::uint32_t(const RuntimeDataModel&)> read;
};

// The field's name becomes the label used in messages. The model inside decltype is never
// constructed; it just gives the value's type. The Word overload is chosen at compile time, so a
// field type that none of them accepts stops the build.
#define RIFT_MODEL_FIELD(field)                                                            \
  ModelField{#field, ShownAs<std::decay_t<decltype(RuntimeDataModel{}.field.Value())>>(), \
             [](const RuntimeDataModel& m) { return Word(m.field.Value()); }}

// Every value of the run model, in declaration order.
const std::vector<ModelField>& ModelFields() {
  // A field's place in this list is its place in the snapshot. Adding or removing one changes the
  // word count, and Decode then rejects checkpoints written with the former list; swapping two
  // changes the checksum whenever their values differ.
  static const std::vector<ModelField> fields = {
      RIFT_MODEL_FIELD(Gold), RIFT_MODEL_FIELD(BossHP), RIFT_MODEL_FIELD(BossMaxHP), RIFT_MODEL_FIELD(PlayerHP),
      RIFT_MODEL_FIELD(PlayerMaxHP), RIFT_MODEL_FIELD(PlayerNotHurtAtkValue), RIFT_MODEL_FIELD(PlayerNotMoveEPDownValue),
      RIFT_MODEL_FIELD(PlayerATK), RIFT_MODEL_FIELD(PlayerEP), RIFT_MODEL_FIELD(PlayerMaxEP),
      RIFT_MODEL_FIELD(WormholeWeaponChargeNum), RIFT_MODEL_FIELD(WormholeEftATKUPValue),
      RIFT_MODEL_FIELD(PlayerMWOutPut), RIFT_MODEL_FIELD(PlayerFinalWeaponCharge), RIFT_MODEL_FIELD(EnemyKilled),
      RIFT_MODEL_FIELD(MainWeaponCDremain), RIFT_MODEL_FIELD(MainWeaponCDMax), RIFT_MODEL_FIELD(WormholeWeaponCDremain),
      RIFT_MODEL_FIELD(WormholeWeaponCDMax), RIFT_MODEL_FIELD(MainWeaponId), RIFT_MODEL_FIELD(FinalWeaponId),
      RIFT_MODEL_FIELD(WormholeWeaponId), RIFT_MODEL_FIELD(CurState), RIFT_MODEL_FIELD(Ep_EPLowSpeedUpValue),
      RIFT_MODEL_FIELD(MainWeaponChargeNum), RIFT_MODEL_FIELD(NextMainWeaponCritialCD),
      RIFT_MODEL_FIELD(FrientlyBltCostWhNum), RIFT_MODEL_FIELD(Wh_effect_6_CD_reducePct),
      RIFT_MODEL_FIELD(MainWeaponAtkUp_CloseEnemy), RIFT_MODEL_FIELD(MainWeaponAtkUp_FarEnemy),
      RIFT_MODEL_FIELD(MainWeaponAtkUp_FuShiEnemy), RIFT_MODEL_FIELD(MainWeaponAtkUp_SlowedEnemy),
      RIFT_MODEL_FIELD(WormholeMaxAvailableNum), RIFT_MODEL_FIELD(WormholeEffectedBulletHurtEnemy),
      RIFT_MODEL_FIELD(WormholeCDreducePct), RIFT_MODEL_FIELD(WormholeSizeIncreasePct),
      RIFT_MODEL_FIELD(WormholeFlyTimeIncreasePct), RIFT_MODEL_FIELD(WormholeFirstFewExtraFuShi),
      RIFT_MODEL_FIELD(WormholeFrozenRange), RIFT_MODEL_FIELD(WormholeFirstFewCritical),
      RIFT_MODEL_FIELD(WormholeAtkPct), RIFT_MODEL_FIELD(Wh_EffectCriticalDuration),
      RIFT_MODEL_FIELD(Wh_after5_SizeUpPct), RIFT_MODEL_FIELD(Wh_effectExtraAtkToFar), RIFT_MODEL_FIELD(Wh_AtkUpGetPct),
      RIFT_MODEL_FIELD(Wh_after5_FlyTimeUpPct), RIFT_MODEL_FIELD(Wh_ExtraNumOnlyFromCloseEnemy),
      RIFT_MODEL_FIELD(Wh_ExtraNumOnlyFromFarEnemy), RIFT_MODEL_FIELD(Wh_speedUpPct), RIFT_MODEL_FIELD(RaoDongAngle),
      RIFT_MODEL_FIELD(RaoDong_JingDuDownBuffValue), RIFT_MODEL_FIELD(RaoDong_FirstFewAimClosedEnemy),
      RIFT_MODEL_FIELD(RaoDong_RangeWithPlayerAngleDouble), RIFT_MODEL_FIELD(fanTanDir),
      RIFT_MODEL_FIELD(fanTan_FirstEnemyBltExtraWeaponAtk), RIFT_MODEL_FIELD(shunYi_JingDuUpPct),
      RIFT_MODEL_FIELD(shunYi_FirstEffctByFriendCDreducePct), RIFT_MODEL_FIELD(shunYi_MaxShunYiDistance),
      RIFT_MODEL_FIELD(shunYi_isPlaceShunYi2Sides), RIFT_MODEL_FIELD(yanMie_MainWeaponEneryRecovery),
      RIFT_MODEL_FIELD(yanMie_blackHoleAtkDownPct), RIFT_MODEL_FIELD(yanMie_NextNumberMustYanMie),
      RIFT_MODEL_FIELD(mission_1startJIndu), RIFT_MODEL_FIELD(mission_2startJIndu),
      RIFT_MODEL_FIELD(mission_3startJIndu), RIFT_MODEL_FIELD(levelJinDu),
  };
  return fields;
}
#undef RIFT_MODEL_FIELD

// These widths must equal what TakeStateSnapshot pushes for each part, since the offsets in
// FirstDifference are built from them.
constexpr std::size_t kRandomWords = 4;
constexpr std::size_t kCharacterWords = 6;
constexpr std::size_t kBulletWords = 3;
// Indexed by a word's offset within its character, so the order must follow the pushes in
// TakeStateSnapshot, as must the table of display kinds below.
constexpr const char* kCharacterFields[kCharacterWords] = {"position x", "position y", "rotation",
                                                           "hit points", "maximum hit points", "energy"};
constexpr Shown kCharacterShown[kCharacterWords] = {Shown::Float, Shown::Float, Shown::Float,
                                                    Shown::Int,   Shown::Int,   Shown::Int};
constexpr const char* kBulletFields[kBulletWords] = {"position x", "position y", "rotation"};

// With M model fields, two characters and five bullets, this is 4 + M + 12 + 15 = M + 31.
std::size_t WordCount(std::size_t characters, std::size_t bullets) {
  return kRandomWords + ModelFields().size() + characters * kCharacterWords + bullets * kBulletWords;
}

// A character that is neither the player nor a boss counts as an enemy, whatever its class.
StateSnapshot::Character KindOf(const CharaBase& c) {
  if (dynamic_cast<const Player*>(&c)) return StateSnapshot::Character::Ship;
  if (auto* e = dynamic_cast<const EnemyBase*>(&c); e && e->IsBoss()) return StateSnapshot::Character::Boss;
  return StateSnapshot::Character::Enemy;
}

const char* KindName(StateSnapshot::Character k) {
  switch (k) {
    case StateSnapshot::Character::Ship: return "ship";
    case StateSnapshot::Character::Boss: return "boss";
    default: return "enemy";
  }
}

std::string Show(std::uint32_t w, Shown shown) {
  char buf[32];
  if (shown == Shown::Hex) std::snprintf(buf, sizeof buf, "0x%08x", w);
  else if (shown == Shown::Int) std::snprintf(buf, sizeof buf, "%d", static_cast<std::int32_t>(w));
  else {
    float f;
    std::memcpy(&f, &w, sizeof f);
    // Nine significant digits are enough to tell any two different finite floats apart, so a
    // one-bit difference still shows in the message.
    std::snprintf(buf, sizeof buf, "%.9g", f);
  }
  return buf;
}

std::string Differs(const std::string& what, std::uint32_t recorded, std::uint32_t now, Shown shown) {
  return what + ": " + Show(recorded, shown) + " recorded, " + Show(now, shown) + " now";
}

// --- bytes ----------------------------------------------------------------

void PutVarint(std::string& out, std::uint64_t v) {
  // Seven bits go in each byte, lowest first, and the high bit says that more follow: 300 becomes
  // 0xAC 0x02. Zero takes a single byte, which is what makes unchanged words cheap.
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7F) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}

std::uint64_t GetVarint(std::string_view in, std::size_t& pos) {
  std::uint64_t v = 0;
  // Ten bytes cover 64 bits. Input that ends early, or a tenth byte that still asks for more,
  // falls out of the loop to the throw. On success `pos` stands just past the number.
  for (int shift = 0; shift < 64 && pos < in.size(); shift += 7) {
    const auto b = static_cast<std::uint8_t>(in[pos++]);
    v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) return v;
  }
  throw std::runtime_error("a checkpoint's number is cut short");
}

}  // namespace

void StateSnapshot::Fold() {
  // This is 64-bit FNV-1a. Each word is fed low byte first by shifting, so the result does not
  // depend on the machine's byte order.
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto fold = [&h](std::uint32_t w) {
    for (int i = 0; i < 4; ++i) {
      h ^= (w >> (8 * i)) & 0xFF;
      h *= 0x100000001b3ull;
    }
  };
  // The counts and kinds go in ahead of the words because the words alone are ambiguous: one
  // character fills six words, and so do two bullets.
  fold(static_cast<std::uint32_t>(characters.size()));
  for (Character c : characters) fold(static_cast<std::uint32_t>(c));
  fold(bullets);
  for (std::uint32_t w : words) fold(w);
  checksum = h;
}

StateSnapshot TakeStateSnapshot(const World& world) {
  StateSnapshot s;
  for (std::uint32_t w : Random::State()) s.words.push_back(w);

  const std::shared_ptr<RuntimeDataModel> model =
      CVgame::Exists() ? CVgame::Interface().GetModel<RuntimeDataModel>() : nullptr;
  // Without a game root or model the fields are written as zeros, so the characters still begin at
  // the same offset.
  for (const ModelField& f : ModelFields()) s.words.push_back(model ? f.read(*model) : 0u);

  // Characters and bullets go in as the world lists them, unsorted, so two worlds match only if
  // they list equal objects in the same order.
  for (const CharaBase* c : world.FindObjectsOfType<CharaBase>()) {
    s.characters.push_back(KindOf(*c));
    const Transform* t = c->transform();
    const Vector2 at = t->position();
    // Energy is read from the player; other characters store 0 there, which keeps all of them six
    // words wide.
    const auto* ship = dynamic_cast<const Player*>(c);
    for (std::uint32_t w : {Word(at.x), Word(at.y), Word(t->eulerZ()), Word(c->HP()), Word(c->HP_Max),
                            Word(ship ? ship->EP() : 0)})
      s.words.push_back(w);
  }
  for (const BulletBase* b : world.FindObjectsOfType<BulletBase>()) {
    ++s.bullets;
    const Transform* t = b->transform();
    const Vector2 at = t->position();
    for (std::uint32_t w : {Word(at.x), Word(at.y), Word(t->eulerZ())}) s.words.push_back(w);
  }
  // Must come after the last push, since the checksum covers the counts, the kinds and all the
  // words.
  s.Fold();
  return s;
}

std::string SnapshotCodec::Encode(const StateSnapshot& s) {
  std::string out;
  PutVarint(out, s.characters.size());
  for (StateSnapshot::Character c : s.characters) out.push_back(static_cast<char>(c));
  PutVarint(out, s.bullets);
  PutVarint(out, s.words.size());
  // Each word is XORed with the word at the same index in the previous snapshot, so an unchanged
  // one becomes 0 and 0x3f800000 turning into 0x3f800001 becomes 1. When a character appears or
  // goes, later words pair with unrelated ones; that costs bytes but still decodes exactly.
  // Indexes beyond the previous snapshot use 0.
  for (std::size_t i = 0; i < s.words.size(); ++i)
    PutVarint(out, s.words[i] ^ (i < previous_.size() ? previous_[i] : 0u));
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((s.checksum >> (8 * i)) & 0xFF));
  previous_ = s.words;
  return out;
}

// Reverses Encode and throws std::runtime_error on malformed input. The history is replaced at the
// very end, so a failed call leaves it as it was. The stored checksum is returned as read, without
// being folded again.
StateSnapshot SnapshotCodec::Decode(std::string_view in) {
  StateSnapshot s;
  std::size_t pos = 0;
  const std::uint64_t characters = GetVarint(in, pos);
  // Each kind takes one byte, so this bound keeps the loop below from reading past the end.
  if (characters > in.size() - pos) throw std::runtime_error("a checkpoint lists more characters than it holds");
  for (std::uint64_t i = 0; i < characters; ++i) {
    const auto k = static_cast<std::uint8_t>(in[pos++]);
    if (k > static_cast<std::uint8_t>(StateSnapshot::Character::Boss))
      throw std::runtime_error("a checkpoint names an unknown kind of character");
    s.characters.push_back(static_cast<StateSnapshot::Character>(k));
  }
  const std::uint64_t bullets = GetVarint(in, pos);
  const std::uint64_t words = GetVarint(in, pos);
  // Each bullet needs at least three bytes, so a count above the input's size cannot be true.
  // Bounding both counts first also keeps the sum in WordCount from wrapping round to a false
  // match.
  if (bullets > in.size() || words != WordCount(characters, bullets))
    throw std::runtime_error("a checkpoint's fields do not match its characters and bullets");
  s.bullets = static_cast<std::uint32_t>(bullets);
  for (std::uint64_t i = 0; i < words; ++i) {
    const std::uint64_t v = GetVarint(in, pos);
    s.words.push_back(static_cast<std::uint32_t>(v) ^ (i < previous_.size() ? previous_[i] : 0u));
  }
  // Exactly eight bytes must remain, so trailing extra bytes are refused as well as a short
  // checksum.
  if (in.size() - pos != 8) throw std::runtime_error("a checkpoint's checksum is missing");
  for (int i = 0; i < 8; ++i) s.checksum |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(in[pos++])) << (8 * i);
  previous_ = s.words;
  return s;
}

// Compared in the order a reader looks for the cause: characters, then
// bullets, then the run model, and the random generator last, since any
// difference in play soon shows in its draws.
std::string FirstDifference(const StateSnapshot& a, const StateSnapshot& b) {
  // `a` is the recorded snapshot and `b` the current one. Both must have the full word layout,
  // because offsets are used without checking them against the size of `words`.
  const auto& fields = ModelFields();
  const std::size_t charactersAt = kRandomWords + fields.size();
  // The characters both sides have are compared before the counts, so a changed position is
  // reported ahead of a missing character.
  const std::size_t sharedCharacters = std::min(a.characters.size(), b.characters.size());
  for (std::size_t c = 0; c < sharedCharacters; ++c) {
    const std::string who = "character " + std::to_string(c + 1) + " (" + KindName(a.characters[c]) + ")";
    if (a.characters[c] != b.characters[c]) return who + " is a " + KindName(b.characters[c]) + " now";
    for (std::size_t f = 0; f < kCharacterWords; ++f) {
      // For the second character's hit points, c is 1 and f is 3, which gives charactersAt + 9.
      const std::size_t at = charactersAt + c * kCharacterWords + f;
      if (a.words[at] != b.words[at])
        return Differs(who + " " + kCharacterFields[f], a.words[at], b.words[at], kCharacterShown[f]);
    }
  }
  if (a.characters.size() != b.characters.size())
    return "live characters: " + std::to_string(a.characters.size()) + " recorded, " +
           std::to_string(b.characters.size()) + " now";

  // The character counts are equal by now, so one offset serves both snapshots.
  const std::size_t bulletsAt = charactersAt + a.characters.size() * kCharacterWords;
  const std::size_t sharedBullets = std::min(a.bullets, b.bullets);
  for (std::size_t i = 0; i < sharedBullets; ++i)
    for (std::size_t f = 0; f < kBulletWords; ++f) {
      const std::size_t at = bulletsAt + i * kBulletWords + f;
      if (a.words[at] != b.words[at])
        return Differs("bullet " + std::to_string(i + 1) + " " + kBulletFields[f], a.words[at], b.words[at], Shown::Float);
    }
  if (a.bullets != b.bullets)
    return "live bullets: " + std::to_string(a.bullets) + " recorded, " + std::to_string(b.bullets) + " now";

  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t at = kRandomWords + i;
    if (a.words[at] != b.words[at])
      return Differs(std::string("run model ") + fields[i].name, a.words[at], b.words[at], fields[i].shown);
  }
  for (std::size_t i = 0; i < kRandomWords; ++i)
    if (a.words[i] != b.words[i])
      return Differs("random generator state (word " + std::to_string(i + 1) + " of 4)", a.words[i], b.words[i],
                     Shown::Hex);
  // Reached with equal kinds, counts and words, so just the stored checksums can still differ. An
  // empty result means the snapshots agree.
  if (a.checksum != b.checksum) return "the checksum, though every field agrees (the checkpoint is damaged)";
  return {};
}

}  // namespace rift
