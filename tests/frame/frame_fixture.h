#pragma once
// A headless world with the update hub, a fresh game root and a save store in
// a temporary folder of its own, per test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "frame/cv_game.h"
#include "frame/player_data.h"
#include "frame/runtime_data_model.h"
#include "frame/time_system.h"
#include "platform/log.h"
#include "platform/save_store.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace rift::testing {

inline std::filesystem::path MakeTempFolder(const char* prefix) { return MakeUniqueTempFolder(prefix); }

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

class FrameTest : public WorldTest {
 protected:
  FrameTest() : dataDir(MakeTempFolder("riftshot-frame")) {
    CVgame::Dispose();
    SaveStore::Use(dataDir);
    hub = Make("TimeSystem")->AddComponent<TimeSystem>();
  }
  void TearDown() override {
    WorldTest::TearDown();  // the hub goes, and with it the end-of-application save
    CVgame::Dispose();
    SaveStore::Reset();
    std::filesystem::remove_all(dataDir);
  }

  CVgame& Root() { return CVgame::Interface(); }
  std::shared_ptr<RuntimeDataModel> Model() { return Root().GetModel<RuntimeDataModel>(); }
  std::shared_ptr<PlayerData> Record() { return Root().GetModel<PlayerData>(); }
  template <class C>
  void Send(C&& command) {
    Root().SendCommand(std::forward<C>(command));
  }

  std::filesystem::path RecordFile() const { return dataDir / "PlayerData.json"; }
  SaveJson StoredRecord() const { return SaveJson::parse(ReadText(RecordFile())).at("PlayerData"); }
  // Everything in the data folder apart from the record itself.
  std::vector<std::filesystem::path> OtherFiles() const {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dataDir))
      if (e.path() != RecordFile()) out.push_back(e.path());
    return out;
  }

  std::filesystem::path dataDir;
  LogCapture log;
  TimeSystem* hub = nullptr;
};

}  // namespace rift::testing
