#pragma once
// The global game state. It lives in the run model's CurState and changes
// only through SetGameStateCmd.
#include <cstdint>

#include "frame/enum_names.h"

namespace rift {

enum class GameState : std::int32_t {
  Home = 0,
  GameStart = 1,
  LevelPlaying = 2,
  OutUpgrade = 3,  // declared for the data's sake; nothing enters it
  InUpgrade = 4,
  PlayerDead = 5,
  GameEnd = 6,
};

template <>
struct EnumNames<GameState> {
  static constexpr std::array<std::string_view, 7> names{"Home",      "GameStart",  "LevelPlaying", "OutUpgrade",
                                                         "InUpgrade", "PlayerDead", "GameEnd"};
};

}  // namespace rift
