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
// to the nearest end of it (and a whole-number member's fraction dropped), a
// member of the wrong kind keeps its default, and one warning lists every
// member mended so: one bad field never costs the rest of the profile.
// Throws RecordFormatError only when `stored` is not an object, leaving
// `data` unchanged.
void ReadPlayerData(const SaveJson& stored, PlayerData& data);

}  // namespace rift
