/*
 * Edits the ship's key and pad bindings one row at a time. AddBindingsPage builds a hidden layer
 * whose slot buttons call Choose; Choose opens a wait, Update lets one call pass and then feeds
 * each frame's input events to Offer until one of them binds the row. Back, Close and
 * RestoreDefaults can end a wait through CancelWait. Waits start and end in Wait, which also
 * redraws the labels, except when the page is disabled and OnDisable resets the fields itself. Two
 * file-level variables let the static TakesInput tell whether a press belongs to the page.
 */
#include "ui/bindings_page.h"

#include <memory>

#include "combat/player_controls.h"
#include "platform/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/localized_text.h"
#include "platform/input.h"
#include "platform/settings/input_bindings.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_screen.h"
#include "platform/world.h"
#include "ui/bound_key_caption.h"
#include "ui/screen_kit.h"

namespace rift {
namespace {

// Rows are measured down from the panel's top: row 0 is at 130 and the last, row 7, at 774. A slot
// is 78 high in a step of 92, which leaves 14 between rows.
constexpr float kRowsTop = 130.f;
constexpr float kRowStep = 92.f;
constexpr Vector2 kSlotSize{250.f, 78.f};
constexpr Color kConflictColor{1.f, 0.42f, 0.35f, 1.f};

// The frame of the last press a page waited for (or took), -1 for none.
long g_inputFrame = -1;
// Kept outside the class because TakesInput is static and has no page to ask.
bool g_waiting = false;

float RowY(int row) { return kRowsTop + kRowStep * static_cast<float>(row); }

// The row must lie in 0 to kActions - 1; Choose checks it before a row can wait, and the loops
// stay below kActions. A list shorter than kActions would still compile and leave null names at
// its end.
const char* ActionOf(int row) {
  using namespace ship_action;
  static constexpr const char* kOrder[BindingsPage::kActions] = {kMoveUp,       kMoveDown,    kMoveLeft,
                                                                 kMoveRight,    kFireMain,    kFireSpecial,
                                                                 kFireWormhole, kPause};
  return kOrder[row];
}

// Escape gives up a wait, so it is never bound; the rest of the keyboard is.
bool Bindable(KeyCode k) { return k != KeyCode::None && k != KeyCode::Escape && k != KeyCode::Count; }

// A key's or a button's name in the player's language; none shows a dash.
template <class Control>
std::string Shown(Control control) {
  // The dash is what ControlName returns for an unbound control, so the character compared here
  // must stay the same as the one there.
  const std::string name = ControlName(control);
  return name == "—" ? std::string(Localization::Instance().Translate("bindings.none")) : name;
}

}  // namespace

// Without active bindings, one copy of the defaults is built on first use and shared by every
// later call, so edits and redraws work on the same object.
InputBindings& PageBindings() {
  if (InputBindings* active = InputBindings::Active()) return *active;
  static InputBindings unsaved(ShipBindingDefaults());
  return unsaved;
}

void BindingsPage::Open() { gameObject()->SetActive(true); }

void BindingsPage::Close() {
  // Goes before hiding because it also makes the screen navigable again and records the frame for
  // TakesInput; OnDisable does neither.
  CancelWait();
  gameObject()->SetActive(false);
}

void BindingsPage::OnEnable() {
  // A touch-only game has no keys to bind; a pad's buttons stay.
  const bool keys = !TouchControlsInForce(world().input());
  // Switches the label's parent, so the whole key slot disappears and not just its text.
  for (const Handle<Text>& label : keyLabels)
    if (Text* t = label.get()) t->transform()->parent()->gameObject()->SetActive(keys);
  // The callback holds a bare this, so the registration must not outlive the page: OnDisable and
  // OnDestroy both drop it.
  languageWatch_ = Localization::Instance().onLanguageChanged.Add([this] { Show(); });
  // Each visit begins with no row waiting, and Wait draws the labels.
  Wait(-1, Waiting::Nothing);
}

void BindingsPage::OnDisable() {
  languageWatch_.UnRegister();
  // A page that goes with its scene mid-wait must not keep the pause toggle.
  if (waiting_ != Waiting::Nothing) g_waiting = false;
  waiting_ = Waiting::Nothing;
  waitingRow_ = -1;
}
void BindingsPage::OnDestroy() { languageWatch_.UnRegister(); }

// While a row waits, the keyboard is the row's: Enter, Tab and the arrows
// are keys to bind, not moves among the widgets (Escape still reaches the
// page, to give up).
bool BindingsPage::TakesInput() { return g_waiting || g_inputFrame == Time::frameCount(); }

// A row of -1 goes with Waiting::Nothing. The frame is recorded when a wait starts, moves or ends,
// but not when nothing was waiting and nothing will be, so opening the page does not claim that
// frame's input.
void BindingsPage::Wait(int row, Waiting what) {
  if (waiting_ != Waiting::Nothing || what != Waiting::Nothing) g_inputFrame = Time::frameCount();
  g_waiting = what != Waiting::Nothing;
  waitingRow_ = row;
  waiting_ = what;
  armed_ = false;
  if (UiScreen* s = screen.get()) s->navigable(what == Waiting::Nothing);
  Show();
}

void BindingsPage::Choose(int row, Waiting what) {
  // Choosing another slot during a wait moves the wait there; the first row keeps its binding.
  if (row < 0 || row >= kActions) return;
  Wait(row, what);
}

bool BindingsPage::CancelWait() {
  // The result tells Back whether there was a wait to give up or the page itself should close.
  if (waiting_ == Waiting::Nothing) return false;
  Wait(-1, Waiting::Nothing);
  return true;
}

// An event that does not fit the waiting slot leaves the wait open: a key slot passes over pad
// buttons and Escape, a pad slot passes over keys. A control that another row already uses is not
// refused here; Show marks the rows that conflict.
void BindingsPage::Offer(const InputEvent& e) {
  if (waiting_ == Waiting::Nothing) return;
  InputBindings& b = PageBindings();
  if (waiting_ == Waiting::Key && e.type == InputEventType::KeyDown && Bindable(e.key)) {
    b.SetKey(ActionOf(waitingRow_), e.key);
  } else if (waiting_ == Waiting::Pad && e.type == InputEventType::PadButtonDown) {
    b.SetPad(ActionOf(waitingRow_), e.padButton);
  } else {
    return;
  }
  // Ending the wait also records this frame, so TakesInput stays true for the rest of it and the
  // press just bound does not act as a command too.
  Wait(-1, Waiting::Nothing);
}

void BindingsPage::RestoreDefaults() {
  CancelWait();
  PageBindings().RestoreDefaults();
  // CancelWait redraws only if a row was waiting, and does so before the defaults are back, so the
  // labels are drawn again here.
  Show();
}

void BindingsPage::Update() {
  if (waiting_ == Waiting::Nothing) return;
  // The Enter, A or click that chose the row arrives in the frame that
  // started the wait; the binding is the next press.
  if (!armed_) {
    armed_ = true;
    return;
  }
  OfferFrame();
}

void BindingsPage::OfferFrame() {
  for (const InputEvent& e : world().input().frameEvents()) {
    Offer(e);
    // One press is enough: after a binding, Offer would ignore the frame's other events anyway.
    if (waiting_ == Waiting::Nothing) break;
  }
}

void BindingsPage::Back() {
  // The pad's B reads as Escape to the menus, yet a waiting pad row takes it.
  if (waiting_ == Waiting::Pad && armed_) {
    OfferFrame();
    if (waiting_ == Waiting::Nothing) return;
  }
  // Reached with a key slot waiting, or with a pad slot that found no button in this frame: the
  // wait ends and the page stays open. Only a call with no wait closes it.
  if (!CancelWait()) Close();
}

void BindingsPage::Show() {
  const InputBindings& b = PageBindings();
  const std::string waitText(Localization::Instance().Translate("bindings.waiting"));
  for (int row = 0; row < kActions; ++row) {
    const auto i = static_cast<std::size_t>(row);
    const char* action = ActionOf(row);
    // Asked once per action, so a clash on either the key or the pad button colours the caption
    // and sets the mark for the whole row.
    const bool conflict = b.HasConflict(action);
    if (Text* t = keyLabels[i].get())
      t->text(waiting_ == Waiting::Key && waitingRow_ == row ? waitText : Shown(b.Key(action)));
    if (Text* t = padLabels[i].get())
      t->text(waiting_ == Waiting::Pad && waitingRow_ == row ? waitText : Shown(b.Pad(action)));
    if (LocalizedText* c = captions[i].get())
      if (Text* t = c->gameObject()->GetComponent<Text>()) t->color(conflict ? kConflictColor : ui::DefaultTheme().text);
    if (Text* m = marks[i].get()) m->text(conflict ? "!" : "");
  }
}

BindingsPage* AddBindingsPage(World& world) {
  screens::Layer layer = screens::CreateLayer(world, "BindingsPage", screens::kSettingsLayer + 2);
  GameObject* root = layer.canvas->gameObject();
  screens::AddShade(layer.root(), 0.92f);
  Transform* panel = screens::AddPanel(layer.safe, "Panel", {screens::kPanelWidth, 1060.f})->transform();
  screens::AddTerm(panel, "Title", "bindings.title", 24.f, {820.f, 80.f}, 52.f, screens::kTitleColor);

  auto* page = root->AddComponent<BindingsPage>();
  page->screen = layer.screen;
  // The callbacks hold a handle instead of the pointer, so a call that comes after the page is
  // gone does nothing.
  Handle<BindingsPage> self(page);
  for (int row = 0; row < BindingsPage::kActions; ++row) {
    const auto i = static_cast<std::size_t>(row);
    Text* caption = screens::AddTerm(panel, "Caption", std::string("bindings.action.") + ActionOf(row), RowY(row),
                                     {300.f, kSlotSize.y}, 34.f, ui::DefaultTheme().text, TextAlign::Left);
    caption->rectTransform()->anchoredPosition({-265.f, -RowY(row)});
    page->captions[i] = caption->gameObject()->GetComponent<LocalizedText>();
    Text* mark = ui::CreateText(panel, "Conflict", "", 40.f, kConflictColor, TextAlign::Center);
    mark->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {-95.f, -RowY(row)}, {40.f, kSlotSize.y});
    page->marks[i] = mark;
    // RowY counts downwards, hence the minus sign. The two slots of a row sit at x 45 and 310, 265
    // apart, so their width of 250 leaves a gap of 15.
    auto slot = [&](const char* name, float x, BindingsPage::Waiting what) {
      Button* b = screens::AddButton(panel, name, "bindings.none", 0.f, [self, row, what] {
        if (BindingsPage* p = self.get()) p->Choose(row, what);
      });
      b->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {x, -RowY(row)}, kSlotSize);
      screens::MakeSecondary(b);
      Text* label = screens::ButtonLabel(b);
      // The label shows a key name, not a translated term.
      if (auto* term = label->gameObject()->GetComponent<LocalizedText>()) world.Destroy(term);
      label->fontSize(32.f);
      return Handle<Text>(label);
    };
    page->keyLabels[i] = slot("Key", 45.f, BindingsPage::Waiting::Key);
    page->padLabels[i] = slot("Pad", 310.f, BindingsPage::Waiting::Pad);
  }
  // RowY(8) is 866, one step under the last row, which puts both buttons at 880. At x -205 and 205
  // with a width of 390 they stand 20 apart.
  const float buttonsY = RowY(BindingsPage::kActions) + 14.f;
  Button* restore = screens::AddButton(panel, "Defaults", "bindings.defaults", buttonsY, [self] {
    if (BindingsPage* p = self.get()) p->RestoreDefaults();
  });
  restore->rectTransform()->anchoredPosition({-205.f, -buttonsY});
  restore->rectTransform()->sizeDelta({390.f, restore->rectTransform()->sizeDelta().y});
  Button* close = screens::AddButton(panel, "Close", "settings.close", buttonsY, [self] {
    if (BindingsPage* p = self.get()) p->Close();
  });
  close->rectTransform()->anchoredPosition({205.f, -buttonsY});
  close->rectTransform()->sizeDelta({390.f, close->rectTransform()->sizeDelta().y});
  layer.screen->onBack.Add([self] {
    if (BindingsPage* p = self.get()) p->Back();
  });
  screens::FlowOnPhones(layer, panel);
  root->SetActive(false);
  return page;
}

}  // namespace rift
