#pragma once
// The only way the global game state changes.
#include "frame/game_state.h"
#include "platform/architecture.h"

namespace rift {

class SetGameStateCmd : public AbstractCommand {
 public:
  explicit SetGameStateCmd(GameState state) : value(state) {}
  GameState value;

 protected:
  void OnExecute() override;
};

}  // namespace rift
