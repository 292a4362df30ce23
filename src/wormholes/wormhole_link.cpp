/*
 * Paints the dashes between two paired holes. Paint looks up the pair, its positions and its
 * sprite alphas afresh on each call and keeps no state of its own. The dash pattern's phase comes
 * from the clock alone.
 */
#include "wormholes/wormhole_link.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/render/painter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "wormholes/wormhole_bullet_base.h"

namespace rift {
namespace {

// A hole counts as shown while active and not scaled down to nothing.
bool Shown(const WormholeBulletBase& hole) {
  // The magnitude is compared, so a hole mirrored by a negative scale still counts as shown.
  const Vector2 s = hole.transform()->lossyScale();
  return hole.isActiveAndEnabled() && std::fabs(s.x) > 1e-3f && std::fabs(s.y) > 1e-3f;
}

float AlphaOf(const WormholeBulletBase& hole) {
  const SpriteRenderer* sprite = hole.spriteRenderer();
  return sprite ? sprite->alpha() : 1.f;
}

}  // namespace

void WormholeLink::Paint(Painter& painter) {
  const WormholeBulletBase* hole = gameObject()->GetComponent<WormholeBulletBase>();
  const WormholeBulletBase* partner = hole ? hole->PairPartner() : nullptr;
  if (!hole || !hole->linkLeader || !partner || !Shown(*hole) || !Shown(*partner)) return;
  const Vector2 a = hole->transform()->position();
  const Vector2 b = partner->transform()->position();
  const float length = Vector2::Distance(a, b);
  // Holes on the same spot give no direction, and the division below would be by zero.
  if (length < 1e-3f) return;
  const Vector2 dir = (b - a) / length;
  // The fainter hole sets the strength: alphas of 1 and 0.4 give 0.22.
  const float alpha = 0.55f * std::min(AlphaOf(*hole), AlphaOf(*partner));
  if (alpha <= 0.f) return;
  const Color color = hole->kindColor.WithAlpha(alpha);
  const float period = kDash + kGap;
  // Dashes flow from the first hole to the second.
  float start = std::fmod(Time::time() * kFlowSpeed, period) - period;
  // Starting up to one period early lets a dash emerge from the first hole. At 1 s the phase is
  // 0.3, so start is -0.2 and that dash is cut to 0 to 0.12; the next runs from 0.3 to 0.62. A
  // dash still wholly before the hole ends up with `to` below `from` and is skipped.
  for (; start < length; start += period) {
    const float from = std::max(start, 0.f);
    const float to = std::min(start + kDash, length);
    if (to > from) painter.Line(a + dir * from, a + dir * to, kWidth, color);
  }
}

}  // namespace rift
