#pragma once
// Base of the scene components that belong to the game root: they get models
// and systems, send commands and queries, and register on bindables.
#include "frame/cv_game.h"
#include "platform/component.h"

namespace rift {

class CVcontroller : public Component, public BelongsTo<CVgame> {};

}  // namespace rift
