#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/world.h"

namespace rift {
namespace {
std::uint32_t g_nextSerial = 0;
}  // namespace

Renderable::Renderable() : serial_(g_nextSerial++) {}

void Renderable::OnEnable() {
  if (RenderSystem* rs = RenderSystem::Of(world())) rs->Register(this);
}

void Renderable::OnDisable() {
  if (RenderSystem* rs = RenderSystem::Of(world())) rs->Unregister(this);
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
    for (Renderable* r : renderables_) {
      if (!r->isActiveAndEnabled()) continue;
      float radius = r->BoundsRadius();
      if (radius >= 0.f) {
        Vector2 p = r->transform()->position();
        if (p.x + radius < view.x || p.x - radius > view.xMax() || p.y + radius < view.y || p.y - radius > view.yMax())
          continue;
      }
      std::int64_t key = (static_cast<std::int64_t>(r->sortingOrder_) << 32) | r->serial_;
      order_.emplace_back(key, r);
    }
    std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    painter_.SetView(camera->WorldToPixels());
    painter_.ClearClip();
    for (auto& [key, r] : order_) r->Paint(painter_);
    drawn_ = order_.size();
  }
  for (RenderLayer* layer : layers_) {
    painter_.ClearClip();
    layer->PaintLayer(painter_, world);
  }
}

}  // namespace rift
