#pragma once
// The play screen's overlay (HUD): bars and numbers for the ship's hit points
// and energy, the boss's bar, the three weapon slots (icon, name, cool-down,
// the special weapon's charge), the run's gold, elapsed time and level
// progress, the pause button, the first-play guide, and the hidden toggle of
// the debug console. It also owns the on-screen controls the ship reads on a
// touch screen: the move stick and the three fire buttons.
//
// The HUD only displays and forwards: every rule lives in what it listens to
// (the run model, the level manager, the ship).
//
// On a touch screen the stick and the fire buttons are live. With the
// keyboard and mouse there is no stick (one mouse cannot hold it and aim),
// and the three buttons stay as slot displays that let clicks through to the
// arena, each marked with its key.
//
// Pinyin: 新手引导 (xinshou yindao) is the new player's guide; jindu is progress.
#include <memory>
#include <string>
#include <vector>

#include "combat/player_touch_controls.h"
#include "frame/cv_controller.h"
#include "frame/runtime_data_model.h"
#include "platform/event.h"
#include "platform/object.h"

namespace rift {

class Button;
class FireBtn;
class GameObject;
class Image;
class LocalizedText;
class ResourceLoader;
class Slider;
class Text;
class VirtualJoystick;
class World;

class GamingPanel : public CVcontroller, public PlayerTouchControls {
 public:
  // Taps on the elapsed time that open the debug console, and the seconds
  // they must fall within: far from anything a player does by chance.
  static constexpr int kConsoleTaps = 5;
  static constexpr float kConsoleTapSeconds = 3.f;
  // The slot displays' size with the keyboard and mouse, against the touch buttons.
  static constexpr float kDesktopSlotScale = 0.8f;

  // The HUD of the loaded play scene, from creation on.
  static inline Handle<GamingPanel> Instance;

  GamingPanel();
  ~GamingPanel() override;

  // ---- widgets, set when the panel is built ----
  Handle<Image> HP;                 // hit-point bar (fill)
  Handle<Text> hptext;
  Handle<Image> EP;                 // energy bar (fill)
  Handle<Text> eptext;
  Handle<Image> bossHP;             // the boss's bar; its parent is the whole bar
  Handle<Text> bosshptext;
  Handle<Image> mainWp, mainWpCD;   // main slot: icon, cool-down fill
  Handle<LocalizedText> mainWName;
  Handle<Image> finalWp, finalwpCD; // special slot: icon, missing-charge fill
  Handle<Text> charge;              // special charge, a whole percentage
  Handle<LocalizedText> finWName;
  Handle<Image> wormholeWp, wormholeCD;  // wormhole slot: icon, cool-down fill
  Handle<LocalizedText> wormWName;
  Handle<Text> wormWCdremain;       // seconds of cool-down left
  Handle<FireBtn> JoyMain, JoyFinal, JoyWW;
  Handle<VirtualJoystick> JoyMove;
  Handle<Text> GoldNum;
  Handle<Button> pause;
  Handle<Slider> jindu;             // level progress
  Handle<Text> timeText;            // seconds since the run started
  Handle<Text> levelText;           // the level's number
  Handle<GameObject> 新手引导;       // the first-play guide
  // The debug console's object, when the scene has one: the toggle shows or
  // hides it. Assign it only in runs that may open the console.
  Handle<GameObject> Console;
  // When set, the console toggles on the next frame (the hidden taps set it).
  bool isOpenConsole = false;

  // Parts of the layout that follow the control scheme: shown only with the
  // touch controls (the stick, the guide's touch lines), or only with the
  // keyboard and mouse (the slots' key marks, the guide's desktop lines).
  std::vector<Handle<GameObject>> touchParts;
  std::vector<Handle<GameObject>> desktopParts;
  Handle<GameObject> fireCluster;   // the three buttons
  Handle<GameObject> pauseIcon, resumeIcon, pausedNote;  // the pause button's faces

  // ---- values kept from the run model ----
  float maxHP = 0.f, maxEP = 0.f, mainCDmax = 0.f, wormCDmax = 0.f, bossMaxHpValue = 0.f;
  int hpvalue = 0;
  float epvalue = 0.f;

  // ---- events for the screens around the HUD ----
  // Raised after the pause button paused the level. The pause screen
  // listens here (or sits in the level manager's pausePanel, which
  // LevelMgr::PauseGame shows).
  Event<> onPauseClicked;
  // Raised each time the debug toggle fires (the back-quote key, or the
  // hidden taps on the elapsed time), after `Console`, if any, was flipped.
  // A console that is not allowed in this run simply does not listen.
  Event<> onDebugToggle;

  // Hides the first-play guide and lets time run again (its close button).
  void CloseXinshou();
  // Asks the level manager to pause (the pause button). Without a pause
  // screen in the scene, a second press resumes, so a run is never frozen.
  void Pause();
  // The hidden console taps: every tap on the elapsed time counts.
  void CountConsoleTap();

  // PlayerTouchControls
  Vector2 MoveStickValue() const override;
  FireButtonSignals* FireButton(PlayerWeaponType slot) override;

  // How long the energy bar shows a refused shot; refusals closer together
  // than this (a held trigger on an empty bar) sound once.
  static constexpr float kRefusedMarkSeconds = 0.45f;
  // Whether the guide is up (time frozen until it is closed).
  bool isGuideShown() const;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void BindRunModel(RuntimeDataModel& model);
  void ShowWeapon(const RuntimeDataModel::WeaponRow& row);
  void ShowBoss(int hp);
  void ShowGuideOnFirstPlay();
  void ApplyControlScheme();
  void ShowMainWeaponAffordable();
  // Marks the energy bar: dimmed while recovery is paused after a drop, a
  // red edge (and a short sound) when the main weapon was refused for
  // energy.
  void ShowEnergyMarks();
  void ToggleConsole();
  void ShowPauseFace();

  std::unique_ptr<ResourceLoader> loader_;
  std::shared_ptr<RuntimeDataModel> model_;
  std::vector<EventToken> tokens_;
  float mainEnergyCost_ = 0.f;
  float refusalSeen_ = -1.f;  // the ship's latest refused shot the HUD has seen
  bool energyEdgeRead_ = false;
  Color energyEdge_;          // the energy bar's own edge, put back after a refusal
  float energyEdgeWidth_ = 0.f;
  bool pausedByButton_ = false;
  std::vector<float> tapTimes_;  // unscaled times of the latest console taps
  bool started_ = false;
};

// Builds the HUD in the current world (ui/gaming_panel_layout.cpp).
GamingPanel* AddGamingPanel(World& world);

}  // namespace rift
