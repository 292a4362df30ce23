#pragma once
// A drop-down list: shows the chosen option; a click opens the list of
// options over the whole canvas, a click on an option chooses it, a click
// anywhere else closes the list.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace rift {

class GameObject;

class Dropdown : public Selectable {
 public:
  const std::vector<std::string>& options() const { return options_; }
  void options(std::vector<std::string> o);
  void AddOptions(const std::vector<std::string>& o);
  void ClearOptions();

  int value() const { return value_; }
  // Clamped to the options; notifies when it changes.
  void value(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }

  Text* captionText() const { return caption_.get(); }
  void captionText(Text* t) { caption_ = t; RefreshCaption(); }

  // Looks of the opened list.
  float itemHeight = 64.f;
  float itemFontSize = 28.f;
  Color listColor{0.09f, 0.12f, 0.2f, 0.98f};
  Color itemColor{0.16f, 0.21f, 0.33f, 1.f};
  Color chosenColor{0.24f, 0.5f, 0.86f, 1.f};
  Color itemTextColor = Color::white();

  bool IsExpanded() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();

  Event<int> onValueChanged;

  void OnPointerClick(const PointerEvent&) override;
  // Enter opens and closes the list; while it is open Up and Down change
  // the choice at once.
  void OnSubmit() override;
  bool OnNavigate(int dx, int dy) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(int v, bool notify);
  void RefreshCaption();

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Text> caption_;
  Handle<GameObject> list_, blocker_;
};

}  // namespace rift
