#pragma once
// How input becomes the ship's motion, heading and fire. These are plain
// functions of the input, so the rules can be checked without a ship; the
// ship (player.h) calls them every physics step and every frame.
#include "combat/player_settings.h"
#include "platform/math.h"

#include <vector>

namespace rift {

class InputState;
class InputBindings;
struct BindingDefault;

// The actions the player may rebind, by the names the bindings store them
// under, and their defaults: WASD and Space with P to pause; on a pad the
// right trigger, left trigger and right shoulder fire, Start pauses, and the
// left stick moves (the move actions have no pad button until one is bound).
namespace ship_action {
inline constexpr const char* kMoveUp = "move_up";
inline constexpr const char* kMoveDown = "move_down";
inline constexpr const char* kMoveLeft = "move_left";
inline constexpr const char* kMoveRight = "move_right";
inline constexpr const char* kFireMain = "fire_main";
inline constexpr const char* kFireSpecial = "fire_special";
inline constexpr const char* kFireWormhole = "fire_wormhole";
inline constexpr const char* kPause = "pause";
}  // namespace ship_action
std::vector<BindingDefault> ShipBindingDefaults();
// The running program's bindings, or the defaults when none are installed.
const InputBindings& ShipBindings();

enum class ControlScheme { Touch, Desktop };

// The desktop scheme when there is no touch screen, the touch scheme when
// there is one, unless the player forced either. (One mouse cannot hold the
// on-screen stick and press a fire button at once, so a desktop never gets
// the touch scheme by default.)
ControlScheme ChooseControlScheme(ControlPreference preference, bool hasTouchScreen);
// Whether this program plays by touch (a phone, a browser on a touch device,
// --touch): screens then leave out what a phone cannot use (quitting,
// keyboard hints, key rebinding).
bool TouchControlsInForce(const InputState& input);

// On a touch screen the stick must be pushed beyond this length to move the
// ship, so a resting thumb does not make it drift.
inline constexpr float kTouchMoveThreshold = 0.3f;

// The ship's displacement for one physics step, in world units. The input is
// normalised in both schemes, so moving diagonally is no faster than moving
// along one axis; only the touch scheme has a dead zone.
Vector2 ShipMoveStep(ControlScheme scheme, Vector2 moveInput, float speed, float dt);

// Desktop movement input: the four bound move keys; the arrows move too
// while the matching action keeps its default key and nothing else took the
// arrow.
Vector2 ReadDesktopMove(const InputState& input);
Vector2 ReadDesktopMove(const InputState& input, const InputBindings& bindings);

// Which weapon slots the desktop controls fire this frame: holding the left
// button keeps the main weapon firing whenever it is ready; the right button
// and Space fire the special and wormhole slots once per press. The mouse
// buttons are left to the HUD while the pointer is over it, and the keys to
// a text field that has the keyboard.
struct DesktopFire {
  bool main = false;
  bool special = false;
  bool wormhole = false;
};
// The bound fire keys fire like the mouse buttons: the main one held, the
// others once per press.
DesktopFire ReadDesktopFire(const InputState& input, bool mouseOverUi, bool keyboardTaken);
DesktopFire ReadDesktopFire(const InputState& input, bool mouseOverUi, bool keyboardTaken,
                            const InputBindings& bindings);

// Gamepad controls, whatever the scheme, while the pad is what the player
// touched last: the left stick moves the ship, slower for a slight push; the
// right stick turns it (resting, it keeps its heading); the right trigger or
// A held fires the main weapon; the left trigger or X fires the special
// weapon, and either shoulder or Y the wormhole weapon, once per press. The
// bound buttons replace the triggers and right shoulder; the companion
// buttons (A, X, left shoulder, Y) stay while the action keeps its default
// and no action took them. A bound move button held moves the ship too.
Vector2 ShipPadMoveStep(Vector2 stick, float speed, float dt);
DesktopFire ReadPadFire(const InputState& input);
DesktopFire ReadPadFire(const InputState& input, const InputBindings& bindings);
Vector2 ReadPadMoveButtons(const InputState& input, const InputBindings& bindings);
// The bound pause key or pad button was pressed this frame.
bool PausePressed(const InputState& input);

// The signed turn in degrees (counter-clockwise positive) that makes `up`
// point from `position` toward `target`; 0 when the target is on the spot.
float TurnToward(Vector2 position, Vector2 up, Vector2 target);

}  // namespace rift
