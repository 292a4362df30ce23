#pragma once
// What the player sees when the ship is hit: the ship flashes red for a
// moment and the view gives a short shake, each as strong as the player's
// comfort settings say (PlayerSettings). It also draws the ship's true
// hitbox when the player asked for it. Sits on the ship's object and listens to the ship's
// onHitByEnemy.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"

namespace rift {

class SpriteRenderer;

class PlayerHitFeedback : public Component {
 public:
  static constexpr float kFlashSeconds = 0.18f;
  static constexpr float kFlashAlpha = 0.8f;
  static constexpr float kShakeAmplitude = 0.18f;  // world units
  static constexpr float kShakeSeconds = 0.25f;
  // A white silhouette of the ship, tinted and faded over it.
  static constexpr const char* kFlashSprite = "ship_flash";
  static constexpr const char* kHitboxSprite = "hitbox";

  void OnHit();
  // The flash overlay's current opacity (0 when idle).
  float flashAlpha() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void MakeFlashOverlay();
  void MakeHitboxOverlay();
  static float FlashPeak();

  Handle<SpriteRenderer> flash_;
  float flashLeft_ = 0.f;
  EventToken hitToken_;
};

}  // namespace rift
