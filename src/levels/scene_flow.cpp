/*
 * Requests the play scene first, then sends GameStart as a command through the game root.
 */
#include "levels/scene_flow.h"

#include "frame/cv_game.h"
#include "frame/set_game_state_cmd.h"
#include "platform/world.h"

namespace rift {

void StartEndlessGame() {
  SceneManager::LoadScene(kPlayScene);
  CVgame::Interface().SendCommand(SetGameStateCmd(GameState::GameStart));
}

}  // namespace rift
