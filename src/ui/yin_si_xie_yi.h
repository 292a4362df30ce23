#pragma once
// The privacy consent view (YinSiXieYi, "privacy agreement"), shown over the
// home screen until the player accepts the terms. Accepting sets the
// record's flag, hides the view and starts the ads service; refusing ends
// the program, and the view comes back at the next start.
#include "frame/cv_controller.h"

namespace rift {

class World;

class YinSiXieYi : public CVcontroller {
 public:
  void Agree();
  void DisAgree();
  // Back to not agreed: the view shows again on the next home screen.
  void Clear();
};

// Builds the view on a layer of its own, shown; the home screen hides it at
// once when consent was given earlier.
YinSiXieYi* AddYinSiXieYiView(World& world);

}  // namespace rift
