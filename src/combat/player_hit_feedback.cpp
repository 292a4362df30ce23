/*
 * Turns the ship's hit event into a fading red flash, a camera shake and a haptic pulse. Start
 * builds the overlay sprites under the ship's transform and subscribes OnHit to the Player on the
 * same object; OnDestroy drops that subscription. OnHit fills the countdown flashLeft_ and Update
 * runs it down, so the two share that timer and the flash handle. Flash and shake strengths are
 * read afresh when used, while the hitbox switch is read once, in Start.
 */
#include "combat/player_hit_feedback.h"

#include "combat/haptic_pulses.h"
#include "combat/player.h"
#include "combat/player_camera.h"
#include "combat/player_settings.h"
#include <algorithm>

#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "platform/world.h"

namespace rift {
namespace {
// Alpha 0 keeps the overlay invisible until the first hit; later steps change only the alpha and
// leave this tint alone.
constexpr Color kFlashColour{1.f, 0.35f, 0.3f, 0.f};
constexpr Color kHitboxColour{1.f, 1.f, 1.f, 0.9f};
}  // namespace

void PlayerHitFeedback::Start() {
  MakeFlashOverlay();
  if (PlayerSettings::Current().showHitbox) MakeHitboxOverlay();
  if (auto* ship = gameObject()->GetComponent<Player>()) hitToken_ = ship->onHitByEnemy.Add([this] { OnHit(); });
}

void PlayerHitFeedback::OnDestroy() { hitToken_.UnRegister(); }

void PlayerHitFeedback::MakeFlashOverlay() {
  const auto* shipSprite = gameObject()->GetComponent<SpriteRenderer>();
  GameObject* overlay = world().CreateGameObject("HitFlash", transform());
  auto* flash = overlay->AddComponent<SpriteRenderer>(kFlashSprite);
  flash->color(kFlashColour);
  if (shipSprite) {
    flash->size(shipSprite->size());
    flash->sortingOrder(shipSprite->sortingOrder() + 1);
  }
  flash_ = flash;
}

void PlayerHitFeedback::MakeHitboxOverlay() {
  // What enemy bullets really hit is the collider, smaller than the drawn
  // ship; drawn above it, the player can thread gaps with confidence.
  const auto* collider = gameObject()->GetComponent<Collider2D>();
  if (!collider) return;
  const ColliderDesc& shape = collider->desc();
  GameObject* overlay = world().CreateGameObject("Hitbox", transform());
  overlay->transform()->localPosition(shape.offset);
  auto* mark = overlay->AddComponent<SpriteRenderer>(kHitboxSprite);
  // A circle is described by its radius, so the mark takes the diameter both ways: radius 0.3
  // gives 0.6 by 0.6.
  mark->size(shape.shape == ColliderShape::Circle ? Vector2{shape.radius * 2.f, shape.radius * 2.f} : shape.size);
  mark->color(kHitboxColour);
  // The flash sits one above the ship, so two above keeps the hitbox visible during a flash.
  if (const auto* shipSprite = gameObject()->GetComponent<SpriteRenderer>()) mark->sortingOrder(shipSprite->sortingOrder() + 2);
}

// A stored strength of 0.5 gives a peak of 0.4; one of 3 is clamped to 1 and gives 0.8.
float PlayerHitFeedback::FlashPeak() { return kFlashAlpha * std::clamp(PlayerSettings::Current().flashStrength, 0.f, 1.f); }

void PlayerHitFeedback::OnHit() {
  HitPulse();
  // A hit during a fade restarts the full time instead of adding to it.
  flashLeft_ = kFlashSeconds;
  if (SpriteRenderer* flash = flash_.get()) flash->alpha(FlashPeak());
  const PlayerSettings& settings = PlayerSettings::Current();
  const float shake = settings.screenShake ? std::clamp(settings.shakeStrength, 0.f, 1.f) : 0.f;
  if (shake > 0.f)
    if (PlayerCamera* camera = PlayerCamera::OfMainCamera()) camera->Shake(kShakeAmplitude * shake, kShakeSeconds);
}

float PlayerHitFeedback::flashAlpha() const {
  const SpriteRenderer* flash = flash_.get();
  return flash ? flash->alpha() : 0.f;
}

void PlayerHitFeedback::Update() {
  if (flashLeft_ <= 0.f) return;
  flashLeft_ -= Time::deltaTime();
  // Fades linearly: at full strength with 0.09 of 0.18 s left, the alpha is 0.8 * 0.5 = 0.4. The
  // step that passes zero writes exactly 0, because later frames return early and would leave a
  // remainder on screen.
  const float alpha = flashLeft_ > 0.f ? FlashPeak() * (flashLeft_ / kFlashSeconds) : 0.f;
  if (SpriteRenderer* flash = flash_.get()) flash->alpha(alpha);
}

}  // namespace rift
