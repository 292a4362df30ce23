#pragma once
// The stored form of the player record: one JSON object with a member per
// field, in a fixed order; the two flags as booleans and every bindable as
// {"Value": ...} (a number, or ISO 8601 text for LastPlayTime).
#include <stdexcept>

#include "frame/player_data.h"
#include "platform/save_store.h"

namespace rift {

// A stored record that cannot be taken as a player record; the message names
// the member.
class RecordFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

SaveJson PlayerDataToJson(const PlayerData& data);

// Sets every member found in `stored` without notifying anyone: members not
// stored keep their values and unknown members are ignored. Numbers are taken
// in either form (0 or 0.0); a number outside its member's range is brought
// to the nearest end of it, and one warning lists every such member. Throws
// RecordFormatError for a member of the wrong kind, leaving `data` unchanged.
void ReadPlayerData(const SaveJson& stored, PlayerData& data);

}  // namespace rift
