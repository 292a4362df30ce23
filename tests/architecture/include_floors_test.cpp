// The game's folders stand in one order of floors, written at the top of
// docs/architecture.md: a file includes only headers of its own floor and of
// the floors below it. The engine (platform/) includes nothing of the game,
// and only the SDL back-end includes SDL. This test reads every quoted and
// angled include under src/ and names each one that breaks those rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSourceRoot = RIFTSHOT_SOURCE_DIR;

// The floors, top first: the first word of every line of the ```floors block.
std::vector<std::string> ReadFloors(const fs::path& doc) {
  std::ifstream in(doc);
  std::vector<std::string> floors;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!inside) {
      inside = line.rfind("```floors", 0) == 0;
      continue;
    }
    if (line.rfind("```", 0) == 0) break;
    std::istringstream words(line);
    std::string folder;
    if (words >> folder) {
      if (folder.back() == '/') folder.pop_back();
      floors.push_back(folder);
    }
  }
  return floors;
}

// Index of the floor a path under src/ belongs to (the longest matching
// folder), or -1.
int FloorOf(const std::string& path, const std::vector<std::string>& floors) {
  int best = -1;
  std::size_t bestLength = 0;
  for (std::size_t i = 0; i < floors.size(); ++i) {
    const std::string& f = floors[i];
    if (path.size() > f.size() && path.compare(0, f.size(), f) == 0 && path[f.size()] == '/' &&
        f.size() > bestLength) {
      best = static_cast<int>(i);
      bestLength = f.size();
    }
  }
  return best;
}

bool IsEngine(const std::string& floor) { return floor == "platform" || floor.rfind("platform/", 0) == 0; }

// Every broken rule under `src`, one line each: "file:line: what".
std::vector<std::string> CheckIncludes(const fs::path& src, const std::vector<std::string>& floors) {
  static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
  static const std::regex angled(R"(^\s*#\s*include\s*<(SDL[^>]*)>)");
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (entry.is_directory()) {
      const std::string dir = fs::relative(entry.path(), src).generic_string();
      if (FloorOf(dir + "/x", floors) < 0) faults.push_back("src/" + dir + "/: on no floor of docs/architecture.md");
      continue;
    }
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    const int own = FloorOf(file, floors);
    if (own < 0) continue;  // already reported with its folder
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string where = "src/" + file + ":" + std::to_string(number) + ": ";
      std::smatch m;
      if (std::regex_search(line, m, angled) && floors[own] != "platform/sdl") {
        faults.push_back(where + "includes <" + m[1].str() + ">; only platform/sdl/ may include SDL");
        continue;
      }
      if (!std::regex_search(line, m, quoted)) continue;
      const std::string target = m[1].str();
      const int theirs = FloorOf(target, floors);
      if (theirs < 0) continue;  // a header beside the file, or a system one
      if (IsEngine(floors[own]) && !IsEngine(floors[theirs]))
        faults.push_back(where + "includes " + target + "; the engine knows nothing of the game");
      else if (theirs < own)
        faults.push_back(where + "includes " + target + ", which is above " + floors[own] + "/");
    }
  }
  return faults;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

TEST(IncludeFloors, EveryIncludeInTheSourceTreePointsDown) {
  const std::vector<std::string> floors = ReadFloors(kSourceRoot / "docs" / "architecture.md");
  ASSERT_FALSE(floors.empty()) << "docs/architecture.md has no ```floors block";
  EXPECT_EQ(floors.back(), "platform") << "the engine is the bottom floor";
  const std::vector<std::string> faults = CheckIncludes(kSourceRoot / "src", floors);
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// The checker itself, on a small tree with one fault of each kind.
TEST(IncludeFloors, NamesEachBrokenRuleWithFileAndLine) {
  // Named by process, so parallel test runs never share it.
  const fs::path root = fs::temp_directory_path() / ("riftshot-floors-" + std::to_string(getpid()));
  fs::remove_all(root);
  auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  };
  write("app/main.cpp", "#include \"platform/sdl/window.h\"\n#include \"top/a.h\"\n");
  write("top/a.h", "#pragma once\n#include \"low/b.h\"\n#include \"top/c.h\"\n");
  write("low/b.h", "#pragma once\n\n#include \"top/a.h\"\n");
  write("low/d.cpp", "#include <SDL.h>\n#include <vector>\n");
  write("platform/e.cpp", "#include \"low/b.h\"\n#include \"platform/f.h\"\n");
  write("platform/sdl/g.cpp", "#include <SDL.h>\n");
  write("stray/h.cpp", "\n");
  const std::vector<std::string> floors = {"app", "platform/sdl", "top", "low", "platform"};

  std::vector<std::string> faults = CheckIncludes(root, floors);
  std::sort(faults.begin(), faults.end());
  const std::vector<std::string> expected = {
      "src/low/b.h:3: includes top/a.h, which is above low/",
      "src/low/d.cpp:1: includes <SDL.h>; only platform/sdl/ may include SDL",
      "src/platform/e.cpp:1: includes low/b.h; the engine knows nothing of the game",
      "src/stray/: on no floor of docs/architecture.md",
  };
  EXPECT_EQ(faults, expected);
  fs::remove_all(root);
}

}  // namespace
