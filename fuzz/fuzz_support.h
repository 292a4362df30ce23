#pragma once
// Shared by the fuzz targets: each input is written to a real file in a
// scratch folder of this process, so the loaders run exactly as in the game,
// file reading included; log lines are kept off the terminal.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace rift::fuzz {

inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::filesystem::path f = base / ("riftshot-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(f);
    std::filesystem::create_directories(f);
    std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
    return f;
  }();
  return folder;
}

// Empties the scratch folder (a loader may have moved a file aside).
inline void ClearScratch() {
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder())) std::filesystem::remove_all(entry.path());
}

inline std::filesystem::path WriteScratch(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::filesystem::path file = ScratchFolder() / name;
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  return file;
}

}  // namespace rift::fuzz
