/*
 * Turns the templates for bullets, zones, pickups, effects, damage numbers, warnings and obstacles
 * into components on game objects. For each kind a Read function checks the JSON and fills a plain
 * spec, and a Build function calls that same Read before it adds components. The kKinds table ties
 * a kind's name to both. Load registers the builders, loads the folder and then runs the Read step
 * alone on what was loaded, so a bad field shows up at load time and not when the template is
 * first built.
 */
#include "weapons/weapon_templates.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "frame/data_bounds.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/template.h"
#include "weapons/bomb_zone.h"
#include "weapons/bullet_base.h"
#include "weapons/bullet_kinds.h"
#include "weapons/collision_layers.h"
#include "weapons/damage_text.h"
#include "weapons/di_ren_jing_shi.h"
#include "weapons/gold_coin_or_heart.h"
#include "weapons/hit_eft.h"
#include "weapons/speed_up_zone.h"
#include "weapons/template_parts.h"
#include "weapons/template_reader.h"
#include "weapons/zhang_ai_wu.h"
#include "weapons/zone_name.h"
#include "weapons/zone_shape.h"

namespace rift::WeaponTemplates {
namespace {

using namespace TemplateParts;

using Fields = std::initializer_list<std::string_view>;

// Fields every template may carry.
constexpr std::array<std::string_view, 8> kCommonFields{"name", "kind",  "active", "tag",
                                                        "layer", "color", "sortingOrder", "size"};

bool IsCommon(std::string_view key) {
  return std::find(kCommonFields.begin(), kCommonFields.end(), key) != kCommonFields.end();
}
// A template so that it takes both the constexpr arrays and the initializer lists.
template <class List>
bool Contains(const List& fields, std::string_view key) {
  return std::find(fields.begin(), fields.end(), key) != fields.end();
}

// Without this a misspelt optional key would be ignored: a zone with "diametre" would quietly get
// the default diameter of 1.
void RejectUnknown(const TemplateReader& r, Fields own) {
  for (const auto& [key, value] : r.templ().data.items())
    if (!IsCommon(key) && !Contains(own, key)) r.Fail(key, "is not a field of kind " + r.templ().kind);
}

// ---- bullet ------------------------------------------------------------------

// Values a kind's own class reads from its template, by type.
struct KindField {
  // The field is accepted only on bullets of this type, so a name shared by two types, such as
  // isJuJi, needs a row for each.
  BulletType type;
  std::string_view name;
  enum class Type { Bool, NonNegative, Number, BombType } valueType;
};
// CheckKindFields refuses a kind's field that has no row here, so a new field needs its row before
// a template can use it.
constexpr std::array<KindField, 12> kKindFields{{
    {BulletType::普通弹, "isJuJi", KindField::Type::Bool},
    {BulletType::普通弹, "juJibuffvalue", KindField::Type::NonNegative},
    {BulletType::加强弹, "isJuJi", KindField::Type::Bool},
    {BulletType::加强弹, "juJibuffvalue", KindField::Type::NonNegative},
    {BulletType::导弹, "daoHangAngleZ", KindField::Type::NonNegative},
    {BulletType::炸弹, "bombType", KindField::Type::BombType},
    {BulletType::反弹, "PlayerAtkUpBuffV", KindField::Type::NonNegative},
    {BulletType::反弹, "InfiniteInShortTime", KindField::Type::NonNegative},
    {BulletType::消除, "isBlack", KindField::Type::Bool},
    {BulletType::消除, "CreateBombAtkUpPct", KindField::Type::NonNegative},
    {BulletType::瞬移, "isImmunityFriendBullet", KindField::Type::Bool},
    {BulletType::瞬移, "speedUpPct", KindField::Type::Number},
}};
constexpr std::array<std::string_view, 6> kBulletFields{"bulletType", "basicMoveSpeed", "basicMaxFlytime",
                                                        "danDaoType", "sprite", "collider"};

// Matches on type and name together: isBlack passes on a 消除 bullet but fails on a 普通弹 one,
// although the name is in the table.
void CheckKindFields(const TemplateReader& r, BulletType type) {
  for (const auto& item : r.templ().data.items()) {
    // Plain names rather than a structured binding: the lambda below captures
    // `key`, which clang 14 refuses for bindings.
    const std::string& key = item.key();
    const nlohmann::json& value = item.value();
    // These are skipped here because ReadBullet and the helpers it calls deal with them.
    if (IsCommon(key) || Contains(kBulletFields, key)) continue;
    auto own = std::find_if(kKindFields.begin(), kKindFields.end(),
                            [type, &k = key](const KindField& f) { return f.type == type && f.name == k; });
    if (own == kKindFields.end()) r.Fail(key, "is not a field of a bullet of type " + std::string(EnumName(type)));
    // The values read here are dropped; the calls are made for their checks alone. BuildBullet
    // later passes the reader to AddBulletComponent along with the type.
    switch (own->valueType) {
      case KindField::Type::Bool: r.Bool(key); break;
      case KindField::Type::NonNegative: r.NonNegativeFloat(key); break;
      case KindField::Type::Number: r.Float(key); break;
      case KindField::Type::BombType:
        if (std::string v = r.String(key); v != "普通" && v != "粘性") r.Fail(key, "must be one of 普通, 粘性", value);
        break;
    }
  }
}

struct BulletSpec {
  BulletType type = BulletType::普通弹;
  float basicMoveSpeed = 0.f, basicMaxFlytime = 1.f;
  BulletBase::DanDaoType danDaoType = BulletBase::DanDaoType::直线;
  Look look;
  ColliderDesc collider;
  Placement placement;
};

BulletSpec ReadBullet(const TemplateReader& r) {
  BulletSpec s;
  // The type comes first because it decides which other fields are allowed, and further down which
  // tag and layer are passed on.
  s.type = r.Enum<BulletType>("bulletType");
  CheckKindFields(r, s.type);
  s.basicMoveSpeed = r.FloatIn("basicMoveSpeed", 0.f, DataBounds::kSpeed);
  // For a bullet fired by a weapon this time lasts only if it is a wormhole or its speed is 0.
  // Otherwise WeaponBase::Launch replaces it with range / basicMoveSpeed: a range of 10 at speed 5
  // gives 2 s.
  s.basicMaxFlytime = r.PositiveFloatIn("basicMaxFlytime", DataBounds::kSeconds);
  if (r.Has("danDaoType")) s.danDaoType = r.Enum<BulletBase::DanDaoType>("danDaoType");
  s.look = ReadLook(r);
  s.look.size = r.Size("size");  // a bullet's drawn size is its growth base: always authored
  s.collider = r.Collider("collider");
  bool wormhole = IsWormholeType(s.type);
  s.placement = ReadPlacement(r, wormhole ? "wormhole" : BulletBase::TagBullet,
                              wormhole ? CollisionLayers::kWormhole : CollisionLayers::kBullet);
  return s;
}

void BuildBullet(GameObject& go, const Template& t) {
  // There is no library at this point, so a message from here says "template" instead of the
  // entry's index.
  TemplateReader r(t);
  BulletSpec s = ReadBullet(r);
  Place(go, s.placement);
  AddSprite(go, s.look);
  AddCollider(go, s.collider);
  BulletBase* bullet = AddBulletComponent(go, s.type, r);
  bullet->basicMoveSpeed = s.basicMoveSpeed;
  bullet->basicMaxFlytime = s.basicMaxFlytime;
  bullet->danDaoType = s.danDaoType;
  // Look's size can be empty for other kinds, but ReadBullet always assigns it, so it can be
  // dereferenced here.
  bullet->BasicSize(*s.look.size);
}

// ---- zone --------------------------------------------------------------------

struct ZoneSpec {
  ZoneName name = ZoneName::炸弹;
  float diameter = 1.f;
  Look look;
  Placement placement;
};

ZoneSpec ReadZone(const TemplateReader& r) {
  RejectUnknown(r, {"zoneName", "diameter", "sprite"});
  ZoneSpec s;
  s.name = r.Enum<ZoneName>("zoneName");
  // BuildZone makes a speed zone of whatever is not 炸弹, so 减速 has to be stopped here or it would
  // be built as one.
  if (s.name == ZoneName::减速) r.Fail("zoneName", "must be 炸弹 or 加速 (a slowing zone is a speed zone with a negative value)");
  if (r.Has("diameter")) s.diameter = r.PositiveFloatIn("diameter", DataBounds::kSize);
  // "size" is one of the common fields and gets past RejectUnknown, so it has to be refused by
  // hand.
  if (r.Has("size")) r.Fail("size", "is not a field of kind zone (its size is diameter)");
  s.look = ReadLook(r);
  s.placement = ReadPlacement(r, "zone", CollisionLayers::kZone);
  return s;
}

void BuildZone(GameObject& go, const Template& t) {
  ZoneSpec s = ReadZone(TemplateReader(t));
  Place(go, s.placement);
  AddSprite(go, s.look);
  // A radius of 0.5 is a diameter of 1; SetZoneDiameter then applies the authored diameter.
  go.AddComponent<CircleCollider2D>(0.5f);
  SetZoneDiameter(go, s.diameter);
  // A speed zone is also told its diameter through Size, while a bomb zone gets nothing more here.
  if (s.name == ZoneName::炸弹) go.AddComponent<BombZone>();
  else go.AddComponent<SpeedUpZone>()->Size(s.diameter);
}

// ---- pickup ------------------------------------------------------------------

struct PickupSpec {
  bool isHeart = false;
  int value = 1;
  Look look;
  Placement placement;
};

PickupSpec ReadPickup(const TemplateReader& r) {
  RejectUnknown(r, {"isHeart", "value", "sprite"});
  PickupSpec s;
  // isHeart and value are both read without a Has check, so the defaults in PickupSpec are always
  // overwritten.
  s.isHeart = r.Bool("isHeart");
  s.value = r.PositiveInt("value");
  s.look = ReadLook(r);
  s.placement = ReadPlacement(r, "pickup", CollisionLayers::kPickup);
  return s;
}

void BuildPickup(GameObject& go, const Template& t) {
  PickupSpec s = ReadPickup(TemplateReader(t));
  Place(go, s.placement);
  AddSprite(go, s.look);
  auto* pickup = go.AddComponent<GoldCoinOrHeart>();
  pickup->isHeart = s.isHeart;
  pickup->value = s.value;
}

// ---- effects, numbers, warnings, obstacles -----------------------------------

struct DecorSpec {
  Look look;
  Placement placement;
  ColliderDesc collider;  // obstacles only
};

// `own` must list each field beyond the common ones, including those the caller reads afterwards.
// ReadObstacle names "collider" for this reason: without it, RejectUnknown would refuse an
// obstacle before its collider was read.
DecorSpec ReadDecor(const TemplateReader& r, Fields own, std::string_view tag, int layer) {
  RejectUnknown(r, own);
  DecorSpec s;
  s.look = ReadLook(r);
  s.placement = ReadPlacement(r, tag, layer);
  return s;
}

DecorSpec ReadHitEffect(const TemplateReader& r) { return ReadDecor(r, {"sprite"}, "Untagged", CollisionLayers::kEffect); }

void BuildHitEffect(GameObject& go, const Template& t) {
  DecorSpec s = ReadHitEffect(TemplateReader(t));
  Place(go, s.placement);
  AddSprite(go, s.look);
  go.AddComponent<HitEft>();
}

// Reads just as a hit effect does; the two kinds differ in the component their builders add.
DecorSpec ReadWarning(const TemplateReader& r) { return ReadDecor(r, {"sprite"}, "Untagged", CollisionLayers::kEffect); }

void BuildWarning(GameObject& go, const Template& t) {
  DecorSpec s = ReadWarning(TemplateReader(t));
  Place(go, s.placement);
  AddSprite(go, s.look);
  go.AddComponent<DiRenJingShi>();
}

DecorSpec ReadObstacle(const TemplateReader& r) {
  DecorSpec s = ReadDecor(r, {"sprite", "collider"}, "obstacle", CollisionLayers::kObstacle);
  s.collider = r.Collider("collider");
  return s;
}

void BuildObstacle(GameObject& go, const Template& t) {
  DecorSpec s = ReadObstacle(TemplateReader(t));
  Place(go, s.placement);
  AddSprite(go, s.look);
  AddCollider(go, s.collider);
  go.AddComponent<ZhangAiWu>();
}

// Has no Look because a damage number shows text and no sprite; colour and sorting order are
// therefore read one by one.
struct TextSpec {
  float fontSize = 0.5f;
  Color color;
  int sortingOrder = 0;
  Placement placement;
};

TextSpec ReadDamageText(const TemplateReader& r) {
  RejectUnknown(r, {"fontSize"});
  // As with zones, "size" passes as a common field and must be refused here, or an author could
  // set it to no effect.
  if (r.Has("size")) r.Fail("size", "is not a field of kind damage_text (its size is fontSize)");
  TextSpec s;
  s.fontSize = r.PositiveFloatIn("fontSize", DataBounds::kSize);
  // The colour is read without a Has check, whereas sortingOrder may be left out and then stays 0.
  s.color = r.ColorValue("color");
  if (r.Has("sortingOrder")) s.sortingOrder = r.Int("sortingOrder");
  s.placement = ReadPlacement(r, "Untagged", CollisionLayers::kEffect);
  return s;
}

void BuildDamageText(GameObject& go, const Template& t) {
  TextSpec s = ReadDamageText(TemplateReader(t));
  Place(go, s.placement);
  auto* label = go.AddComponent<WorldText>();
  label->fontSize(s.fontSize);
  label->color(s.color);
  label->sortingOrder(s.sortingOrder);
  go.AddComponent<DamageText>();
}

// Each kind: its builder, and its reading alone for validation. Both go
// through the same Read step, so what loads is exactly what builds.
struct Kind {
  std::string_view name;
  // Plain function pointers, which lets the table be constexpr; the validate lambdas must
  // therefore capture nothing.
  void (*build)(GameObject&, const Template&);
  void (*validate)(const TemplateReader&);
};
// Register and Validate both walk this table, so a new kind needs only its row here. The lambdas
// discard the spec, since validation wants only the checks made while reading.
constexpr std::array<Kind, 7> kKinds{{
    {"bullet", BuildBullet, [](const TemplateReader& r) { ReadBullet(r); }},
    {"zone", BuildZone, [](const TemplateReader& r) { ReadZone(r); }},
    {"pickup", BuildPickup, [](const TemplateReader& r) { ReadPickup(r); }},
    {"hit_effect", BuildHitEffect, [](const TemplateReader& r) { ReadHitEffect(r); }},
    {"damage_text", BuildDamageText, [](const TemplateReader& r) { ReadDamageText(r); }},
    {"warning", BuildWarning, [](const TemplateReader& r) { ReadWarning(r); }},
    {"obstacle", BuildObstacle, [](const TemplateReader& r) { ReadObstacle(r); }},
}};

}  // namespace

void Register(TemplateLibrary& library) {
  for (const Kind& k : kKinds) library.RegisterKind(std::string(k.name), k.build);
}

// Passing the library lets messages give the entry's index in its file. The first bad field ends
// the pass, so later problems show only once it is corrected. A template whose kind is not in
// kKinds matches no row and is passed over.
void Validate(const TemplateLibrary& library) {
  for (const auto& t : library.all())
    for (const Kind& k : kKinds)
      if (t->kind == k.name) k.validate(TemplateReader(*t, &library));
}

// Validate walks the library's entries, so it has to follow LoadFolder. Nothing is rolled back
// here: when validation throws, the registered kinds and the loaded templates stay in the library.
void Load(TemplateLibrary& library, const std::filesystem::path& folder) {
  Register(library);
  library.LoadFolder(folder);
  Validate(library);
}

}  // namespace rift::WeaponTemplates
