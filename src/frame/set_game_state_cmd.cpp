#include "frame/set_game_state_cmd.h"

#include "frame/cv_game.h"
#include "frame/runtime_data_model.h"

namespace rift {

void SetGameStateCmd::OnExecute() {
  // Held here: at GameEnd the model replaces itself in the root while its
  // handlers are still running.
  auto model = GetModel<RuntimeDataModel>();
  const bool endsRun = value == GameState::GameEnd && model->CurState.Value() != GameState::GameEnd;
  model->CurState.Value(value);
  // A finished run is a save point: the diamonds and daily counters it earned
  // must survive the app being killed later.
  if (endsRun) CVgame::Interface().SaveCheckpoint();
}

}  // namespace rift
