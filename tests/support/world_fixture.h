#pragma once
// A fresh headless world per test, driven frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/random.h"
#include "platform/world.h"

namespace rift::testing {

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    Random::InitState(1234);
    Assets::SetRoot(RIFTSHOT_SOURCE_ASSETS);
  }
  // Ends the world while the derived fixture's members still exist, since
  // OnDisable/OnDestroy of test components may write to them.
  void TearDown() override { world.Shutdown(); }

  void Frames(int n, float dt = 1.f / 60.f) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  GameObject* Make(const std::string& name = "object", Transform* parent = nullptr) {
    return world.CreateGameObject(name, parent);
  }

  World world;
};

// Records the hooks it receives into a shared journal as "name.Hook".
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  int updates = 0, fixedUpdates = 0, lateUpdates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (updates++ == 0) Note("Update");
  }
  void FixedUpdate() override {
    if (fixedUpdates++ == 0) Note("FixedUpdate");
  }
  void LateUpdate() override {
    if (lateUpdates++ == 0) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_->push_back(label_ + "." + hook); }
  std::vector<std::string>* journal_;
  std::string label_;
};

}  // namespace rift::testing
