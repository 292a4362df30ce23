/*
 * Builds a rounded progress bar and a translated label on top of the shared interface factory. The
 * bar hands back its fill, so a caller that wants to move the bar has to go through the fill's
 * parent, the track.
 */
#include "missions/mission_widgets.h"

#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"

namespace rift::mission_ui {

Image* CreateProgressBar(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 position,
                         Vector2 size) {
  const ui::Theme& theme = ui::DefaultTheme();
  Image* track = ui::CreateImage(parent, name, theme.track);
  // Half the height makes the ends semicircles, 15 for a bar 30 high; a later change of height
  // would need a new radius.
  track->cornerRadius(size.y * 0.5f);
  track->rectTransform()->Place(anchor, pivot, position, size);
  Image* fill = ui::CreateImage(track->transform(), "Fill", theme.accentTop);
  fill->cornerRadius(size.y * 0.5f);
  fill->rectTransform()->Stretch();
  fill->fillMethod(FillMethod::Horizontal);
  fill->fillOrigin(FillOrigin::Left);
  fill->fillAmount(0.f);
  return fill;
}

Text* CreateLocalizedText(Transform* parent, const std::string& name, const std::string& term, float size,
                          Color color, TextAlign align) {
  Text* text = ui::CreateText(parent, name, term, size, color, align);
  text->gameObject()->AddComponent<LocalizedText>(term);
  return text;
}

}  // namespace rift::mission_ui
