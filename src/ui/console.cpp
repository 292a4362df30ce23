/*
 * A panel of test actions: it gives gold and weapons, applies upgrades, spawns passive enemies,
 * changes the clock and switches the ship's undying and free-fire modes. AddConsole builds the
 * layout hidden and stores the widget handles; Start then connects the action buttons to their
 * methods, and each of those presses ends by redrawing the status lines. The static actions reach
 * the ship, the level manager and the world through global access points and do nothing when these
 * are absent. The panel's root sits in a file-level handle, so IsOpen and SetOpen need no Console
 * object.
 */
#include "ui/console.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "combat/enemy_base.h"
#include "combat/player.h"
#include "frame/config_center.h"
#include "frame/economy_commands.h"
#include "frame/enum_names.h"
#include "frame/weapon_kinds.h"
#include "levels/level_mgr.h"
#include "platform/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/localized_text.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_screen.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "progression/in_upgrade_btn.h"
#include "progression/in_upgrade_panel.h"
#include "progression/level_in_upgrade_system.h"
#include "ui/screen_kit.h"
#include "ui/gaming_panel.h"
#include "weapons/difficute.h"
#include "weapons/pool_mgr.h"

namespace rift {
namespace {

// Empty until AddConsole has run; until then IsOpen answers false and SetOpen does nothing.
Handle<GameObject> g_consoleRoot;

// Opens and closes the console with the back-quote key in --debug runs, on
// screens without the HUD; in a run the HUD's own toggle has the key.
class ConsoleKey : public Component {
 protected:
  void Update() override {
    if (!Console::keyEnabled || !Input::GetKeyDown(KeyCode::BackQuote)) return;
    // If both toggles answered the same press, the second would undo the first and the console
    // would seem dead.
    if (GamingPanel::Instance) return;
    // A back-quote typed into a text field is meant as text, so while a field is being edited the
    // key does not close the console either.
    if (UiSystem* ui = UiSystem::Of(world()); ui && ui->IsEditingText()) return;
    Console::Toggle();
  }
};

// A truth value in the player's language.
std::string TrueFalse(bool v) { return std::string(Localization::Instance().Translate(v ? "console.true" : "console.false")); }

// %g drops trailing zeros: 1.25 prints as "1.25" and 1.0 as "1".
std::string Decimal(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace

// The whole text must be one number that fits an int: "12" and "-3" pass, while "", "+5", " 7" and
// "12a" give nullopt, as does a number too large. from_chars skips no spaces and throws nothing,
// so the test on ptr is what catches trailing characters.
std::optional<int> ParseWholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// ---- class-level actions ----

void Console::OpenShop() {
  if (LevelMgr* levels = LevelMgr::Instance()) levels->EnterInUpPanel(true);
}

// Pausing means disabling the level manager, so this is a toggle, and StateLines reads the pause
// back from the same flag.
void Console::PauseLevel() {
  if (LevelMgr* levels = LevelMgr::Instance()) levels->enabled(!levels->enabled());
}

void Console::KillAllEnemy() {
  if (!World::HasCurrent()) return;
  for (EnemyBase* enemy : World::Current().FindObjectsOfType<EnemyBase>()) enemy->ForceDead();
}

void Console::PlayUndead() {
  // Only flips the flag; FixedUpdate does the refilling when the hit points run out.
  if (Player* ship = Player::instance.get()) ship->isUndead = !ship->isUndead;
}

void Console::InfiniMW() {
  if (Player* ship = Player::instance.get()) ship->PlayerEpDownPercent(ship->PlayerEpDownPercent() == 1.f ? 0.f : 1.f);
}

void Console::InfiniFWWW() {
  if (Player* ship = Player::instance.get()) ship->infinityWeaponMode = !ship->infinityWeaponMode;
}

// ---- opening ----

bool Console::IsOpen() {
  GameObject* root = g_consoleRoot.get();
  return root && root->activeSelf();
}

void Console::SetOpen(bool open) {
  if (GameObject* root = g_consoleRoot.get()) root->SetActive(open);
}

void Console::Toggle() { SetOpen(!IsOpen()); }

// ---- the buttons ----

void Console::AddGold() { SendCommand(AddGoldCmd(100)); }

// Uses the text the input field last reported. An empty or malformed id, no config or no ship ends
// the action without a message.
void Console::EquipWeapon() {
  const std::optional<int> id = ParseWholeNumber(weaponID);
  const ConfigCenter* config = ConfigCenter::Instance();
  Player* ship = Player::instance.get();
  if (!id || !config || !ship) return;
  ship->EquipWeapon(config->WeaponConfigFile.GetConfigById(*id));
}

// A non-null result promises that the item has a skillConfig and that the upgrade system exists;
// ShowUpgrade and Upgrade use these without checking again.
UpgradeItem* Console::KnownUpgrade() const {
  const std::optional<int> id = ParseWholeNumber(levelupID);
  LevelInUpgradeSystem* upgrades = LevelInUpgradeSystem::instance();
  if (!id || !upgrades) return nullptr;
  UpgradeItem* item = upgrades->GetUpgradeItemById(*id);
  return item && item->skillConfig ? item : nullptr;
}

void Console::ShowUpgrade() {
  LevelMgr* levels = LevelMgr::Instance();
  if (!levels) return;
  // The shop opens before the id is looked at, so an unknown id still opens it and leaves its
  // offers alone.
  OpenShop();
  UpgradeItem* item = KnownUpgrade();
  if (!item) return;
  Log::Info("刷新商店:" + item->skillConfig->升级描述);
  GameObject* panelObject = levels->InUpgradePanel.get();
  InUpgradePanel* panel = panelObject ? panelObject->GetComponent<InUpgradePanel>() : nullptr;
  // Puts the item in the first offer only; the others stay as they are.
  if (InUpgradeBtn* first = panel ? panel->Item(0) : nullptr) first->Init(item);
}

// Applies the item straight away, without opening the shop.
void Console::Upgrade() {
  UpgradeItem* item = KnownUpgrade();
  if (!item) return;
  Log::Info("直接升级:" + item->skillConfig->升级描述);
  LevelInUpgradeSystem::instance()->ApplyItem(*item);
}

// Four of these five calls are toggles, so a second press takes the pause, the undying ship and
// both free-fire modes back. A mode that was already on goes off: the modes are flipped, not set.
// The killing happens on every press.
void Console::Debug() {
  PauseLevel();
  KillAllEnemy();
  PlayUndead();
  InfiniMW();
  InfiniFWWW();
}

void Console::CreateEnemy() {
  PoolMgr* pools = PoolMgr::Instance();
  Dropdown* diff = dd_diff.get();
  Dropdown* weapon = dd_weapon.get();
  if (!pools || !diff || !weapon) return;
  // The chosen index is cast straight to the enumerator, which is why FillLists must list the
  // entries in the order of their values.
  GameObject* enemy = pools->GetEnemyByDiffWeapont(static_cast<Difficute>(diff->value()),
                                                    static_cast<WeaponType>(weapon->value()));
  if (!enemy) return;
  // The point is in the ship's own space, two units along its y axis, so it turns with the ship.
  // With no ship the enemy stays where the pool put it.
  if (Player* ship = Player::instance.get()) enemy->transform()->position(ship->transform()->TransformPoint({0.f, 2.f}));
  if (auto* e = enemy->GetComponent<EnemyBase>()) {
    e->InitWithPower(1.f);
    // Makes a target that neither dies nor fires. StopAttack writes isCantAtk on the enemies it
    // finds, so a later press can change it here as well.
    e->isUndead = true;
    e->isCantAtk = true;
  }
}

void Console::StopAttack() {
  // The console's own flag is flipped once and then copied to each enemy found, so they all end up
  // alike even if some, such as a spawned target, differed before.
  iscanatk = !iscanatk;
  for (EnemyBase* enemy : world().FindObjectsOfType<EnemyBase>(true)) enemy->isCantAtk = iscanatk;
}

// The clock moves in quarter steps between 0 and 5: from 1, four presses of the slower button stop
// it, and at 5 the faster button changes nothing.
void Console::AccTime() { Time::timeScale(std::clamp(Time::timeScale() + 0.25f, 0.f, 5.f)); }
void Console::SlowTime() { Time::timeScale(std::clamp(Time::timeScale() - 0.25f, 0.f, 5.f)); }

// ---- status ----

std::string Console::StateLines() const {
  const Player* ship = Player::instance.get();
  const LevelMgr* levels = LevelMgr::Instance();
  auto& l10n = Localization::Instance();
  auto line = [&l10n](const char* term, const std::string& value) {
    return std::string(l10n.Translate(term)) + ": " + value;
  };
  // A missing ship or level manager reads as false, so the lines can be built on any screen. Only
  // the no-attack line shows a flag of the console's own; the others ask the object that holds the
  // state, so changes made elsewhere appear too.
  return line("console.state.noattack", TrueFalse(iscanatk)) + "\n" +
         line("console.state.levelpaused", TrueFalse(levels && !levels->enabled())) + "\n" +
         line("console.state.undead", TrueFalse(ship && ship->isUndead)) + "\n" +
         line("console.state.freemain", TrueFalse(ship && ship->PlayerEpDownPercent() == 1.f)) + "\n" +
         line("console.state.freespecial", TrueFalse(ship && ship->infinityWeaponMode)) + "\n" +
         line("console.state.timescale", Decimal(Time::timeScale()));
}

void Console::ShowState() {
  if (Text* t = stateText.get()) t->text(StateLines());
}

void Console::FixedUpdate() {
  // Runs on the fixed step, so with the time scale at 0 it does not refresh the lines; the button
  // callbacks do that themselves.
  Player* ship = Player::instance.get();
  // An undying ship at the end of its hit points heals 100.
  if (ship && ship->isUndead && ship->HP() <= 0) ship->ChangeHP(-100.f);
  ShowState();
}

void Console::Start() {
  GameObject* owner = gameObject();
  // Member and static actions need different pointer types, hence two helpers. Both capture a
  // handle for the refresh, since an action might end the console's life, and tie the registration
  // to the owning object.
  auto wire = [this, owner](const Handle<Button>& button, void (Console::*fn)()) {
    Handle<Console> self(this);
    if (Button* b = button.get())
      b->onClick.Add([self, fn] {
        if (Console* c = self.get()) {
          (c->*fn)();
          c->ShowState();  // also when the clock stands still
        }
      }).UnRegisterWhenGameObjectDestroyed(owner);
  };
  auto wireStatic = [this, owner](const Handle<Button>& button, void (*fn)()) {
    Handle<Console> self(this);
    if (Button* b = button.get())
      b->onClick.Add([self, fn] {
        fn();
        if (Console* c = self.get()) c->ShowState();
      }).UnRegisterWhenGameObjectDestroyed(owner);
  };
  wire(btn_addgold, &Console::AddGold);
  wireStatic(btn_openShop, &Console::OpenShop);
  // The field reports each change and the text is only stored; it is parsed when a button uses it,
  // so half-typed numbers do no harm.
  if (InputField* f = ipt_weapon.get())
    f->onValueChanged.Add([this](const std::string& t) { weaponID = t; }).UnRegisterWhenGameObjectDestroyed(owner);
  wire(btn_equipWeapon, &Console::EquipWeapon);
  if (InputField* f = ipt_upgradeid.get())
    f->onValueChanged.Add([this](const std::string& t) { levelupID = t; }).UnRegisterWhenGameObjectDestroyed(owner);
  wire(btn_showUpgrade, &Console::ShowUpgrade);
  wire(btn_Upgrade, &Console::Upgrade);
  wire(btn_debug, &Console::Debug);
  wireStatic(btn_pauseLevel, &Console::PauseLevel);
  wireStatic(btn_killother, &Console::KillAllEnemy);
  wireStatic(btn_undead_heal, &Console::PlayUndead);
  wireStatic(btn_infin_mainw, &Console::InfiniMW);
  wireStatic(btn_ifiniCharge_WW, &Console::InfiniFWWW);
  wire(btn_createEnemy, &Console::CreateEnemy);
  wire(btn_stopAttack, &Console::StopAttack);
  wire(btn_accTime, &Console::AccTime);
  wire(btn_slowTime, &Console::SlowTime);
  // AddConsole creates both dropdowns empty, so they get their first entries here.
  FillLists();
  ShowState();
  // The dropdown entries are plain strings that do not follow the language by themselves. The
  // status lines need no call here because they are translated afresh at each redraw.
  languageWatch_ = Localization::Instance().onLanguageChanged.Add([self = Handle<Console>(this)] {
    if (Console* c = self.get()) c->FillLists();
  });
}

void Console::OnDestroy() { languageWatch_.UnRegister(); }

namespace {

// What the player reads for weapon type `type`: the name of its first row
// in the weapon table, in the current language.
std::string WeaponTypeName(std::size_t type) {
  Localization& l10n = Localization::Instance();
  // Type 0 gets the word for none without a search of the weapon table.
  if (type == 0) return std::string(l10n.Translate("console.none"));
  if (const ConfigCenter* config = ConfigCenter::Instance())
    for (const WeaponConfigInfo& row : config->WeaponConfigFile.allWeaponCfgs)
      if (static_cast<std::size_t>(row.武器类型) == type && l10n.HasTerm(row.本地化id))
        return std::string(l10n.Translate(row.本地化id));
  // A type with no translated row still gets an entry, its enumerator's name; skipping it would
  // shift every later index against the enum.
  return std::string(EnumNames<WeaponType>::names[type]);
}

}  // namespace

void Console::FillLists() {
  // Entry i is the enumerator of value i, as the test enemy reads them,
  // under its name in the player's language.
  auto fill = [](Dropdown* d, std::vector<std::string> names) {
    if (!d) return;
    // The choice is kept by index across the refill, which holds because the order never depends
    // on the language. It is put back without notifying, so a language change does not look like a
    // new selection.
    const int chosen = d->value();
    d->ClearOptions();
    d->AddOptions(names);
    d->SetValueWithoutNotify(chosen);
  };
  std::vector<std::string> weapons, levels;
  for (std::size_t i = 0; i < EnumNames<WeaponType>::names.size(); ++i) weapons.push_back(WeaponTypeName(i));
  // The position in this list is the value CreateEnemy casts to Difficute, so the order matters
  // and not just the words.
  for (const char* term : {"console.diff.low", "console.diff.mid", "console.diff.high", "console.diff.boss"})
    levels.push_back(std::string(Localization::Instance().Translate(term)));
  fill(dd_weapon.get(), weapons);
  fill(dd_diff.get(), levels);
}

// ---- layout ----

namespace {

constexpr float kCell = 280.f, kGap = 14.f, kRow = 92.f;

// The box of a grid cell: three columns, rows from the top.
void Cell(RectTransform* rt, int column, int row, float top) {
  // Column 1 is centred and its neighbours lie 294 to either side, so three cells of 280 with two
  // gaps span 868 of the panel's 900. Row 2 with a top of 90 begins at 274.
  rt->Place({0.5f, 1.f}, {0.5f, 1.f}, {(static_cast<float>(column) - 1.f) * (kCell + kGap), -(top + kRow * row)},
            {kCell, kRow - kGap});
}

Button* GridButton(Transform* panel, const std::string& name, const std::string& term, int column, int row, float top) {
  // The zero height is a placeholder that Cell replaces, and the click handler is left null
  // because Start connects the action buttons later.
  Button* b = screens::AddButton(panel, name, term, 0.f, nullptr, false);
  Cell(b->rectTransform(), column, row, top);
  screens::ButtonLabel(b)->fontSize(34.f);
  return b;
}

}  // namespace

Console* AddConsole(World& world) {
  // The key listener has an object of its own, since the console's root is inactive while closed
  // and could not listen for the key that opens it.
  world.CreateGameObject("ConsoleKey")->AddComponent<ConsoleKey>();
  screens::Layer layer = screens::CreateLayer(world, "Console", screens::kConsoleLayer);
  GameObject* root = layer.canvas->gameObject();
  Image* panelImage = ui::CreatePanel(layer.root(), "Panel");
  panelImage->rectTransform()->Place({1.f, 0.5f}, {1.f, 0.5f}, {-20.f, 0.f}, {900.f, 1050.f});
  Transform* panel = panelImage->transform();
  screens::AddTerm(panel, "Title", "console.title", 16.f, {860.f, 60.f}, 40.f, screens::kTitleColor);

  auto* console = root->AddComponent<Console>();
  const float top = 90.f;
  InputField* weapon = ui::CreateInputField(panel, "ipt_weapon", "");
  Cell(weapon->rectTransform(), 0, 0, top);
  weapon->contentType(InputField::ContentType::IntegerNumber);
  if (Text* p = weapon->placeholder()) p->gameObject()->AddComponent<LocalizedText>("console.weaponid");
  console->ipt_weapon = weapon;
  console->btn_equipWeapon = GridButton(panel, "btn_equipWeapon", "console.equip", 1, 0, top);
  console->btn_addgold = GridButton(panel, "btn_addgold", "console.addgold", 2, 0, top);

  InputField* upgrade = ui::CreateInputField(panel, "ipt_upgradeid", "");
  Cell(upgrade->rectTransform(), 0, 1, top);
  upgrade->contentType(InputField::ContentType::IntegerNumber);
  if (Text* p = upgrade->placeholder()) p->gameObject()->AddComponent<LocalizedText>("console.upgradeid");
  console->ipt_upgradeid = upgrade;
  console->btn_showUpgrade = GridButton(panel, "btn_showUpgrade", "console.showupgrade", 1, 1, top);
  console->btn_Upgrade = GridButton(panel, "btn_Upgrade", "console.upgrade", 2, 1, top);

  Dropdown* diff = ui::CreateDropdown(panel, "dd_diff", {});
  Cell(diff->rectTransform(), 0, 2, top);
  Dropdown* weaponType = ui::CreateDropdown(panel, "dd_weapon", {});
  Cell(weaponType->rectTransform(), 1, 2, top);
  // All 23 weapon types fit a 1080-unit window.
  for (Dropdown* d : {diff, weaponType}) {
    // 23 entries of 44 take 1012 units.
    d->itemHeight = 44.f;
    d->itemFontSize = 28.f;
  }
  console->dd_diff = diff;
  console->dd_weapon = weaponType;
  console->btn_createEnemy = GridButton(panel, "btn_createEnemy", "console.createenemy", 2, 2, top);

  // Pairs each handle with its widget name and term, so one loop can create the button and store
  // it where Start will look for it.
  const struct {
    Handle<Button>* field;
    const char* name;
    const char* term;
  } grid[] = {
      {&console->btn_openShop, "btn_openShop", "console.openshop"},
      {&console->btn_killother, "btn_killother", "console.killall"},
      {&console->btn_debug, "btn_debug", "console.debug"},
      {&console->btn_pauseLevel, "btn_pauseLevel", "console.pauselevel"},
      {&console->btn_undead_heal, "btn_undead_heal", "console.undead"},
      {&console->btn_infin_mainw, "btn_infin_mainw", "console.freemain"},
      {&console->btn_ifiniCharge_WW, "btn_ifiniCharge_WW", "console.freespecial"},
      {&console->btn_stopAttack, "btn_stopAttack", "console.stopattack"},
      {&console->btn_accTime, "btn_accTime", "console.faster"},
      {&console->btn_slowTime, "btn_slowTime", "console.slower"},
  };
  // The ten buttons fill rows 3 to 5 and the first cell of row 6. An eleventh would still find a
  // free cell, but a twelfth, with i at 11, would land in column 2 of row 6, on the close button.
  int i = 0;
  for (const auto& g : grid) {
    *g.field = GridButton(panel, g.name, g.term, i % 3, 3 + i / 3, top);
    ++i;
  }
  Button* close = GridButton(panel, "close", "console.close", 2, 6, top);
  // Connected here and not in Start, as closing needs no Console object and no status refresh.
  close->onClick.Add([] { Console::SetOpen(false); });

  Text* state = ui::CreateText(panel, "stateText", "", 32.f, ui::DefaultTheme().text, TextAlign::Left);
  // Starts at 90 + 92 * 7 + 6 = 740, below the last button row; with a height of 300 it ends at
  // 1040, just inside the panel's 1050.
  state->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -(top + kRow * 7 + 6.f)}, {860.f, 300.f});
  state->verticalAlignment(TextVAlign::Top);
  console->stateText = state;

  layer.screen->onBack.Add([] { Console::SetOpen(false); });
  // From here on IsOpen, SetOpen and the toggle act on this panel; a second call to AddConsole
  // would take the handle over.
  g_consoleRoot = root;
  root->SetActive(false);
  return console;
}

}  // namespace rift
