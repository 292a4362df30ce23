/*
 * Adds a speed percentage to each character with the target tag that enters, and takes it off when
 * that character leaves, with a blue tint in between. The used list records who was changed and is
 * emptied on each activation. When its time is up the zone deactivates itself, and OnDisable hands
 * it back to the pool.
 */
#include "weapons/speed_up_zone.h"

#include <algorithm>

#include "characters/chara_base.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "weapons/pool_mgr.h"
#include "weapons/zone_shape.h"

namespace rift {
namespace {

void TintCharacter(CharaBase& chara, Color colour) {
  SpriteRenderer* sprite = chara.spriterenderer.get();
  if (!sprite) sprite = chara.gameObject()->GetComponent<SpriteRenderer>();
  if (sprite) sprite->color(colour);
}

}  // namespace

void SpeedUpZone::Init(float speedValue, std::string_view tag, CharaType owner, float diameter, float life,
                       Vector2 worldPos) {
  value = speedValue;
  targetTag.assign(tag);
  ownerType = owner;
  Size(diameter);
  // Must precede SetActive, because OnEnable turns it into DeadTime: activated at 12 with a life
  // of 5, the zone ends once the time passes 17.
  Life = life;
  gameObject()->SetActive(true);
  transform()->position(worldPos);
}

void SpeedUpZone::Size(float size) {
  size_ = size;
  SetZoneDiameter(*gameObject(), size);
}

void SpeedUpZone::OnEnable() {
  if (Life > 0.f) DeadTime = Time::time() + Life;
  used.clear();
}

void SpeedUpZone::Update() {
  if (Time::time() > DeadTime) gameObject()->SetActive(false);
}

void SpeedUpZone::OnTriggerEnter2D(Collider2D* other) {
  CharaBase* chara = other->gameObject()->GetComponent<CharaBase>();
  if (!chara || !chara->CompareTag(targetTag)) return;
  // A repeated entry, such as one by a second collider on the same object, must not add the value
  // again.
  if (std::any_of(used.begin(), used.end(), [&](const Handle<CharaBase>& h) { return h.get() == chara; })) return;
  used.emplace_back(chara);
  chara->movespeedExtraPct += value;
  TintCharacter(*chara, Color::blue());
}

void SpeedUpZone::OnTriggerExit2D(Collider2D* other) {
  CharaBase* chara = other->gameObject()->GetComponent<CharaBase>();
  if (!chara) return;
  // Membership decides here, not the tag, so a character retagged while inside still has its bonus
  // removed.
  auto it = std::find_if(used.begin(), used.end(), [&](const Handle<CharaBase>& h) { return h.get() == chara; });
  if (it == used.end()) return;
  TintCharacter(*chara, Color::white());
  chara->movespeedExtraPct -= value;
  used.erase(it);
}

void SpeedUpZone::OnDisable() {
  if (PoolMgr* pools = PoolMgr::Instance()) pools->Recycle(*this, gameObject());
}

}  // namespace rift
