#pragma once
// Bounds of the authored counts, sizes, distances and durations, shared by
// the table and template readers, which refuse a value beyond them at
// start-up with the file, the row and the field. Each is far beyond what
// play needs and small enough that no frame's work or memory follows an
// absurd number (a volley of 10^8 bullets, a wave of 10^8 enemies).
namespace rift::DataBounds {

// Bullets of one volley, taken from the pools at once.
inline constexpr int kBulletsPerShot = 100;
// World units: the arena is 30 across.
inline constexpr float kDistance = 100.f;
// World units of a drawn or collider size.
inline constexpr float kSize = 100.f;
// World units a second.
inline constexpr float kSpeed = 100.f;
// Any authored duration, in seconds.
inline constexpr float kSeconds = 3600.f;
// Factors on attack or speed (100 is ten thousand per cent).
inline constexpr float kFactor = 100.f;
// Degrees a second a drone turns.
inline constexpr float kSpin = 3600.f;
// Accuracy points, either way.
inline constexpr int kAccuracy = 1000;
// Diamonds one mission level pays, and the counter increase it asks for.
inline constexpr int kMissionReward = 1'000'000;
inline constexpr int kMissionRequirement = 100'000'000;

}  // namespace rift::DataBounds
