#pragma once
// A fresh folder under the system's temporary folder, unique to this call, so
// test binaries run in parallel (or two build folders at once) never share
// files.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace rift::testing {

inline std::filesystem::path MakeUniqueTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
  return pattern;
}

}  // namespace rift::testing
