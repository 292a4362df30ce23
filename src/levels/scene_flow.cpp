/*
 * Holds a single hook that each run start calls before the scene load and the GameStart command.
 */
#include "levels/scene_flow.h"

#include "frame/cv_game.h"
#include "frame/set_game_state_cmd.h"
#include "platform/world.h"

namespace rift {

namespace {
std::function<void()>& RunRequested() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

// Replaces the earlier hook; an empty one clears it.
void OnRunRequested(std::function<void()> hook) { RunRequested() = std::move(hook); }

void StartEndlessGame() {
  // Calling an empty std::function would throw.
  if (RunRequested()) RunRequested()();
  SceneManager::LoadScene(kPlayScene);
  CVgame::Interface().SendCommand(SetGameStateCmd(GameState::GameStart));
}

}  // namespace rift
