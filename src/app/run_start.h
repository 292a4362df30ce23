#pragma once
// What a run's recording must carry besides its inputs for the run to be
// played again inside the game: the random generator, the world's clocks,
// the pointer, the controls, the player record the run was played with, and
// how the run was asked for (seed, loadout, daily challenge). Taken and put
// back at the start of the run's first frame.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace rift {

class PlayerData;
class World;

// This build's name for the recordings it makes, and its version and data.
inline constexpr const char* kRecordingGame = "riftshot";
// Empty when a recording's header is of this build and data, else why not,
// in words ("it was recorded by riftshot 0.1.0 and this is riftshot 0.2.0").
std::string RecordingMismatch(const nlohmann::json& header);
// The version and assets members of a new recording's header.
void StampBuild(nlohmann::json& header);

// The header of a run's recording, taken now.
nlohmann::json TakeRunStart(World& world);
// The record the run was played with; null when the header holds none that
// can be read.
std::shared_ptr<PlayerData> RecordedPlayerData(const nlohmann::json& header);
// Puts the random state, clocks, controls and run setup of `header` back.
// False when they are missing or damaged (nothing is changed then).
bool PutRunStartBack(const nlohmann::json& header, World& world);

}  // namespace rift
