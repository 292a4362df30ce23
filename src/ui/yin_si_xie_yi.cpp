#include "ui/yin_si_xie_yi.h"

#include "frame/ads_mgr.h"
#include "frame/cv_game.h"
#include "frame/player_data.h"
#include "platform/game_object.h"
#include "platform/ui/ui_screen.h"
#include "platform/world.h"
#include "ui/screen_kit.h"

namespace rift {

void YinSiXieYi::Agree() {
  bool& agreed = GetModel<PlayerData>()->isAgreeYinSi;
  // A fresh answer is kept at once: the terms are not asked again after a
  // crash or a killed app.
  const bool fresh = !agreed;
  // `agreed` refers to the record itself, so this must come after `fresh` is read and before the
  // checkpoint that stores it.
  agreed = true;
  if (fresh) CVgame::Interface().SaveCheckpoint();
  gameObject()->SetActive(false);
  if (AdsMgr* ads = AdsMgr::instance.get()) ads->Initad();
}

void YinSiXieYi::DisAgree() { screens::QuitApplication(world()); }

// Changes the record in memory; it neither saves it nor shows the view.
void YinSiXieYi::Clear() { GetModel<PlayerData>()->isAgreeYinSi = false; }

YinSiXieYi* AddYinSiXieYiView(World& world) {
  screens::Layer layer = screens::CreateLayer(world, "YinSiXieYi", screens::kConsentLayer);
  screens::AddShade(layer.root(), 0.92f);
  Transform* panel = screens::AddPanel(layer.safe, "Panel", {screens::kPanelWidth, 800.f})->transform();
  screens::AddTerm(panel, "Title", "consent.title", 40.f, {820.f, 90.f}, 60.f, screens::kTitleColor);
  Text* body = screens::AddTerm(panel, "Terms", "consent.body", 150.f, {800.f, 380.f}, 38.f, ui::DefaultTheme().text,
                                TextAlign::Left);
  body->verticalAlignment(TextVAlign::Top);

  auto* view = layer.canvas->gameObject()->AddComponent<YinSiXieYi>();
  Handle<YinSiXieYi> self(view);
  screens::AddButton(panel, "Agree", "consent.agree", 560.f, [self] {
    if (YinSiXieYi* v = self.get()) v->Agree();
  });
  // Refusing quits the game: the player is asked first.
  Button* refuse = screens::AddButton(panel, "DisAgree", "consent.disagree", 684.f, [self, root = layer.root()] {
    screens::AskToConfirm(root, {"confirm.disagree.question", "confirm.quit.yes"}, [self] {
      if (YinSiXieYi* v = self.get()) v->DisAgree();
    });
  }, true, {screens::kButtonWidth, 88.f});
  screens::MakeSecondary(refuse);
  screens::FlowOnPhones(layer, panel);
  // Escape is no answer: the terms stay until a button is chosen.
  return view;
}

}  // namespace rift
