// Fuzzes the play templates (weapons, ship, enemies) as the game loads and
// checks them at start-up. The scratch folder holds the shipped template
// files with one of them, chosen by the input's first byte, replaced by the
// rest of the input. Problems must be DataErrors naming the file.
#include <algorithm>
#include <vector>

#include "frame/tables/game_tables.h"
#include "fuzz_support.h"
#include "levels/play_templates.h"
#include "platform/log.h"
#include "platform/template.h"

namespace {
namespace fs = std::filesystem;

const fs::path kAssets = RIFTSHOT_SOURCE_ASSETS;

const rift::GameTables& Tables() {
  static const rift::GameTables tables = rift::LoadGameTables(kAssets / "tables");
  return tables;
}

const std::vector<fs::path>& ShippedFiles() {
  static const std::vector<fs::path> files = [] {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(kAssets / "templates"))
      if (e.path().extension() == ".json") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
  }();
  return files;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<fs::path>& shipped = ShippedFiles();
  if (size == 0 || shipped.empty()) return 0;
  rift::LogCapture quiet;
  // The scratch folder keeps the shipped files; only the replaced one changes.
  static bool copied = false;
  static std::size_t lastReplaced = 0;
  if (!copied) {
    for (const fs::path& f : shipped) fs::copy_file(f, rift::fuzz::ScratchFolder() / f.filename());
    copied = true;
  }
  const fs::path& restore = shipped[lastReplaced];
  fs::copy_file(restore, rift::fuzz::ScratchFolder() / restore.filename(), fs::copy_options::overwrite_existing);
  lastReplaced = data[0] % shipped.size();
  rift::fuzz::WriteScratch(shipped[lastReplaced].filename().string(), data + 1, size - 1);
  try {
    rift::TemplateLibrary library;
    rift::LoadPlayTemplates(library, Tables(), rift::fuzz::ScratchFolder());
  } catch (const rift::DataError&) {
  }
  return 0;
}
