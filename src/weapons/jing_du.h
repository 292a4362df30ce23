#pragma once
// JingDu (精度) means accuracy. (docs/glossary.md lists every such name.)
//
// Accuracy as a random scatter of a heading: 100 aims exactly, lower
// values spread wider, up to +-30 degrees at 0.
namespace rift {

inline constexpr float MaxJingDu = 100.f;
inline constexpr float MaxAngle = 30.f;

// A uniformly random angle in degrees within +-MaxAngle x (100 - jingDu) / 100,
// with jingDu clamped to [0, 100].
float GetJingduAngle(int jingDu);

}  // namespace rift
