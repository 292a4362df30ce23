#pragma once
// Step buffers only ever grow, and grow with headroom, so a scene whose
// counts wobble around a level stops allocating after its first steps.
#include <cstddef>
#include <vector>

namespace rift {

template <class T>
void GrowTo(std::vector<T>& v, std::size_t n) {
  if (v.size() < n) v.resize(n + n / 2 + 16);
}

}  // namespace rift
