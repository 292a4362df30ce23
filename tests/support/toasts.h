#pragma once
// The short messages on screen now (what a press gained, why it was refused).
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace rift::testing {

inline std::vector<std::string> ToastsShown(World& world) {
  std::vector<std::string> out;
  for (Text* t : world.FindObjectsOfType<Text>())
    if (t->gameObject()->name() == "Toast") out.push_back(t->text());
  return out;
}

}  // namespace rift::testing
