#pragma once
// Where the ship is, for the things that chase it (coins and hearts). The
// ship is the character tagged "player"; it is looked up once and
// remembered, and looked for again at most once a frame while there is none.
namespace rift {

class CharaBase;
class World;

namespace PlayerShip {
// The active ship of `world`, or null.
CharaBase* Find(World& world);
}  // namespace PlayerShip

}  // namespace rift
