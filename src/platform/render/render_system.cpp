#include "platform/render/render_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/world.h"

namespace rift {
namespace {
std::uint32_t g_nextSerial = 0;

// Sorts by key, least significant byte first, skipping the bytes every key
// shares: a frame's keys (sorting order, creation serial) differ in three or
// four bytes, so a few linear passes replace a comparison sort.
template <class Item>
void RadixSortByKey(std::vector<Item>& items, std::vector<Item>& scratch) {
  const std::size_t n = items.size();
  if (n < 2) return;
  constexpr int kDigits = 8;
  std::array<std::array<std::uint32_t, 256>, kDigits> counts{};
  for (const Item& it : items)
    for (int d = 0; d < kDigits; ++d) ++counts[d][(static_cast<std::uint64_t>(it.key) >> (8 * d)) & 0xFF];
  scratch.resize(n);
  Item* src = items.data();
  Item* dst = scratch.data();
  for (int d = 0; d < kDigits; ++d) {
    std::array<std::uint32_t, 256>& count = counts[d];
    if (count[(static_cast<std::uint64_t>(src[0].key) >> (8 * d)) & 0xFF] == n) continue;  // all equal
    std::uint32_t sum = 0;
    for (std::uint32_t& c : count) {
      const std::uint32_t here = c;
      c = sum;
      sum += here;
    }
    for (std::size_t i = 0; i < n; ++i) dst[count[(static_cast<std::uint64_t>(src[i].key) >> (8 * d)) & 0xFF]++] = src[i];
    std::swap(src, dst);
  }
  if (src != items.data()) std::copy(src, src + n, items.data());
}
}  // namespace

Renderable::Renderable() : serial_(g_nextSerial++) {}

void Renderable::OnEnable() {
  if (RenderSystem* rs = RenderSystem::Of(world())) rs->Register(this);
}

void Renderable::OnDisable() {
  if (RenderSystem* rs = RenderSystem::Of(world())) rs->Unregister(this);
}

float Renderable::BoundsRadius() const {
  if (unitBounds_ < 0.f) return unitBounds_;
  const Vector2 scale = transform()->lossyScale();
  return unitBounds_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

RenderSystem* RenderSystem::Of(World& world) { return world.GetModule<RenderSystem>(); }

void RenderSystem::Register(Renderable* r) {
  if (r->slot_ >= 0) return;
  r->slot_ = static_cast<int>(renderables_.size());
  renderables_.push_back(r);
}

void RenderSystem::Unregister(Renderable* r) {
  if (r->slot_ < 0) return;
  auto i = static_cast<std::size_t>(r->slot_);
  renderables_[i] = renderables_.back();
  renderables_[i]->slot_ = static_cast<int>(i);
  renderables_.pop_back();
  r->slot_ = -1;
}

void RenderSystem::AddLayer(RenderLayer* layer) {
  layers_.push_back(layer);
  std::stable_sort(layers_.begin(), layers_.end(),
                   [](RenderLayer* a, RenderLayer* b) { return a->layerOrder() < b->layerOrder(); });
}

void RenderSystem::RemoveLayer(RenderLayer* layer) { std::erase(layers_, layer); }

void RenderSystem::OnFrameEnd(World& world) { Paint(world); }

void RenderSystem::Paint(World& world) {
  list_.Clear();
  drawn_ = 0;
  Camera* camera = Camera::main();
  if (camera) {
    list_.clearColor = camera->backgroundColor();
    Rect view = camera->ViewRect();
    order_.clear();
    poses_.clear();
    // Only enabled renderables on active objects are registered (they join
    // in OnEnable and leave in OnDisable), so none needs checking here. Each
    // one's placement is read once, for the cull and for its sprite's mesh.
    for (Renderable* r : renderables_) {
      const Transform::Pose pose = r->transform()->WorldPose();
      if (r->unitBounds_ >= 0.f) {
        const float radius = r->unitBounds_ * std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
        const Vector2 p = pose.position;
        if (p.x + radius < view.x || p.x - radius > view.xMax() || p.y + radius < view.y || p.y - radius > view.yMax())
          continue;
      }
      // Sorting order first (biased so negative orders sort below), then
      // creation.
      const std::uint64_t order = static_cast<std::uint32_t>(r->sortingOrder_) ^ 0x80000000u;
      order_.push_back({static_cast<std::int64_t>((order << 32) | r->serial_), r, static_cast<std::uint32_t>(poses_.size())});
      poses_.push_back(pose);
    }
    RadixSortByKey(order_, orderScratch_);
    painter_.SetView(camera->WorldToPixels());
    painter_.ClearClip();
    for (const Placed& placed : order_) {
      Renderable* r = placed.renderable;
      if (r->drawnFromPose_) static_cast<SpriteRenderer*>(r)->Paint(painter_, poses_[placed.pose]);
      else r->Paint(painter_);
    }
    drawn_ = order_.size();
  }
  for (RenderLayer* layer : layers_) {
    painter_.ClearClip();
    layer->PaintLayer(painter_, world);
  }
}

}  // namespace rift
