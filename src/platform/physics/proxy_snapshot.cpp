#include "platform/physics/proxy_snapshot.h"

#include <cmath>
#include <cstdint>

#include "platform/game_object.h"
#include "platform/physics/grow_buffer.h"
#include "platform/physics/layer_matrix.h"
#include "platform/transform.h"

namespace rift {

void ProxySnapshot::Reserve(std::size_t n) {
  GrowTo(proxy, n);
  GrowTo(layer, n);
  GrowTo(box, n);
}

bool ProxySnapshot::Overlap(std::uint32_t i, std::uint32_t j) const {
  if (!isBox(i) && !isBox(j)) return rift::Overlap(Circle(i), Circle(j));
  if (!isBox(i)) return rift::Overlap(Circle(i), box[j]);
  if (!isBox(j)) return rift::Overlap(box[i], Circle(j));
  return rift::Overlap(box[i], box[j]);
}

const ColliderSampler::ParentFrame& ColliderSampler::FrameOf(const Transform* parent) {
  const auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(parent)) * 0x9E3779B97F4A7C15ull;
  ParentFrame& f = cache_[static_cast<std::size_t>(h >> 58)];
  if (f.key == parent && f.stamp == stamp_) return f;
  f.key = parent;
  f.stamp = stamp_;
  f.origin = parent->TransformPoint({0.f, 0.f});
  f.axisX = parent->TransformPoint({1.f, 0.f}) - f.origin;
  f.axisY = parent->TransformPoint({0.f, 1.f}) - f.origin;
  f.lossyScale = parent->lossyScale();
  f.rotation = parent->eulerZ();
  f.identity = f.origin == Vector2{0.f, 0.f} && f.axisX == Vector2{1.f, 0.f} && f.axisY == Vector2{0.f, 1.f} &&
               f.lossyScale == Vector2{1.f, 1.f} && f.rotation == 0.f;
  return f;
}

// Any collider under any parent: offset, rotation and the parent's frame.
// False when the position is not finite.
bool ColliderSampler::PlaceGeneral(const ColliderTable& table, std::uint32_t s, ProxySnapshot& out) {
  const Transform* t = table.transform(s);
  const ColliderDesc& d = table.desc(s);
  const Vector2 localScale = t->localScale();
  Vector2 p = t->localPosition();
  const float localRotation = t->localEulerZ();
  float rotation = localRotation;
  if (d.offset.x != 0.f || d.offset.y != 0.f) p += Vector2::Rotate(Vector2::Scale(d.offset, localScale), localRotation);
  Vector2 scale = localScale;
  if (const Transform* parent = t->parent()) {
    const ParentFrame& frame = FrameOf(parent);
    p = frame.origin + frame.axisX * p.x + frame.axisY * p.y;
    scale = Vector2::Scale(frame.lossyScale, localScale);
    rotation += frame.rotation;
  }
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  const Vector2 size{std::fabs(scale.x), std::fabs(scale.y)};
  if (d.shape == ColliderShape::Box) {
    const WorldBox box{p, Vector2::FromAngle(rotation), {d.size.x * 0.5f * size.x, d.size.y * 0.5f * size.y}};
    out.box[s] = box;
    out.proxy[s] = {p.x, p.y, box.half.magnitude(), s | ProxySnapshot::kBoxBit};
  } else {
    out.proxy[s] = {p.x, p.y, d.radius * std::max(size.x, size.y), s};
  }
  return true;
}

void ColliderSampler::Sample(const ColliderTable& table, ProxySnapshot& out) {
  if (++stamp_ == 0) {  // after wrap-around no cached frame may look fresh
    cache_.fill({});
    stamp_ = 1;
  }
  const auto slots = static_cast<std::uint32_t>(table.usedSlots());
  out.Reserve(slots);
  out.count = slots;
  out.id = table.ids();
  out.owner = table.owners();
  // Local pointers: the stores below would otherwise make the compiler
  // reload every array's address on every iteration.
  const Transform* const* transforms = table.transforms();
  const int* layerOf = table.layers();
  const std::uint8_t* plain = table.plainCircles();
  const ColliderDesc* desc = table.descs();
  ProxySnapshot::Proxy* proxy = out.proxy.data();
  std::uint8_t* layerOut = out.layer.data();

  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  std::uint32_t layers = 0;
  // Pooled objects share a parent, mostly one at the origin, unturned and
  // unscaled: looked up once for a run of slots under it.
  const Transform* lastParent = nullptr;
  bool lastParentIdentity = false;
  constexpr std::uint32_t kAhead = 8;  // objects are spread over the heap: ask early
  for (std::uint32_t s = 0; s < slots; ++s) {
    if (s + kAhead < slots && transforms[s + kAhead])
      __builtin_prefetch(reinterpret_cast<const char*>(transforms[s + kAhead]) + 16);  // the placement
    const Transform* t = transforms[s];
    // A layer outside the matrix pairs with nothing rather than reading past it.
    const int layer = t ? layerOf[s] : -1;
    if (!LayerMatrix::IsValid(layer)) {
      layerOut[s] = ProxySnapshot::kAbsent;
      continue;
    }
    const Transform* parent = t->parent();
    if (parent && parent != lastParent) {
      lastParent = parent;
      lastParentIdentity = FrameOf(parent).identity;
    }
    if (plain[s] && (!parent || lastParentIdentity)) {
      // A circle centred on its object, in world space already.
      const Vector2 p = t->localPosition(), scale = t->localScale();
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) {  // a lost object touches nothing
        layerOut[s] = ProxySnapshot::kAbsent;
        continue;
      }
      const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
      proxy[s] = {p.x, p.y, desc[s].radius * (sx > sy ? sx : sy), s};
    } else if (!PlaceGeneral(table, s, out)) {
      layerOut[s] = ProxySnapshot::kAbsent;
      continue;
    }
    layerOut[s] = static_cast<std::uint8_t>(layer);
    layers |= 1u << layer;
    const float x = proxy[s].x, y = proxy[s].y;
    minX = x < minX ? x : minX;
    minY = y < minY ? y : minY;
    maxX = x > maxX ? x : maxX;
    maxY = y > maxY ? y : maxY;
  }
  out.layers = layers;
  out.minX = minX;
  out.minY = minY;
  out.maxX = maxX;
  out.maxY = maxY;
}

}  // namespace rift
