#include "platform/tag_ids.h"

#include <string>
#include <vector>

namespace rift::TagIds {

// Objects are tagged when they are made or pooled, not per frame: a short
// list searched in order is all the look-up needs.
Id Of(std::string_view tag) {
  static std::vector<std::string> known{"Untagged"};
  for (std::size_t i = 0; i < known.size(); ++i)
    if (known[i] == tag) return static_cast<Id>(i);
  if (known.size() >= kOverflow) return kOverflow;
  known.emplace_back(tag);
  return static_cast<Id>(known.size() - 1);
}

}  // namespace rift::TagIds
