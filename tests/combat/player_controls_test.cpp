// Flying the ship: which controls a device gets, speed, the arena's edge,
// the touch stick's dead zone and the fire buttons.
#include "characters/arena.h"
#include "combat/enemy_base.h"
#include "frame/game_boot.h"
#include "frame/tables/game_tables.h"
#include "levels/level_mgr.h"
#include "platform/render/camera.h"
#include "platform/settings/input_bindings.h"
#include "player_fixture.h"

namespace rift::testing::ship {
namespace {

// Follows the player's input from device events to the ship's movement, heading and shots. The
// first tests need no world: they push events into an InputState, call BeginFrame and ask the read
// functions what fires or moves. The later ones start a run and let frames carry key, mouse or
// touch input to the ship, then look at its transform and at the bullets born at that moment.
// Touch settings and the stub HUD are set up before StartRun, because the ship has its control
// scheme by the time that returns.
TEST(ControlSchemeTest, TheDeviceDecidesUnlessThePlayerForcesAScheme) {
  struct Case {
    ControlPreference preference;
    bool touchScreen;
    ControlScheme expected;
  };
  // Auto follows the device in both directions, while a forced scheme is paired with the device
  // that would have chosen the other one.
  const Case cases[] = {
      {ControlPreference::Auto, false, ControlScheme::Desktop},  {ControlPreference::Auto, true, ControlScheme::Touch},
      {ControlPreference::Touch, false, ControlScheme::Touch},   {ControlPreference::Desktop, true, ControlScheme::Desktop},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseControlScheme(c.preference, c.touchScreen), c.expected)
        << "preference " << static_cast<int>(c.preference) << ", touch screen " << c.touchScreen;
}

TEST(DesktopFireTest, MouseButtonsAndSpaceFireTheirSlotsButNotThroughTheHud) {
  InputState input;
  input.Push(MouseEvent(InputEventType::MouseDown, 0));
  input.Push(MouseEvent(InputEventType::MouseDown, 1));
  input.Push(KeyEvent(InputEventType::KeyDown, KeyCode::Space));
  // Pushed events count from the next BeginFrame on, so every read comes after one.
  input.BeginFrame();
  DesktopFire fire = ReadDesktopFire(input, false, false);
  EXPECT_TRUE(fire.main && fire.special && fire.wormhole);
  // The same presses are read again with both blocking flags set, so only the flags can account
  // for the difference.
  fire = ReadDesktopFire(input, true, true);
  EXPECT_FALSE(fire.main || fire.special || fire.wormhole) << "the HUD and a text field keep their input";

  input.BeginFrame();  // still held, no longer pressed this frame
  fire = ReadDesktopFire(input, false, false);
  EXPECT_TRUE(fire.main) << "holding the left button keeps the main weapon firing";
  EXPECT_FALSE(fire.special || fire.wormhole) << "the other slots fire once per press";
}

TEST(DesktopFireTest, BoundKeysFireAndACompanionGivesWayToThePlayersChoice) {
  InputBindings bindings(ShipBindingDefaults());
  bindings.SetKey(ship_action::kFireMain, KeyCode::J);
  bindings.SetKey(ship_action::kFireWormhole, KeyCode::K);
  // Setting a key replaces the whole default for that action, so W goes, while the down arrow
  // belongs to another action and is untouched.
  bindings.SetKey(ship_action::kMoveUp, KeyCode::UpArrow);  // the down arrow stays with "down"
  InputState input;
  // W and the down arrow are held together: if W still meant up, the move read below could not be
  // a clean (0, -1).
  for (KeyCode k : {KeyCode::J, KeyCode::Space, KeyCode::K, KeyCode::W, KeyCode::DownArrow})
    input.Push(KeyEvent(InputEventType::KeyDown, k));
  input.BeginFrame();
  const DesktopFire fire = ReadDesktopFire(input, false, false, bindings);
  EXPECT_TRUE(fire.main);
  EXPECT_TRUE(fire.wormhole) << "K now fires the wormhole slot";
  EXPECT_EQ(ReadDesktopMove(input, bindings), Vector2(0.f, -1.f)) << "W no longer moves up";

  // Space was down above as well, but K alone explains the wormhole shot there. A state with
  // nothing but Space shows that the old key is really gone.
  InputState spaceOnly;
  spaceOnly.Push(KeyEvent(InputEventType::KeyDown, KeyCode::Space));
  spaceOnly.BeginFrame();
  EXPECT_FALSE(ReadDesktopFire(spaceOnly, false, false, bindings).wormhole) << "Space was let go";
}

TEST(PadFireTest, ABoundButtonReplacesTheDefaultAndItsCompanions) {
  InputBindings bindings(ShipBindingDefaults());
  // Each call starts from an empty input state, so no button stays held from an earlier check. The
  // pad is connected before its button goes down. The bindings are captured by reference, so later
  // calls see the rebinding.
  auto fireOf = [&](PadButton b) {
    InputState input;
    InputEvent e{};
    e.pointerId = 1;
    e.type = InputEventType::PadConnected;
    input.Push(e);
    e.type = InputEventType::PadButtonDown;
    e.padButton = b;
    input.Push(e);
    input.BeginFrame();
    return ReadPadFire(input, bindings);
  };
  EXPECT_TRUE(fireOf(PadButton::A).main) << "A fires beside the right trigger by default";
  EXPECT_TRUE(fireOf(PadButton::Y).wormhole);
  bindings.SetPad(ship_action::kFireMain, PadButton::B);
  // One button serves one action: giving Y to pause takes it from the wormhole slot, which keeps
  // its other buttons.
  bindings.SetPad(ship_action::kPause, PadButton::Y);  // Y leaves the wormhole slot
  EXPECT_TRUE(fireOf(PadButton::B).main);
  EXPECT_FALSE(fireOf(PadButton::RightTrigger).main);
  EXPECT_FALSE(fireOf(PadButton::A).main) << "a rebound action drops its companions";
  EXPECT_FALSE(fireOf(PadButton::Y).wormhole);
  EXPECT_TRUE(fireOf(PadButton::LeftShoulder).wormhole) << "the wormhole slot keeps its default and the rest";
}

class PlayerControlsTest : public ShipTest {};

TEST_F(PlayerControlsTest, TheShipObeysAReboundMoveKey) {
  InputBindings bindings(ShipBindingDefaults());
  InputBindings::Activate(&bindings);
  // The rebind comes after Activate, so the ship has to obey changes made to the set already in
  // use.
  bindings.SetKey(ship_action::kMoveRight, KeyCode::L);
  StartRun();
  Press(KeyCode::D);
  Play(0.5f);
  EXPECT_NEAR(ship->transform()->position().x, 0.f, 1e-5f) << "D was given up";
  Release(KeyCode::D);
  Press(KeyCode::L);
  Play(0.5f);
  // Half a second at full speed, less a tenth of slack: at speed 2 the ship must have passed x =
  // 0.9.
  EXPECT_GT(ship->transform()->position().x, 0.5f * ship->Speed() * 0.9f);
  // The active set is a local of this test and must be withdrawn before it goes out of scope. The
  // checks above are EXPECTs, so a failing one still reaches this line.
  InputBindings::Activate(nullptr);
}

TEST_F(PlayerControlsTest, MovingDiagonallyIsNoFasterThanAlongOneAxis) {
  StartRun();
  Press(KeyCode::D);
  Play(1.f);
  // The ship starts at the origin, so its distance from there is the way it covered in one second.
  const float straight = ship->transform()->position().magnitude();
  EXPECT_NEAR(straight, ship->Speed(), 0.05f);

  ship->transform()->position(Vector2::zero());
  // D is still down from the first leg, so W makes the movement diagonal. At speed 2 both
  // coordinates end near 1.41 and the length stays 2, where unscaled axes would give about 2.83.
  Press(KeyCode::W);
  Play(1.f);
  const Vector2 diagonal = ship->transform()->position();
  EXPECT_NEAR(diagonal.magnitude(), straight, 1e-4f);
  EXPECT_NEAR(diagonal.x, diagonal.y, 1e-5f);
}

TEST_F(PlayerControlsTest, TheArenaEdgeStopsTheShipButLetsItSlideAlong) {
  StartRun();
  // The limit applies to the ship's position itself, not to the rim of its sprite or collider.
  const float h = kArenaHalfSize;
  struct Case {
    Vector2 start;
    KeyCode across, along;
    Vector2 end;  // NaN-free: the along coordinate is checked as moved
  };
  // Diagonal input leaves each axis the speed divided by the root of 2, about 1.41 units at speed
  // 2. That is far more than the 0.1 between start and edge, so the ship meets the edge early and
  // slides for the rest of the second.
  const float slide = ship->Speed() / std::sqrt(2.f);  // one second, diagonal input
  const Case cases[] = {
      {{h - 0.1f, 0.f}, KeyCode::D, KeyCode::W, {h, slide}},
      {{-h + 0.1f, 0.f}, KeyCode::A, KeyCode::S, {-h, -slide}},
      {{0.f, h - 0.1f}, KeyCode::W, KeyCode::A, {-slide, h}},
      {{0.f, -h + 0.1f}, KeyCode::S, KeyCode::D, {slide, -h}},
  };
  for (const Case& c : cases) {
    ship->transform()->position(c.start);
    Press(c.across);
    Press(c.along);
    Play(1.f);
    Release(c.across);
    Release(c.along);
    // The releases are only queued until a frame takes them in. Without this one the keys would
    // still be down when the next case places the ship.
    Frames(1);
    const Vector2 p = ship->transform()->position();
    EXPECT_NEAR(p.x, c.end.x, 0.05f) << "from " << c.start.x << ", " << c.start.y;
    EXPECT_NEAR(p.y, c.end.y, 0.05f) << "from " << c.start.x << ", " << c.start.y;
  }
}

TEST_F(PlayerControlsTest, ATouchStickInsideTheDeadZoneDoesNotMoveTheShipButIsNotStandingStill) {
  PlayerSettings::Current().controls = ControlPreference::Touch;
  auto* hud = Make("HUD")->AddComponent<StubTouchControls>();
  M().PlayerNotMoveEPDownValue.Value(0.2f);
  StartRun();
  ASSERT_EQ(ship->controlScheme, ControlScheme::Touch);

  // The dead zone ends somewhere between this deflection and the 0.5 used further down. Four
  // seconds is longer than the three that earn the bonus, so only the resting thumb can be holding
  // it back.
  hud->stick = {0.25f, 0.f};
  Play(4.f);
  EXPECT_EQ(ship->transform()->position(), Vector2::zero());
  EXPECT_EQ(ship->PlayerEpDownPercent(), 0.f) << "a resting thumb still counts as moving";

  hud->stick = {};
  Play(3.2f);
  EXPECT_FLOAT_EQ(ship->PlayerEpDownPercent(), 0.2f) << "3 s without input: cheaper shots";

  hud->stick = {0.5f, 0.f};
  Play(0.5f);
  EXPECT_GT(ship->transform()->position().x, 0.f);
  EXPECT_EQ(ship->PlayerEpDownPercent(), 0.f) << "moving again ends the bonus";
}

TEST_F(PlayerControlsTest, FireButtonsTurnTheShipOnADragAndTapsNeedALevelManager) {
  PlayerSettings::Current().controls = ControlPreference::Touch;
  auto* hud = Make("HUD")->AddComponent<StubTouchControls>();
  WeaponConfigFile table;
  // The row's cool-down is 0.5 s and its type is 持久炮, the weapon equipped below.
  table.allWeaponCfgs.push_back(Row(PlayerWeaponType::主武器, 1));
  StartRun(&table);
  ship->EquipWeapon(WeaponType::持久炮);

  // Angles run counter-clockwise from straight up: left is 90, down is 180 and right is 270.
  // Dragging only turns the ship; the shot waits for the release.
  hud->main.onDragEvent.Raise(Vector2{1.f, 0.f});
  EXPECT_NEAR(ship->transform()->eulerZ(), 270.f, 1e-3f) << "dragging to the right turns the nose right";
  EXPECT_TRUE(JustFired(PlayerWeaponType::主武器).empty());

  hud->main.onDragFire.Raise(Vector2{0.f, -1.f});
  EXPECT_NEAR(ship->transform()->eulerZ(), 180.f, 1e-3f);
  ASSERT_EQ(JustFired(PlayerWeaponType::主武器).size(), 1u) << "a release after a drag fires";

  // One second outlasts the row's 0.5 s cool-down, so the missing shot below is not down to the
  // weapon still cooling.
  Play(1.f);  // cool-down over
  hud->main.onClickFire.Raise();
  EXPECT_TRUE(JustFired(PlayerWeaponType::主武器).empty()) << "without a level manager a tap does nothing";
}

TEST_F(PlayerControlsTest, OnTheDesktopTheShipTurnsTowardTheMouse) {
  GameObject* view = Make("Main Camera");
  view->AddComponent<Camera>();
  StartRun();
  InputEvent move{};
  move.type = InputEventType::MouseMove;
  // The ship sits at the middle of the view, so a point 100 pixels to the left of the screen's
  // centre lies due left of it, at 90 degrees.
  move.position = world.screenSize() * 0.5f + Vector2{-100.f, 0.f};  // left of the ship
  world.input().Push(move);
  Play(0.1f);
  EXPECT_NEAR(ship->transform()->eulerZ(), 90.f, 1e-3f);
  EXPECT_EQ(ship->angleToMouse, 0.f) << "already facing it";
}

TEST_F(PlayerControlsTest, ATapAimsAtTheNearestEnemyWithinTenUnitsElseFiresStraightAhead) {
  PlayerSettings::Current().controls = ControlPreference::Touch;
  auto* hud = Make("HUD")->AddComponent<StubTouchControls>();
  // With a level manager in the scene a tap fires, and its list of enemies supplies the targets.
  auto* levels = Make("LevelMgr")->AddComponent<LevelMgr>(BootTables()->LevelConfigInfos);
  WeaponConfigFile table;
  table.allWeaponCfgs.push_back(Row(PlayerWeaponType::主武器, 1));
  StartRun(&table);
  ship->EquipWeapon(WeaponType::持久炮);
  auto enemyAt = [&](Vector2 at) {
    GameObject* go = Make("enemy");
    go->tag("enemy");
    go->transform()->position(at);
    auto* enemy = go->AddComponent<EnemyBase>();
    enemy->isCantAtk = true;
    // Enemies made by hand have to be reported to the manager, as no level spawns them here.
    levels->Created(enemy);
    return go;
  };

  GameObject* far = enemyAt({12.f, 0.f});
  hud->main.onClickFire.Raise();
  EXPECT_EQ(ship->transform()->eulerZ(), 0.f) << "nothing within 10 units: no turn";
  EXPECT_EQ(JustFired(PlayerWeaponType::主武器).size(), 1u);

  // Waits out the 0.5 s cool-down of the first shot.
  Play(0.6f);
  // Both enemies are now in range, 6 units to the left and 8 below. Picking the farther one would
  // turn the ship to 180 instead of 90.
  far->transform()->position({-6.f, 0.f});
  enemyAt({0.f, -8.f});
  hud->main.onClickFire.Raise();
  EXPECT_NEAR(ship->transform()->eulerZ(), 90.f, 1e-3f) << "the nearer of the two";
  EXPECT_EQ(JustFired(PlayerWeaponType::主武器).size(), 1u);
}

}  // namespace
}  // namespace rift::testing::ship
