#pragma once
// What a recording keeps of the device's screen beyond its size: the pixels
// per point and the safe-area insets. Layouts are measured in points and
// kept inside the safe area, so a run recorded on a phone must be laid out
// with the phone's figures again when it plays back, or a recorded tap lands
// beside the button it pressed.
#include <nlohmann/json.hpp>

#include "platform/display.h"

namespace rift {

nlohmann::json RecordedDisplay(const DisplayInfo& display);
// A header without the field (older recordings) or with figures out of any
// device's range reads as a plain desktop display.
DisplayInfo DisplayFromRecording(const nlohmann::json& header);

}  // namespace rift
