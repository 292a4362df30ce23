#pragma once
// The controls page (`BindingsPage`), opened from the comfort page: one row
// per action with its key and its pad button. Choosing either waits for the
// next key or pad button and binds it (Escape gives up the wait); actions
// sharing a key or button are both marked; a button restores the defaults.
// Every change is written to the save store at once by the bindings.
#include <array>
#include <string>

#include "frame/cv_controller.h"
#include "platform/event.h"
#include "platform/object.h"

namespace rift {

class InputBindings;
class LocalizedText;
class Text;
class UiScreen;
class World;

class BindingsPage : public CVcontroller {
 public:
  static constexpr int kActions = 8;
  enum class Waiting { Nothing, Key, Pad };

  void Open();
  void Close();
  // Starts waiting for the next key (or pad button) for the action's row.
  void Choose(int row, Waiting what);
  // Binds as a key or button press would (the waiting row's slot).
  void Offer(const struct InputEvent& e);
  bool CancelWait();
  // Escape (or the pad's B) on the page: binds B to a waiting pad row, else
  // gives up a wait, else leaves the page.
  void Back();
  void RestoreDefaults();

  // Whether some page waits for a press, or took one, this frame: the run's
  // pause toggle under the settings leaves that press to the page.
  static bool TakesInput();

  int waitingRow() const { return waitingRow_; }
  Waiting waiting() const { return waiting_; }

  std::array<Handle<Text>, kActions> keyLabels, padLabels;
  std::array<Handle<LocalizedText>, kActions> captions;
  std::array<Handle<Text>, kActions> marks;
  Handle<UiScreen> screen;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OfferFrame();

 private:
  void Show();
  void Wait(int row, Waiting what);

  int waitingRow_ = -1;
  Waiting waiting_ = Waiting::Nothing;
  EventToken languageWatch_;  // the waiting label and "none" are translated here
  bool armed_ = false;  // the press that chose the row is not the binding
};

// The bindings the page edits: the program's, or the defaults' copy.
InputBindings& PageBindings();

// Builds the page on a layer of its own, hidden.
BindingsPage* AddBindingsPage(World& world);

}  // namespace rift
