/*
 * Builds a mission row from UI widgets and fills it from a MissionItem. CreateMissionProgressView
 * makes the widgets once and stores them in the view's handles; Show then sets the texts through
 * UpdateView and runs the bar. The handles read there are checked first, so a widget that is gone
 * is skipped.
 */
#include "missions/ren_wu_jin_du.h"

#include <algorithm>

#include "missions/mission_item.h"
#include "missions/mission_widgets.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/tween/tween.h"
#include "progression/screen_layout.h"

namespace rift {

void RenWuJinDu::UpdateView(const MissionItem& m) {
  if (LocalizedText* t = Text.get()) t->term(m.MissionItemConfig.本地化id);
  if (TextTokens* tokens = textToken.get()) tokens->Set("N", FormatMissionNumber(m.GetReq()));
  if (rift::Text* n = num.get()) n->text(std::to_string(m.GetRewardNum()));
}

void RenWuJinDu::Show(const MissionItem& m, float startJinDu, float seconds) {
  UpdateView(m);
  Image* fill = jindu.get();
  if (!fill) return;
  // A tween left from an earlier Show would go on writing the fill and overwrite the start value
  // set next.
  Tweens::Kill(fill);
  fill->fillAmount(std::clamp(startJinDu, 0.f, 1.f));
  // Both ends are held to 0..1, so a mission that went from 1 to 1.3 compares equal and starts no
  // tween.
  const float to = std::clamp(m.TotalJinDu, 0.f, 1.f);
  if (to != fill->fillAmount()) Tweens::FillAmount(fill, to, seconds).SetUnscaled();
}

namespace {
// The reward's diamond and number take this much of the row's right end.
constexpr float kRewardColumn = 190.f;
}  // namespace

RenWuJinDu* CreateMissionProgressView(Transform* parent, const std::string& name) {
  const ui::Theme& theme = ui::DefaultTheme();
  Image* back = ui::CreateImage(parent, name, {1.f, 1.f, 1.f, 0.05f});
  back->cornerRadius(12.f);
  back->rectTransform()->sizeDelta({900.f, 130.f});
  auto* view = back->gameObject()->AddComponent<RenWuJinDu>();
  view->item = back;
  Transform* t = back->transform();

  rift::Text* des = mission_ui::CreateLocalizedText(t, "Text", "", 34.f, theme.text);
  // The title ends before the reward, however wide the row is made; a long
  // one shrinks rather than run into the diamond.
  RectTransform* desBox = des->rectTransform();
  // Stretched anchors make sizeDelta an addition to the parent's width: in a 900 unit row the
  // title gets 900 - 214 = 686, from 24 to 710.
  desBox->Place({0.f, 1.f}, {0.f, 1.f}, {24.f, -12.f}, {0.f, 56.f});
  desBox->anchorMax({1.f, 1.f});
  desBox->sizeDelta({-24.f - kRewardColumn, 56.f});
  view->Text = des->gameObject()->GetComponent<LocalizedText>();
  view->textToken = ui::CreateText(des->transform(), "Token", "", 1.f)->gameObject()->AddComponent<TextTokens>();

  Image* fill = mission_ui::CreateProgressBar(t, "jindu", {0.f, 0.f}, {0.f, 0.f}, {24.f, 24.f}, {0.f, 26.f});
  // The helper returns the fill, so the track is reached as its parent; it gets the title's 686
  // units.
  if (auto* track = fill->transform()->parent()->gameObject()->GetComponent<RectTransform>()) {
    track->anchorMax({1.f, 0.f});
    track->sizeDelta({-24.f - kRewardColumn, 26.f});
  }
  view->jindu = fill;

  rift::Text* gem = CreateDiamondGlyph(t, "reward", 46.f);
  gem->rectTransform()->Place({1.f, 0.5f}, {0.5f, 0.5f}, {-150.f, 0.f}, {44.f, 56.f});
  view->reward = gem;
  rift::Text* reward = ui::CreateText(t, "num", "0", 40.f, {0.7f, 0.93f, 1.f, 1.f});
  reward->rectTransform()->Place({1.f, 0.5f}, {0.f, 0.5f}, {-120.f, 0.f}, {110.f, 60.f});
  view->num = reward;
  return view;
}

}  // namespace rift
