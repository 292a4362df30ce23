#pragma once
// The debug console of the play scene: a developer's panel that gives gold,
// opens and rigs the in-level upgrade screen, equips a weapon by table id,
// applies an upgrade at once, kills or freezes the enemies, spawns a test
// enemy, pauses the level, makes the ship undying or its weapons free, and
// speeds the game clock up or down. A status label shows the toggles.
//
// It stays out of a player's way: hidden until opened through the HUD's
// hidden toggle (`Console::Toggle`), or with the back-quote key in runs
// started with --debug (`Console::keyEnabled`).
#include <functional>
#include <optional>
#include <string>

#include "frame/cv_controller.h"
#include "platform/event.h"
#include "platform/object.h"

namespace rift {

class Button;
class Dropdown;
class GameObject;
class InputField;
class Text;
class World;

struct UpgradeItem;

class Console : public CVcontroller {
 public:
  Handle<Button> btn_addgold, btn_openShop, btn_equipWeapon, btn_showUpgrade, btn_Upgrade, btn_killother, btn_debug,
      btn_pauseLevel, btn_undead_heal, btn_infin_mainw, btn_ifiniCharge_WW, btn_createEnemy, btn_stopAttack,
      btn_accTime, btn_slowTime;
  Handle<InputField> ipt_weapon, ipt_upgradeid;
  Handle<Dropdown> dd_diff, dd_weapon;
  Handle<Text> stateText;
  std::string levelupID;
  std::string weaponID;
  bool iscanatk = false;  // set while enemies may NOT attack

  // The actions that need no console.
  static void OpenShop();
  static void PauseLevel();
  static void KillAllEnemy();
  static void PlayUndead();
  static void InfiniMW();
  static void InfiniFWWW();

  void AddGold();
  void EquipWeapon();
  void ShowUpgrade();
  void Upgrade();
  void Debug();
  void CreateEnemy();
  void StopAttack();
  void AccTime();
  void SlowTime();
  // The six status lines.
  std::string StateLines() const;

  // Opening and closing from outside (the HUD's hidden toggle).
  static bool IsOpen();
  static void SetOpen(bool open);
  static void Toggle();
  // Whether the back-quote key toggles it (--debug).
  static inline bool keyEnabled = false;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void ShowState();
  void FillLists();
  // The skill upgrade whose id is typed, when the text is a whole number
  // and the play scene has an upgrade of that id; else null.
  UpgradeItem* KnownUpgrade() const;
  EventToken languageWatch_;
};

// Builds the console (hidden) with the key switch beside it.
Console* AddConsole(World& world);

// Whole numbers only: "12" is 12; "", "abc", "1.5" and "12x" are none.
std::optional<int> ParseWholeNumber(const std::string& text);

}  // namespace rift
