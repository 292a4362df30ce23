#pragma once
// The stored form of the mission record, root "Mission" of the save store:
// {"date": ISO 8601 day of the last draw, "m1", "m2", "m3": missions}. A
// mission keeps its own copy of its table row, so a later change of the
// table does not change a mission the player is already working on.
#include <memory>
#include <stdexcept>

#include "missions/mission_item.h"
#include "platform/save_store.h"

namespace rift {

// Stored content that cannot be taken as a mission; the message names the
// member.
class MissionFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

SaveJson MissionToJson(const MissionItem& mission);
// A mission as stored: its row, level, start value, ad progress and last
// counter value (`reqNum` is taken again from the row; the play progress is
// recomputed when the mission is bound).
std::unique_ptr<MissionItem> MissionFromJson(const SaveJson& stored);

}  // namespace rift
