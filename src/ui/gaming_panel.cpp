// What the HUD does: follows the run model, the level manager and the
// player record, forwards the pause button, the first-play guide and the
// debug toggle, and answers the ship's questions about the touch controls.
#include "platform/float_to_int.h"
#include "ui/gaming_panel.h"

#include <algorithm>

#include "combat/player.h"
#include "combat/player_controls.h"
#include "combat/player_enery_system.h"
#include "combat/player_settings.h"
#include "frame/audio_mgr.h"
#include "frame/enum_names.h"
#include "frame/player_data.h"
#include "levels/level_mgr.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/input.h"
#include "platform/render/sprite.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/virtual_joystick.h"
#include "platform/world.h"
#include "ui/fire_btn.h"
#include "ui/hud_format.h"

namespace rift {
namespace {

// A missing widget is skipped, so a layout may leave one out. The comparison matters because
// LateUpdate sends the same strings frame after frame: text is written again just when it differs.
void SetText(const Handle<Text>& text, const std::string& value) {
  if (Text* t = text.get(); t && t->text() != value) t->text(value);
}

void SetFill(const Handle<Image>& image, float amount) {
  if (Image* i = image.get()) i->fillAmount(amount);
}

void SetActive(GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

GamingPanel::GamingPanel() : loader_(ResourceLoader::Allocate()) {}
GamingPanel::~GamingPanel() = default;

void GamingPanel::Awake() { Instance = this; }

// The handlers in tokens_ capture a raw this, so they must be unregistered before the panel goes;
// otherwise the next change in the model would call into a dead object.
void GamingPanel::OnDestroy() {
  for (const EventToken& t : tokens_) t.UnRegister();
  tokens_.clear();
  ResourceLoader::Recycle(loader_);
  // Another panel may have put itself in Instance by now; its handle must survive this one's end.
  if (Instance.get() == this) Instance.reset();
}

// The widgets must be in place by now. Binding pushes the current values into them at once, and
// the pause button is looked up a single time, so one assigned later would get no click handler.
void GamingPanel::Start() {
  model_ = GetModel<RuntimeDataModel>();
  BindRunModel(*model_);
  ApplyControlScheme();
}

// Registration order matters, since each handler runs as it is registered. The maxima come before
// the values divided by them: HP 50 of 200 needs maxHP set first to give a fill of 0.25. The same
// holds for energy, the two cool-downs and the boss.
void GamingPanel::BindRunModel(RuntimeDataModel& m) {
  // Each handler runs once now with the current value, and ends with the panel.
  auto keep = [this](EventToken t) { tokens_.push_back(t); };
  keep(m.PlayerMaxHP.RegisterWithInitValue([this](int v) {
    maxHP = static_cast<float>(v);
    SetFill(HP, static_cast<float>(hpvalue) / maxHP);  // a raised maximum shortens the bar at once
  }));
  keep(m.MainWeaponCDMax.RegisterWithInitValue([this](float v) { mainCDmax = v; }));
  keep(m.WormholeWeaponCDMax.RegisterWithInitValue([this](float v) { wormCDmax = v; }));
  keep(m.PlayerMaxEP.RegisterWithInitValue([this](int v) {
    maxEP = static_cast<float>(v);
    SetFill(EP, epvalue / maxEP);
  }));
  keep(m.PlayerHP.RegisterWithInitValue([this](int v) {
    SetFill(HP, static_cast<float>(v) / maxHP);
    hpvalue = v;
  }));
  keep(m.PlayerEP.RegisterWithInitValue([this](float v) {
    SetFill(EP, v / maxEP);
    // Stored before the affordability check below, which reads epvalue and would otherwise judge
    // by the previous energy.
    epvalue = v;
    ShowMainWeaponAffordable();
  }));
  keep(m.MainWeaponCDremain.RegisterWithInitValue([this](float v) { SetFill(mainWpCD, v / mainCDmax); }));
  keep(m.PlayerFinalWeaponCharge.RegisterWithInitValue([this](float v) {
    // The wipe covers the charge still missing: at a charge of 30 the fill is 0.7, while the label
    // is given 0.3.
    SetFill(finalwpCD, (100.f - v) / 100.f);
    SetText(charge, hud::Percent(v / 100.f));
  }));
  keep(m.WormholeWeaponCDremain.RegisterWithInitValue([this](float v) {
    SetFill(wormholeCD, v / wormCDmax);
    SetText(wormWCdremain, hud::OneDecimal(v));
    // A ready slot shows no "0.0" (the seconds sit on a disc of their own).
    if (Text* t = wormWCdremain.get()) {
      Transform* disc = t->transform()->parent();
      SetActive(disc ? disc->gameObject() : t->gameObject(), v > 0.f);
    }
  }));
  keep(m.Gold.RegisterWithInitValue([this](int v) { SetText(GoldNum, std::to_string(v)); }));
  // One handler serves the three slots, because ShowWeapon picks the widgets from the row's own
  // kind and not from the property that changed.
  for (auto* slot : {&m.MainWeaponId, &m.FinalWeaponId, &m.WormholeWeaponId})
    keep(slot->RegisterWithInitValue([this](const RuntimeDataModel::WeaponRow& row) { ShowWeapon(row); }));
  if (Button* b = pause.get()) keep(b->onClick.Add([this] { Pause(); }));
  keep(m.BossMaxHP.RegisterWithInitValue([this](int v) { bossMaxHpValue = static_cast<float>(v); }));
  keep(m.BossHP.RegisterWithInitValue([this](int v) { ShowBoss(v); }));
  keep(m.levelJinDu.RegisterWithInitValue([this](float v) {
    if (Slider* s = jindu.get()) s->SetValueWithoutNotify(v);
  }));
}

void GamingPanel::ShowWeapon(const RuntimeDataModel::WeaponRow& row) {
  // An empty slot (the HUD may start before the ship equips) or a withdrawn row shows nothing new.
  if (!row || !row->备注.empty()) return;
  const Sprite* icon = loader_->LoadSprite(std::string(EnumName(row->武器类型)));
  Handle<Image>* image = nullptr;
  Handle<LocalizedText>* name = nullptr;
  switch (row->装备种类) {
    case PlayerWeaponType::虫洞武器: image = &wormholeWp, name = &wormWName; break;
    case PlayerWeaponType::特殊武器: image = &finalWp, name = &finWName; break;
    case PlayerWeaponType::主武器:
      image = &mainWp, name = &mainWName;
      // Just the main slot records its cost; the other two kinds leave the dimming rule untouched.
      mainEnergyCost_ = row->能量消耗;
      break;
    default: return;
  }
  if (Image* i = image->get()) {
    i->sprite(icon);
    i->color(icon ? Color::white() : Color::clear());  // an empty slot shows its bare face
  }
  if (LocalizedText* n = name->get()) n->term(row->本地化id);
  // A new main weapon may cost more or less than the last, so the dimming is worked out again
  // without waiting for energy to change.
  ShowMainWeaponAffordable();
}

// The bar shrinks by moving its right anchor rather than by a fill amount: 300 of 1200 puts
// anchorMax.x at 0.25. Zero or less hides the whole bar, track included.
void GamingPanel::ShowBoss(int hp) {
  Image* bar = bossHP.get();
  Transform* parent = bar ? bar->transform()->parent() : nullptr;
  GameObject* whole = parent ? parent->gameObject() : nullptr;
  if (hp <= 0) {
    SetActive(whole, false);
    return;
  }
  SetActive(whole, true);
  // Without a positive maximum there is no ratio to show, so the width and the number stay as they
  // were.
  if (bossMaxHpValue <= 0.f) return;
  bar->rectTransform()->anchorMax({std::clamp(static_cast<float>(hp) / bossMaxHpValue, 0.f, 1.f), 1.f});
  SetText(bosshptext, std::to_string(hp));
}

void GamingPanel::ShowMainWeaponAffordable() {
  // The main weapon fires only with more energy than it costs: the icon dims
  // meanwhile, so an empty bar and a silent button read as one thing.
  Image* icon = mainWp.get();
  if (!icon) return;
  // Both sides are cut to whole numbers and the comparison is strict: with a cost of 10, energy
  // 10.9 still counts as 10 and dims the icon, and 11 lights it. A cost of zero or less counts as
  // affordable at any energy.
  const bool affordable = mainEnergyCost_ <= 0.f || TruncToInt(epvalue) > TruncToInt(mainEnergyCost_);
  icon->tint(affordable ? Color::white() : Color{0.45f, 0.45f, 0.5f, 1.f});
}

// Polled from LateUpdate, since the marks depend on the time passed since a refusal and not just
// on a change of value.
void GamingPanel::ShowEnergyMarks() {
  Image* fill = EP.get();
  Transform* parent = fill ? fill->transform()->parent() : nullptr;
  auto* track = parent ? parent->gameObject()->GetComponent<Image>() : nullptr;
  if (!fill || !track) return;
  // The track's own edge is read once, before the first red edge can overwrite it; reading it
  // later could take the red for the normal look.
  if (!energyEdgeRead_) {
    energyEdgeRead_ = true;
    energyEdge_ = track->outlineColor();
    energyEdgeWidth_ = track->outlineWidth();
  }
  const auto energy = model_ ? GetSystem<PlayerEnerySystem>() : nullptr;
  const bool paused = energy && energy->RecoveryPaused();
  bool refused = false;
  // A negative mainWeaponRefusedAt means there is no refusal to show.
  if (const Player* ship = Player::instance.get(); ship && ship->mainWeaponRefusedAt >= 0.f) {
    const float at = ship->mainWeaponRefusedAt;
    if (at > refusalSeen_) {
      // A refusal after a quiet spell is a new one: sound it.
      if (refusalSeen_ < 0.f || at - refusalSeen_ > kRefusedMarkSeconds)
        if (AudioMgr* audio = AudioMgr::instance.get()) audio->PlayRefused();
      // Moved on at each new refusal, silent ones too, so the quiet spell is measured from the
      // latest one. Refusals at 10.0, 10.3 and 10.6 sound once; the next at 11.2 comes 0.6 seconds
      // later and sounds again.
      refusalSeen_ = at;
    }
    refused = Time::time() - at < kRefusedMarkSeconds;
  }
  const Color kPausedTint{0.5f, 0.52f, 0.62f, 1.f};
  const Color kRefusedTint{1.f, 0.5f, 0.5f, 1.f};
  const Color kRefusedEdge{1.f, 0.32f, 0.3f, 1.f};
  // A refusal wins over a paused recovery when both hold.
  fill->tint(refused ? kRefusedTint : paused ? kPausedTint : Color::white());
  if (refused) track->outline(kRefusedEdge, std::max(energyEdgeWidth_, 2.f) * 2.f);
  else track->outline(energyEdge_, energyEdgeWidth_);
}

// Called from Start, so the scheme is chosen once for the life of the panel.
void GamingPanel::ApplyControlScheme() {
  const bool touch =
      ChooseControlScheme(PlayerSettings::Current().controls, world().input().touchSupported()) == ControlScheme::Touch;
  for (const Handle<GameObject>& part : touchParts) SetActive(part.get(), touch);
  for (const Handle<GameObject>& part : desktopParts) SetActive(part.get(), !touch);
  for (FireBtn* button : {JoyMain.get(), JoyFinal.get(), JoyWW.get()})
    if (button)
      if (VirtualJoystick* stick = button->joystick.get()) stick->enabled(touch);
  // As slot displays the buttons let the mouse through to the arena, and
  // take less room: a desktop player's thumb is not on them.
  if (GameObject* cluster = fireCluster.get()) {
    if (auto* group = cluster->GetComponent<CanvasGroup>()) group->blocksRaycasts(touch);
    const float scale = touch ? 1.f : kDesktopSlotScale;
    cluster->transform()->localScale({scale, scale});
  }
}

void GamingPanel::LateUpdate() {
  if (!started_) {
    started_ = true;
    ShowGuideOnFirstPlay();
  }
  SetText(hptext, std::to_string(hpvalue));
  SetText(eptext, hud::TwoDigits(epvalue));
  if (const LevelMgr* levels = LevelMgr::Instance()) {
    SetText(timeText, hud::Whole(levels->timeGameStarted.Value()));
    // The level index counts from zero, and a negative one is treated as zero: -1 and 0 both show
    // 1, and 2 shows 3.
    if (Text* t = levelText.get())
      if (auto* tokens = t->gameObject()->GetComponent<TextTokens>())
        tokens->Set("LEVEL", std::to_string(std::max(levels->LevelIndex(), 0) + 1));
  }
  ShowPauseFace();
  ShowEnergyMarks();
  if (world().input().GetKeyDown(KeyCode::BackQuote) || isOpenConsole) {
    isOpenConsole = false;
    ToggleConsole();
  }
}

void GamingPanel::ShowPauseFace() {
  // A run the button paused (with no pause screen around) shows how to go on.
  if (pausedByButton_ && Time::timeScale() > 0.f) pausedByButton_ = false;
  SetActive(pauseIcon.get(), !pausedByButton_);
  SetActive(resumeIcon.get(), pausedByButton_);
  SetActive(pausedNote.get(), pausedByButton_);
}

void GamingPanel::ToggleConsole() {
  if (GameObject* console = Console.get()) console->SetActive(!console->activeSelf());
  onDebugToggle.Raise();
}

// Unscaled time lets the taps count while the game is paused. Taps at 0, 1, 2, 2.5 and 3 seconds
// toggle the console, as a tap exactly 3 seconds old is kept; had the last come at 3.1, the first
// would have dropped out and left four. The list is then cleared, so a sixth tap starts a new
// count.
void GamingPanel::CountConsoleTap() {
  const float now = Time::unscaledTime();
  std::erase_if(tapTimes_, [now](float t) { return now - t > kConsoleTapSeconds; });
  tapTimes_.push_back(now);
  if (static_cast<int>(tapTimes_.size()) < kConsoleTaps) return;
  tapTimes_.clear();
  // The toggle itself waits for LateUpdate, which the back-quote key goes through as well.
  isOpenConsole = true;
}

void GamingPanel::ShowGuideOnFirstPlay() {
  auto record = GetModel<PlayerData>();
  if (record->isShowXinShouYinD) {
    // Closing also sets the time scale to 1, so a returning player starts with time running even
    // if it was stopped before.
    CloseXinshou();
    return;
  }
  Time::timeScale(0.f);
  // The guide counts as seen once it opens, not when it is closed.
  record->isShowXinShouYinD = true;
  SetActive(新手引导.get(), true);
}

void GamingPanel::CloseXinshou() {
  SetActive(新手引导.get(), false);
  Time::timeScale(1.f);
}

bool GamingPanel::isGuideShown() const {
  const GameObject* guide = 新手引导.get();
  return guide && guide->activeSelf();
}

void GamingPanel::Pause() {
  LevelMgr* levels = LevelMgr::Instance();
  // A pause screen counts as present if the level manager holds one or someone listens to
  // onPauseClicked. That screen is then left to resume the run, and a further press pauses again.
  const bool screenAnswers = (levels && levels->pausePanel.get()) || onPauseClicked.Count() > 0;
  if (pausedByButton_ && !screenAnswers) {
    // Nothing else can resume this run: the button does.
    pausedByButton_ = false;
    Time::timeScale(1.f);
    return;
  }
  if (levels) levels->PauseGame();
  // Without a level manager nothing was paused here, so the flag stays false and the next press
  // does not try to resume. The event is still raised.
  pausedByButton_ = levels && !screenAnswers;
  onPauseClicked.Raise();
}

// A stick hidden by the keyboard and mouse scheme is not active, so it reads as zero.
Vector2 GamingPanel::MoveStickValue() const {
  const VirtualJoystick* stick = JoyMove.get();
  return stick && stick->isActiveAndEnabled() ? stick->ScaledValue() : Vector2{};
}

// The caller gets a pointer to a button it does not own, or null for a kind without a slot and for
// a button that is gone.
FireButtonSignals* GamingPanel::FireButton(PlayerWeaponType slot) {
  switch (slot) {
    case PlayerWeaponType::主武器: return JoyMain.get();
    case PlayerWeaponType::特殊武器: return JoyFinal.get();
    case PlayerWeaponType::虫洞武器: return JoyWW.get();
    default: return nullptr;
  }
}

}  // namespace rift
