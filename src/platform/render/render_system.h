#pragma once
// Fills the frame's draw list: the scene's sprites and world texts through
// the main camera, ordered by sorting order (then creation order), then the
// layers drawn over the scene (the UI canvases). Sprites are untextured
// triangles, so a whole scene usually goes out as one batch.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/render/painter.h"
#include "platform/transform.h"
#include "platform/world_module.h"

namespace rift {

class Camera;
class World;

// Something in the scene that draws itself in world units.
class Renderable : public Component {
 public:
  Renderable();
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int order) { sortingOrder_ = order; }
  // Radius of a circle around the object's position that holds everything
  // it draws, for culling; negative draws always.
  float BoundsRadius() const;
  virtual void Paint(Painter& painter) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The bounds' radius at unit scale (negative: drawn always), kept by the
  // kinds that cull, whenever what they draw changes size: the frame's cull
  // then costs a multiplication, not a call and a square root.
  void unitBoundsRadius(float radius) { unitBounds_ = radius; }
  // Sprites are drawn from the placement the cull already read.
  void drawnFromPose(bool on) { drawnFromPose_ = on; }

 private:
  friend class RenderSystem;
  int sortingOrder_ = 0;
  std::uint32_t serial_;
  int slot_ = -1;  // index in the render system's list while registered
  float unitBounds_ = -1.f;
  bool drawnFromPose_ = false;
};

// Drawn over the scene, in ascending order (the UI is one).
class RenderLayer {
 public:
  virtual ~RenderLayer() = default;
  virtual int layerOrder() const = 0;
  virtual void PaintLayer(Painter& painter, World& world) = 0;
};

class RenderSystem final : public WorldModule {
 public:
  explicit RenderSystem(DrawList& list) : list_(list), painter_(list) {}
  static RenderSystem* Of(World& world);

  void OnFrameEnd(World& world) override;
  // Draws the frame now (OnFrameEnd calls it; tests and screenshots may too).
  void Paint(World& world);

  void AddLayer(RenderLayer* layer);
  void RemoveLayer(RenderLayer* layer);

  void Register(Renderable* r);
  void Unregister(Renderable* r);

  DrawList& drawList() { return list_; }
  std::size_t drawnCount() const { return drawn_; }
  std::size_t registeredCount() const { return renderables_.size(); }

 private:
  DrawList& list_;
  Painter painter_;
  // A renderable that passed the cull: its place in the drawing order, and
  // the world placement the cull read, for the sprites to draw from.
  struct Placed {
    std::int64_t key;
    Renderable* renderable;
    std::uint32_t pose;  // index in poses_
  };
  std::vector<Renderable*> renderables_;
  std::vector<Placed> order_;  // reused every frame
  std::vector<Placed> orderScratch_;
  std::vector<Transform::Pose> poses_;
  std::vector<RenderLayer*> layers_;
  std::size_t drawn_ = 0;
};

}  // namespace rift
