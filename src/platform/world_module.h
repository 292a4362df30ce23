#pragma once
// An engine service that the frame loop drives at fixed points (the contact
// world, tweens, UI pointer routing, drawing). Modules run in the order they
// were added and are destroyed in the reverse order, so a module may use any
// module added before it, even from its destructor.

namespace rift {

class World;

class WorldModule {
 public:
  virtual ~WorldModule() = default;
  // After this frame's input events were applied and the scene asked for in
  // the last frame was loaded (a scene asked for now loads as the next begins).
  virtual void OnFrameBegin(World& world) {}
  // After FixedUpdate of every component in one physics step.
  virtual void OnPhysicsStep(World& world, float fixedDeltaTime) {}
  // After Update and the due delayed calls.
  virtual void OnAfterUpdate(World& world, float deltaTime) {}
  // After deferred destroys: the last thing in a frame (drawing).
  virtual void OnFrameEnd(World& world) {}
  // Before the objects of the outgoing scene are destroyed.
  virtual void OnSceneUnloading(World& world) {}
};

}  // namespace rift
