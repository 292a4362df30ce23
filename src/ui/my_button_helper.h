#pragma once
// An authoring aid: names every button below it after its label, so scene
// dumps and logs read "Start" rather than "Button". It plays no part in the
// game's rules.
#include "platform/component.h"

namespace rift {

class MyButtonHelper : public Component {
 public:
  // Each button among this object's descendants whose label text is not
  // empty takes that text as its object's name.
  void Rename();
};

}  // namespace rift
