#pragma once
// The wormhole showcase ("wormholes"): the four kinds take turns, ten
// seconds each, over a steady stream of hostile and friendly bullets, with
// the shown kind's name as a caption.
namespace rift {

class World;

inline constexpr const char* kWormholeShowcaseScene = "wormholes";

void BuildWormholeShowcaseScene(World& world);

}  // namespace rift
