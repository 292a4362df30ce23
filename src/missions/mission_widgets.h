#pragma once
// Small building blocks shared by the mission screen and the progress view:
// a progress bar with its fill and a localised text.
#include <string>

#include "platform/ui/ui_factory.h"

namespace rift::mission_ui {

// A rounded track with a left-to-right fill child "Fill", placed like
// RectTransform::Place; returns the fill.
Image* CreateProgressBar(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 position,
                         Vector2 size);
// A text showing the translation of `term`.
Text* CreateLocalizedText(Transform* parent, const std::string& name, const std::string& term, float size,
                          Color color, TextAlign align = TextAlign::Left);

}  // namespace rift::mission_ui
