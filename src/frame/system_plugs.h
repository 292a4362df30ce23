#pragma once
// The game systems that floors above the frame add to the root. The frame is
// the bottom floor of the game and cannot name them: the buff system and the
// mission board are registered by the root at start-up, after its two models,
// in the order plugged in here, and the energy system is registered by the
// run model at every GameStart.
//
// The shell plugs them in once (`PlugInGameSystems`) before the root is
// first touched; the program, the tests and the benchmarks all do.
#include <vector>

namespace rift {

class IArchitecture;

struct SystemPlugs {
  // Registers one system, under its own type, in the root it is given.
  using Registrar = void (*)(IArchitecture& root);
  std::vector<Registrar> atStartUp;
  Registrar perRun = nullptr;
};

SystemPlugs& GameSystemPlugs();

}  // namespace rift
