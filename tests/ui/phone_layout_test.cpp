// Every screen on an upright phone (390x844 points) with a notch and a home
// bar: each target a tap can reach is at least 44 points each way, at least
// 8 points from its neighbours and inside the safe area.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "history/run_history.h"
#include "levels/run_helpers.h"
#include "progression/in_upgrade_btn.h"
#include "progression/in_upgrade_panel.h"
#include "ui/fire_btn.h"
#include "ui/gaming_panel.h"
#include "missions/ren_wu_ban_view.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_metrics.h"
#include "progression/out_upgrade_panel.h"
#include "ui/access_settings.h"
#include "ui/bindings_page.h"
#include "ui/playback_bar.h"
#include "ui/records_panel.h"
#include "ui/seting.h"
#include "ui/shell_fixture.h"

namespace rift::testing {
namespace {

struct Target {
  std::string name;
  Rect points;  // in points, y up
  const Canvas* canvas;
  const UiBehaviour* widget;
};

class PhoneLayoutTest : public RunHelpers<ShellTest> {
 public:
  void UsePhone(EdgeInsets insets, Vector2 size = {390.f, 844.f}) {
    PlayerSettings::Current().controls = ControlPreference::Touch;
    world.screenSize(size);
    world.display({1.f, insets});
  }

  static std::string NameOf(const UiBehaviour* w) {
    std::string name;
    for (const Transform* t = w->transform(); t; t = t->parent()) name = t->gameObject()->name() + (name.empty() ? "" : "/" + name);
    return name;
  }

  // A widget's rectangle on the window, in pixels (y up).
  Rect PixelsOf(const Component* widget) {
    const Canvas* canvas = nullptr;
    for (const Transform* t = widget->transform(); t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<Canvas>()) canvas = c;
    ui->Layout(world);  // as the next frame's presses will find it
    const float k = canvas->ScaleFactor(world.screenSize());
    const Rect& r = widget->gameObject()->GetComponent<RectTransform>()->worldRect();
    return {r.x * k, r.y * k, r.w * k, r.h * k};
  }
  void Finger(InputEventType type, std::int64_t id, Vector2 at) {
    InputEvent e{};
    e.type = type;
    e.pointerId = id;
    e.position = at;
    world.input().Push(std::move(e));
    Frames(1);
  }

  // The widgets a tap at their centre reaches, in points.
  std::vector<Target> ReachableTargets() {
    Frames(2);
    ui->Layout(world);
    std::vector<Target> out;
    std::vector<UiBehaviour*> widgets;
    for (Selectable* s : world.FindObjectsOfType<Selectable>()) widgets.push_back(s);
    for (VirtualJoystick* j : world.FindObjectsOfType<VirtualJoystick>()) widgets.push_back(j);
    for (UiBehaviour* w : widgets) {
      if (!w->isActiveAndEnabled() || !w->rectTransform()->laidOut()) continue;
      Canvas* canvas = w->gameObject()->GetComponentInParent<Canvas>();
      for (Transform* t = w->transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) canvas = c;
      const float k = canvas->ScaleFactor(world.screenSize()) / world.display().pixelsPerPoint;
      const Rect& r = w->rectTransform()->worldRect();
      const Rect points{r.x * k, r.y * k, r.w * k, r.h * k};
      if (ui->HandlerAt(points.center() * world.display().pixelsPerPoint) != w) continue;
      out.push_back({NameOf(w), points, canvas, w});
    }
    return out;
  }

  // Every fault of the screen's targets, one line each.
  std::string Faults(const std::string& screen) {
    const std::vector<Target> targets = ReachableTargets();
    std::ostringstream faults;
    if (targets.empty()) faults << screen << ": no target reached\n";
    const EdgeInsets& in = world.display().safeInsets;
    const Vector2 size = world.screenSize();
    const Rect safe{in.left, in.bottom, size.x - in.left - in.right, size.y - in.bottom - in.top};
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const Target& a = targets[i];
      if (a.points.h < kMinTargetPoints - 0.01f || a.points.w < kMinTargetPoints - 0.01f)
        faults << screen << ": " << a.name << " is " << a.points.w << "x" << a.points.h << "\n";
      // The whole band takes the touch, not only what is drawn in its middle.
      for (float y : {a.points.y + 2.f, a.points.yMax() - 2.f})
        if (ui->HandlerAt(Vector2{a.points.center().x, y} * world.display().pixelsPerPoint) != a.widget)
          faults << screen << ": " << a.name << " takes no touch " << (y - a.points.y) << " points above its foot\n";
      if (a.points.x < safe.x - 0.01f || a.points.y < safe.y - 0.01f || a.points.xMax() > safe.xMax() + 0.01f ||
          a.points.yMax() > safe.yMax() + 0.01f)
        faults << screen << ": " << a.name << " leaves the safe area (" << a.points.x << "," << a.points.y << " "
               << a.points.w << "x" << a.points.h << ")\n";
      for (std::size_t j = i + 1; j < targets.size(); ++j) {
        const Target& b = targets[j];
        const float dx = std::max(b.points.x - a.points.xMax(), a.points.x - b.points.xMax());
        const float dy = std::max(b.points.y - a.points.yMax(), a.points.y - b.points.yMax());
        if (std::max(dx, dy) < kMinGapPoints - 0.01f)
          faults << screen << ": " << a.name << " and " << b.name << " are " << std::max(dx, dy) << " apart\n";
      }
    }
    return faults.str();
  }

  // Every shown text of the canvas in front smaller than body type, in points.
  std::string SmallType(const std::string& screen) {
    Frames(2);
    ui->Layout(world);
    const Canvas* front = nullptr;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
      if (c->isActiveAndEnabled() && (!front || c->sortingOrder() > front->sortingOrder())) front = c;
    std::ostringstream faults;
    for (Text* text : world.FindObjectsOfType<Text>()) {
      if (!text->isActiveAndEnabled() || text->text().empty() || text->color().a <= 0.f) continue;
      const Canvas* canvas = nullptr;
      for (const Transform* t = text->transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) canvas = c;
      if (canvas != front) continue;
      const float points = text->fontSize() * canvas->ScaleFactor(world.screenSize()) / world.display().pixelsPerPoint;
      if (points < kMinBodyTextPoints - 0.01f) faults << screen << ": " << NameOf(text) << " is " << points << " pt\n";
    }
    return faults.str();
  }

  // Home from wherever the last screen left the shell.
  void GoHome(bool consented) {
    Restore();
    if (auto* ads = world.GetModule<RewardedAds>(); ads && ads->isShowing()) ads->Skip();
    Record()->isAgreeYinSi = consented;
    if (LevelMgr* levels = LevelMgr::Instance()) levels->BackToMainMenu();
    Home();
  }
  void AcceptAndGoHome() { GoHome(true); }

  // Presses the shown button of that name, as a tap would.
  void Press(const std::string& name) {
    for (Button* b : world.FindObjectsOfType<Button>())
      if (b->isActiveAndEnabled() && b->gameObject()->name() == name) return b->onClick.Raise();
    ADD_FAILURE() << "no button " << name;
  }

  // The records of a player who has played every loadout and a daily run,
  // every button wired.
  void OpenFullRecords() {
    AcceptAndGoHome();
    RunHistory::Reset();
    for (int loadout = 0; loadout < 4; ++loadout) {
      RunEntry run;
      run.date = "2027-01-0" + std::to_string(loadout + 1);
      run.loadout = loadout;
      run.levelsCleared = loadout + 2;
      run.seconds = 300.0 + 40.0 * loadout;
      run.kills = 120 + loadout;
      run.damageBySlot = {4000, 1500, 900, 300};
      run.cause = "died";
      run.daily = run.scored = loadout == 3;
      run.recording = "run" + std::to_string(loadout) + ".rpl";
      RunHistory::Current().Add(run);
    }
    RecordsPanel* records = OpenRecordsPanel(world);
    records->onWatch = [](const std::string&) { return ScreenMessage{}; };
    records->onImport = records->onExport = [] { return ScreenMessage{}; };
    records->Show(RunHistory::Current());
  }
};

// Brings the shell to one screen; the test reads its targets.
struct Screen {
  const char* name;
  std::function<void(PhoneLayoutTest&)> open;
  // Laid out for a phone held sideways too.
  bool sideways = true;
};

class PhoneScreens : public PhoneLayoutTest {
 public:
  std::vector<Screen> All() {
    return {
        {"consent", [](PhoneLayoutTest& t) { t.GoHome(false); }},
        {"home", [](PhoneLayoutTest& t) { static_cast<PhoneScreens&>(t).AcceptAndGoHome(); }},
        {"settings", [](PhoneLayoutTest& t) { static_cast<PhoneScreens&>(t).OpenSettings(); }},
        {"language list", [](PhoneLayoutTest& t) {
           auto& s = static_cast<PhoneScreens&>(t);
           s.OpenSettings();
           s.Frames(1);
           Dropdown* list = s.world.FindObjectsOfType<Seting>().front()->Dropdown_.get();
           list->Show();
           ASSERT_TRUE(list->IsExpanded());
         }},
        {"comfort", [](PhoneLayoutTest& t) { static_cast<PhoneScreens&>(t).OpenComfort(); }},
        {"keys", [](PhoneLayoutTest& t) {
           auto& s = static_cast<PhoneScreens&>(t);
           s.OpenComfort();
           s.world.FindObjectsOfType<BindingsPage>(true).front()->Open();
         }},
        {"missions", [](PhoneLayoutTest& t) {
           static_cast<PhoneScreens&>(t).AcceptAndGoHome();
           OpenMissionPanel(static_cast<PhoneScreens&>(t).world);
         }},
        {"video", [](PhoneLayoutTest& t) {
           auto& s = static_cast<PhoneScreens&>(t);
           s.AcceptAndGoHome();
           RewardedAds& ads = RewardedAds::Of(s.world);
           ads.Initialize("1234567", true);
           ads.Load("Rewarded_Android");
           for (int i = 0; i < 600 && !ads.isReady("Rewarded_Android"); ++i) s.Frames(1);
           ads.Show("Rewarded_Android");
         }},
        {"permanent upgrades", [](PhoneLayoutTest& t) {
           static_cast<PhoneScreens&>(t).AcceptAndGoHome();
           OpenOutUpgradePanel(static_cast<PhoneScreens&>(t).world);
         }},
        {"records", [](PhoneLayoutTest& t) { t.OpenFullRecords(); }},
        {"question refusing the terms", [](PhoneLayoutTest& t) {
           t.GoHome(false);
           t.Press("DisAgree");
         }},
        {"hud", [](PhoneLayoutTest& t) { static_cast<PhoneScreens&>(t).Run(); }},
        {"first-play guide", [](PhoneLayoutTest& t) {
           auto& s = static_cast<PhoneScreens&>(t);
           s.AcceptAndGoHome();
           s.Record()->isShowXinShouYinD = false;
           s.Find<HomePanel>()->StartGame();
           s.Frames(10);
           ASSERT_TRUE(GamingPanel::Instance && GamingPanel::Instance->新手引导->activeSelf());
         }},
        {"pause", [](PhoneLayoutTest& t) {
           static_cast<PhoneScreens&>(t).Run();
           LevelMgr::Instance()->PauseGame();
         }},
        {"question leaving the run", [](PhoneLayoutTest& t) {
           auto& s = static_cast<PhoneScreens&>(t);
           s.Run();
           LevelMgr::Instance()->PauseGame();
           s.Frames(1);
           s.Press("quit");
         }},
        {"upgrade screen", [](PhoneLayoutTest& t) {
           auto& s = static_cast<PhoneScreens&>(t);
           s.Run();
           ASSERT_TRUE(s.ClearToUpgradeScreen());
         }},
        {"game over", [](PhoneLayoutTest& t) {
           auto& s = static_cast<PhoneScreens&>(t);
           s.Run();
           Player::instance->ChangeHP(1e6f);
           s.Frames(80);
         }},
    };
  }
  void OpenSettings() {
    AcceptAndGoHome();
    Find<HomePanel>()->OpenSettings();
  }
  void OpenComfort() {
    OpenSettings();
    world.FindObjectsOfType<Seting>(true).front()->accessView->Open();
  }
  void Run() {
    AcceptAndGoHome();
    StartRun();
  }
};

TEST_F(PhoneScreens, EveryTargetIsThumbSizedApartAndInsideTheSafeArea) {
  // A notch and a home bar upright, a phone with rounded corners that keeps
  // its sides clear too, and the first phone turned sideways.
  const struct {
    Vector2 size;
    EdgeInsets insets;
  } kPhones[] = {{{390.f, 844.f}, {0.f, 34.f, 0.f, 47.f}},
                 {{390.f, 844.f}, {12.f, 21.f, 12.f, 59.f}},
                 {{844.f, 390.f}, {47.f, 21.f, 47.f, 0.f}}};
  std::string faults;
  for (const auto& phone : kPhones)
    for (const Screen& screen : All()) {
      if (phone.size.x > phone.size.y && !screen.sideways) continue;
      UsePhone(phone.insets, phone.size);
      screen.open(*this);
      faults += Faults(std::string(screen.name) + (phone.size.x > phone.size.y ? " sideways" : ""));
    }
  EXPECT_EQ(faults, "");
}

TEST_F(PhoneScreens, UprightTheTextInFrontIsBodySizedAtLeast) {
  std::string faults;
  for (const Screen& screen : All()) {
    UsePhone({0.f, 34.f, 0.f, 47.f});
    screen.open(*this);
    faults += SmallType(screen.name);
  }
  EXPECT_EQ(faults, "");
}

// The controls over a recorded run take no presses through the UI: the
// player finds them by their rectangles, which must be a thumb's targets too.
TEST_F(PhoneScreens, TheRecordedRunsControlsAreThumbSizedApartAndInsideTheSafeArea) {
  const struct {
    Vector2 size;
    EdgeInsets insets;
  } kPhones[] = {{{390.f, 844.f}, {0.f, 34.f, 0.f, 47.f}}, {{844.f, 390.f}, {47.f, 21.f, 47.f, 0.f}}};
  constexpr PlaybackControl kKinds[] = {PlaybackControl::PauseOrPlay, PlaybackControl::Speed,
                                        PlaybackControl::Restart, PlaybackControl::Back};
  for (const auto& phone : kPhones) {
    UsePhone(phone.insets, phone.size);
    Run();
    PlaybackBar* bar = AddPlaybackBar(world);
    bar->FitToViewer(1.f, phone.insets.bottom);
    Frames(1);
    const Rect safe{phone.insets.left, phone.insets.bottom, phone.size.x - phone.insets.left - phone.insets.right,
                    phone.size.y - phone.insets.bottom - phone.insets.top};
    Rect previous{};
    for (int i = 0; i < 4; ++i) {
      const Rect r = PixelsOf(bar->controls[static_cast<std::size_t>(i)].get());
      SCOPED_TRACE(::testing::Message() << phone.size.x << "x" << phone.size.y << " control " << i);
      EXPECT_GE(r.w, kMinTargetPoints);
      EXPECT_GE(r.h, kMinTargetPoints);
      EXPECT_TRUE(r.x >= safe.x && r.y >= safe.y && r.xMax() <= safe.xMax() && r.yMax() <= safe.yMax());
      if (i > 0) {
        EXPECT_GE(r.x - previous.xMax(), kMinGapPoints);
      }
      EXPECT_EQ(bar->Hit(r.center(), world.screenSize()), kKinds[i]);
      previous = r;
    }
    world.Destroy(bar->gameObject());
  }
}

TEST_F(PhoneScreens, TheUpgradeScreenTakesNoTapFromAThumbStillFiringAsItOpens) {
  UsePhone({});
  Run();
  Model()->Gold.Value(100);
  ASSERT_TRUE(Until([&] {
    KillEnemies();
    return State() == GameState::InUpgrade;
  }, 120.f));
  LevelMgr* levels = LevelMgr::Instance();
  GamingPanel* hud = GamingPanel::Instance.get();
  // A thumb goes down on the main fire button while the level's last coins fly in.
  Finger(InputEventType::TouchDown, 1, PixelsOf(hud->JoyMain.get()).center());
  ASSERT_TRUE(Until([&] { return levels->InUpgradePanel->activeSelf(); }, 3.5f));
  auto* screen = levels->InUpgradePanel->GetComponent<InUpgradePanel>();
  Frames(1);
  Model()->Gold.Value(100);

  // In portrait no button of the screen lies over a fire button.
  std::vector<const Component*> buttons{screen->Exit.get()};
  for (int i = 0; i < InUpgradePanel::kCards; ++i) buttons.push_back(screen->Item(i)->parts.Button);
  for (const FireBtn* fire : {hud->JoyMain.get(), hud->JoyFinal.get(), hud->JoyWW.get()})
    for (const Component* b : buttons) {
      const Rect f = PixelsOf(fire), r = PixelsOf(b);
      EXPECT_TRUE(r.xMax() <= f.x || f.xMax() <= r.x || r.yMax() <= f.y || f.yMax() <= r.y)
          << b->gameObject()->name() << " over " << fire->gameObject()->name();
    }

  // The held thumb slides onto a buy button and lifts; other fingers tap a
  // card and the exit within the screen's first 0.4 s.
  const Vector2 buy0 = PixelsOf(screen->Item(0)->parts.Button).center();
  const Vector2 buy1 = PixelsOf(screen->Item(1)->parts.Button).center();
  const Vector2 exit = PixelsOf(screen->Exit.get()).center();
  Finger(InputEventType::TouchMove, 1, buy0);
  Finger(InputEventType::TouchUp, 1, buy0);
  for (auto [id, at] : {std::pair{2, buy1}, std::pair{3, exit}}) {
    Finger(InputEventType::TouchDown, id, at);
    Finger(InputEventType::TouchUp, id, at);
  }
  EXPECT_EQ(Model()->Gold.Value(), 100);
  EXPECT_EQ(State(), GameState::InUpgrade);
  for (int i = 0; i < InUpgradePanel::kCards; ++i) EXPECT_TRUE(screen->Item(i)->parts.Button->gameObject()->activeSelf());

  // Once the screen has been up 0.4 s, taps work.
  Frames(static_cast<int>(Canvas::kOpeningGuardSeconds * 60.0));
  Finger(InputEventType::TouchDown, 4, buy1);
  Finger(InputEventType::TouchUp, 4, buy1);
  EXPECT_LT(Model()->Gold.Value(), 100);
  Finger(InputEventType::TouchDown, 5, exit);
  Finger(InputEventType::TouchUp, 5, exit);
  EXPECT_EQ(State(), GameState::LevelPlaying);
}

// Turning the phone moves a between-runs card from the upright fit back to
// its own sideways place, and back again, however often it turns.
TEST_F(PhoneScreens, TurningThePhoneRefitsTheBetweenRunsCards) {
  UsePhone({});
  AcceptAndGoHome();
  for (auto open : {+[](World& w) -> Component* { return OpenMissionPanel(w); },
                    +[](World& w) -> Component* { return OpenOutUpgradePanel(w); }}) {
    world.screenSize({390.f, 844.f});
    Component* screen = open(world);
    Transform* card = screen->transform()->Find("Card");
    ASSERT_NE(card, nullptr);
    for (int turn = 0; turn < 2; ++turn) {
      world.screenSize({390.f, 844.f});
      Frames(2);
      const Rect upright = PixelsOf(card->gameObject()->GetComponent<RectTransform>());
      EXPECT_NEAR(upright.h, 844.f - 16.f, 1.f) << "upright, turn " << turn;  // the whole height less the margins
      world.screenSize({844.f, 390.f});
      Frames(2);
      const Rect sideways = PixelsOf(card->gameObject()->GetComponent<RectTransform>());
      EXPECT_NEAR(sideways.center().x, 422.f, 1.f) << "sideways, turn " << turn;
      EXPECT_NEAR(sideways.center().y, 195.f, 1.f) << "sideways, turn " << turn;
    }
    world.Destroy(screen->gameObject());
    Frames(1);
  }
}

// What a phone cannot use stays off its screens: the Quit button and the key
// column (and the way to the keys and buttons, unless a pad is plugged in).
TEST_F(PhoneScreens, ATouchOnlyGameLeavesOutQuitAndKeysButKeepsAPadsButtons) {
  for (ControlPreference controls : {ControlPreference::Desktop, ControlPreference::Touch}) {
    PlayerSettings::Current().controls = controls;
    const bool desktop = controls == ControlPreference::Desktop;
    OpenComfort();
    Frames(1);
    EXPECT_EQ(Find<HomePanel>()->btnQuit->gameObject()->activeSelf(), desktop);
    AccessSetings* comfort = world.FindObjectsOfType<AccessSetings>(true).front();
    EXPECT_EQ(comfort->bindingsButton->activeSelf(), desktop);
    BindingsPage* keys = world.FindObjectsOfType<BindingsPage>(true).front();
    keys->Open();
    Frames(1);
    for (int row = 0; row < BindingsPage::kActions; ++row) {
      EXPECT_EQ(keys->keyLabels[row]->transform()->parent()->gameObject()->activeInHierarchy(), desktop);
      EXPECT_TRUE(keys->padLabels[row]->transform()->parent()->gameObject()->activeInHierarchy());
    }
    keys->Close();
  }
  // A pad plugged into the phone brings its buttons' page back.
  InputEvent pad{};
  pad.type = InputEventType::PadConnected;
  world.input().Push(std::move(pad));
  Frames(1);
  AccessSetings* comfort = world.FindObjectsOfType<AccessSetings>(true).front();
  comfort->Close();
  comfort->Open();
  Frames(1);
  EXPECT_TRUE(comfort->bindingsButton->activeSelf());
}

}  // namespace
}  // namespace rift::testing
