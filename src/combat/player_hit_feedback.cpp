#include "combat/player_hit_feedback.h"

#include "combat/player.h"
#include "combat/player_camera.h"
#include "combat/player_settings.h"
#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "platform/world.h"

namespace rift {
namespace {
constexpr Color kFlashColour{1.f, 0.35f, 0.3f, 0.f};
}  // namespace

void PlayerHitFeedback::Start() {
  MakeFlashOverlay();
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

void PlayerHitFeedback::OnHit() {
  flashLeft_ = kFlashSeconds;
  if (SpriteRenderer* flash = flash_.get()) flash->alpha(kFlashAlpha);
  if (PlayerSettings::Current().screenShake)
    if (PlayerCamera* camera = PlayerCamera::OfMainCamera()) camera->Shake(kShakeAmplitude, kShakeSeconds);
}

float PlayerHitFeedback::flashAlpha() const {
  const SpriteRenderer* flash = flash_.get();
  return flash ? flash->alpha() : 0.f;
}

void PlayerHitFeedback::Update() {
  if (flashLeft_ <= 0.f) return;
  flashLeft_ -= Time::deltaTime();
  const float alpha = flashLeft_ > 0.f ? kFlashAlpha * (flashLeft_ / kFlashSeconds) : 0.f;
  if (SpriteRenderer* flash = flash_.get()) flash->alpha(alpha);
}

}  // namespace rift
