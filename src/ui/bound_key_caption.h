#pragma once
// The control named over a fire button on the desktop HUD. While the slot's
// action keeps its default key it shows the default control's translated
// name ("Left click", "Space"); once the player binds another key it names
// that key, after the mouse button for the slots the mouse fires too
// ("Left click · K"). Bindings can change in the settings while a run is
// paused, so the caption looks again every frame (two numbers compared).
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/input.h"
#include "platform/object.h"

namespace rift {

class Text;

class BoundKeyCaption : public Component {
 public:
  // `defaultTerm`: the translated name of the default control. `mouseFires`:
  // the slot fires by mouse button whatever key is bound.
  BoundKeyCaption(std::string action, std::string defaultTerm, bool mouseFires);
  // What the caption shows now (tests).
  static std::string Caption(const std::string& action, const std::string& defaultTerm, bool mouseFires);

 protected:
  std::uint8_t FrameHooks() const override { return kUpdate; }
  void Awake() override;
  void OnEnable() override { Show(); }
  void Update() override;
  void OnDestroy() override { subscription_.UnRegister(); }

 private:
  // -1 while the action keeps its default key, else the bound key's code.
  int State() const;
  void Show();

  std::string action_, defaultTerm_;
  bool mouseFires_;
  int shown_ = -1;
  Handle<Text> text_;
  EventToken subscription_;
};

}  // namespace rift
