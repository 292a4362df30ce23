#pragma once
// The colours that tell the player's bullets from the enemies', pickups and
// the four wormhole kinds, in a standard palette and in one for each common
// colour-vision deficiency. Shapes already set these apart (the ship's
// bullets are arrow-heads, the enemies' round, pickups their own icons, each
// wormhole kind its own outline); the palettes keep the colours apart too
// for players who see fewer of them.
#include <array>
#include <string_view>

#include "platform/math.h"

namespace rift {

enum class PaletteKind { Standard, Protanopia, Deuteranopia, Tritanopia, Count };

// Wormhole kinds in this order: deflect, rebound, annihilate, teleport.
inline constexpr std::array<std::string_view, 4> kWormholeColourNames = {"deflect", "rebound", "annihilate", "teleport"};

struct ColourPalette {
  std::string_view name;  // stored in the settings, and the translation key's tail
  Color friendlyBullet;
  Color hostileBullet;
  Color pickup;
  std::array<Color, 4> wormholes;  // see kWormholeColourNames
};

const ColourPalette& Palette(PaletteKind kind);
// The palette for a stored name; Standard for an unknown one.
PaletteKind PaletteByName(std::string_view name);

// The palette in force for this program (chosen in the settings).
PaletteKind ActivePalette();
void ActivePalette(PaletteKind kind);

}  // namespace rift
