/*
 * Works out the keys that order screens and keeps a screen registered with the UI system while it
 * is enabled.
 */
#include "platform/ui/ui_screen.h"

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"

namespace rift {
namespace {
// The first enable gets 1; a new number on reopening makes the navigator forget the old focus.
std::uint64_t g_enableCounter = 0;
}

int UiScreen::sortingOrder() const {
  // Overwritten on the way up, so the outermost canvas decides, as it does in UiSystem's layout.
  const Canvas* found = nullptr;
  for (Transform* t = const_cast<UiScreen*>(this)->transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found ? found->sortingOrder() : 0;
}

int UiScreen::depth() const {
  int d = 0;
  for (Transform* t = const_cast<UiScreen*>(this)->transform()->parent(); t; t = t->parent()) ++d;
  return d;
}

bool UiScreen::IsTop() const {
  const UiSystem* ui = UiSystem::Of(const_cast<UiScreen*>(this)->world());
  return ui && ui->navigator().TopScreen() == this;
}

void UiScreen::OnEnable() {
  enabledAt_ = ++g_enableCounter;
  if (UiSystem* ui = UiSystem::Of(world())) ui->RegisterScreen(this);
}

void UiScreen::OnDisable() {
  if (UiSystem* ui = UiSystem::Of(world())) ui->UnregisterScreen(this);
}

}  // namespace rift
