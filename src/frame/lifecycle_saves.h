#pragma once
// Saves the game's records at the moments a phone or desktop app may be
// killed without warning: when it loses focus or is sent to the background.
// SIGINT and SIGTERM become an ordinary quit request, so the loop ends and
// the end-of-application save runs; no file is touched inside the handler.
#include "platform/world_module.h"

namespace rift {

class LifecycleSaves : public WorldModule {
 public:
  // Installs the SIGINT/SIGTERM handlers. A second signal of the same kind
  // ends the program at once, for a game that no longer answers.
  static void InstallSignalHandlers();

  void OnFrameBegin(World& world) override;
};

}  // namespace rift
