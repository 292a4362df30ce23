#pragma once
// The game systems that floors above the frame add to the root. The frame is
// the bottom floor of the game and cannot name them: the buff system and the
// mission board are registered by the root at start-up, after its two models,
// in the order plugged in here, and the energy system is registered by the
// run model at every GameStart.
//
// The shell plugs them in once (`PlugInGameSystems`) before the root is
// first touched; the program, the tests and the benchmarks all do.
#include <memory>
#include <vector>

namespace rift {

class IArchitecture;

struct SystemPlugs {
  // Registers one system, under its own type, in the root it is given.
  using Registrar = void (*)(IArchitecture& root);
  // The same for the per-run system, which returns the one it replaced,
  // stopped: the caller keeps it alive until the next replacement, since
  // the replacement happens inside an event the old one is still hearing.
  using RunRegistrar = std::shared_ptr<void> (*)(IArchitecture& root);
  std::vector<Registrar> atStartUp;
  RunRegistrar perRun = nullptr;
};

SystemPlugs& GameSystemPlugs();

}  // namespace rift
