// The ship's controls: reading the chosen scheme, moving inside the arena,
// turning toward the mouse, a drag or the right stick, and tap-to-aim.
#include <utility>

#include "characters/arena.h"
#include "characters/enemy_roster.h"
#include "combat/player.h"
#include "combat/player_touch_controls.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"

namespace rift {
namespace {
constexpr PlayerWeaponType kSlots[] = {PlayerWeaponType::主武器, PlayerWeaponType::特殊武器,
                                       PlayerWeaponType::虫洞武器};
}  // namespace

// Subscribes each slot's button: a tap aims at a near enemy and fires, a drag turns the ship, and
// its release turns and fires. The lambdas capture this, so their tokens are kept in tokens_.
void Player::HookFireButtons() {
  auto* controls = world().FindObjectOfType<PlayerTouchControls>();
  if (!controls) return;  // no HUD: the slots still fire through TouchInput
  touchControls_ = controls;
  // FixedUpdate tests this owner along with the interface pointer before it reads the stick; if
  // the cast gives null, the stick counts as resting.
  touchControlsOwner_ = dynamic_cast<Component*>(controls);
  for (PlayerWeaponType slot : kSlots) {
    FireButtonSignals* button = controls->FireButton(slot);
    if (!button) continue;
    tokens_.push_back(button->onClickFire.Add([this, slot] { FindClosedEnemyAndFire(slot); }));
    tokens_.push_back(button->onDragFire.Add([this, slot](Vector2 v) {
      // Turn first: the shot leaves along the ship's heading at the moment of firing.
      RotToV2(v);
      UsePlayerWeaponType(slot);
    }));
    tokens_.push_back(button->onDragEvent.Add([this](Vector2 v) { RotToV2(v); }));
  }
}

void Player::Update() {
  if (!isDead) NotHurtUpdate(Time::deltaTime());
  // A pad in use takes precedence over the desktop controls. With the touch scheme and no pad
  // nothing is polled here, as the button events fire the slots.
  if (world().input().padInUse()) FireFromPad();
  else if (controlScheme == ControlScheme::Desktop) FireFromDesktop();
}

void Player::FireFromPad() {
  if (Time::timeScale() <= 0.f) return;
  const DesktopFire fire = ReadPadFire(world().input());
  if (fire.main) TouchInput(PlayerWeaponType::主武器);
  if (fire.special) TouchInput(PlayerWeaponType::特殊武器);
  if (fire.wormhole) TouchInput(PlayerWeaponType::虫洞武器);
}

void Player::FireFromDesktop() {
  // A paused game takes no shots, even from the keyboard.
  if (Time::timeScale() <= 0.f) return;
  const UiSystem* ui = world().GetModule<UiSystem>();
  const bool mouseOverUi = ui && ui->IsPointerOverUi(kMousePointer);
  const bool keyboardTaken = ui && ui->selected();
  DesktopFire fire = ReadDesktopFire(world().input(), mouseOverUi, keyboardTaken);
  // fireMain is read without being cleared, so it keeps firing for as long as it is set.
  fire.main = fire.main || intent_.fireMain;
  // Reading the request clears it, so one request gives one attempt. When the key already asks for
  // the shot, || skips the exchange and the request waits for a later frame. The pause check above
  // likewise leaves requests untouched.
  fire.special = fire.special || std::exchange(intent_.fireSpecial, false);
  fire.wormhole = fire.wormhole || std::exchange(intent_.fireWormhole, false);
  if (fire.main) TouchInput(PlayerWeaponType::主武器);
  if (fire.special) TouchInput(PlayerWeaponType::特殊武器);
  if (fire.wormhole) TouchInput(PlayerWeaponType::虫洞武器);
}

void Player::FixedUpdate() {
  // Returning here also skips NoMoveUpdate, so this step neither grants nor ends the stand-still
  // buff while the ship cannot move.
  if (isDead || !isCanMove) return;
  angleToMouse = 0.f;
  padDriving_ = world().input().padInUse();
  if (padDriving_) {
    // A pad plugged in mid-run takes over from the keyboard or the stick.
    moveVector3 = world().input().leftStick();
    // A move bound to pad buttons drives while the stick rests.
    if (moveVector3.sqrMagnitude() <= 0.f) moveVector3 = ReadPadMoveButtons(world().input(), ShipBindings());
    const Vector2 aim = world().input().rightStick();
    if (aim.sqrMagnitude() > 0.f) RotToV2(aim);
  } else if (controlScheme == ControlScheme::Touch) {
    // The stick only moves the ship; it turns through the fire buttons.
    moveVector3 = touchControlsOwner_ && touchControls_ ? touchControls_->MoveStickValue() : Vector2{};
  } else {
    moveVector3 = ReadDesktopMove(world().input()) + intent_.move;
    TurnTowardMouse();
  }
  MoveStep();
  // Gets the input, not the distance covered: pushing against the arena's edge still counts as
  // moving.
  NoMoveUpdate(moveVector3.x, moveVector3.y);
}

void Player::TurnTowardMouse() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vector2 mouse = camera->ScreenToWorldPoint(world().input().mousePosition());
  angleToMouse = TurnToward(transform()->position(), transform()->up(), mouse);
  Rot(angleToMouse);
}

void Player::MoveStep() {
  Transform* t = transform();
  const float dt = Time::fixedDeltaTime();
  // World space keeps the input's direction independent of where the ship points. padDriving_ was
  // set earlier in the same FixedUpdate and picks the matching step rule.
  t->Translate(padDriving_ ? ShipPadMoveStep(moveVector3, Speed(), dt) : ShipMoveStep(controlScheme, moveVector3, Speed(), dt),
               Space::World);
  // Clamping after the move lets the ship slip past the edge only within this call.
  t->position(ClampToArena(t->position()));
}

void Player::Rot(float angle) {
  if (angle == 0.f) return;
  transform()->Rotate(angle);
}

// Turns the whole way at once, by the signed angle from the current heading to v.
void Player::RotToV2(Vector2 v) { Rot(Vector2::SignedAngle(transform()->up(), v)); }

// Without a roster nothing is fired. With one, the slot is used even when no enemy lies within the
// angle and radius, and the shot then goes along the present heading.
void Player::FindClosedEnemyAndFire(PlayerWeaponType kind) {
  IEnemyRoster* levels = IEnemyRoster::Current();
  if (!levels) return;
  float toward = 0.f;
  if (levels->GetClosedEnemyInAngle(transform()->position(), transform()->up(), kAutoAimAngle, toward, kAutoAimRadius))
    Rot(toward);
  UsePlayerWeaponType(kind);
}

// Fires along the present heading, without the enemy search a tap gets.
void Player::TouchInput(PlayerWeaponType kind) { UsePlayerWeaponType(kind); }

}  // namespace rift
