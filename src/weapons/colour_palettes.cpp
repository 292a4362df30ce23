/*
 * Keeps a fixed table of palettes and the one choice in force. Lookups go by enum value or stored
 * name, and callers that draw read the choice through ActivePalette and pass it to Palette.
 */
#include "weapons/colour_palettes.h"

#include <cstdint>

namespace rift {
namespace {

// Splits 0xRRGGBB into channels from 0 to 1, fully opaque: 0xff8000 gives 1, about 0.502, and 0.
constexpr Color Hex(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
          static_cast<float>(rgb & 0xff) / 255.f, 1.f};
}

// Red-green deficiencies keep blue against yellow and light against dark,
// so those carry the pairs; tritanopia keeps red against cyan instead.
const ColourPalette kPalettes[] = {
    {"standard", Hex(0xffd54a), Hex(0xff3b5c), Hex(0x4ee07a), {Hex(0x3d9bff), Hex(0xff8c1a), Hex(0xc855ff), Hex(0x2ee6c8)}},
    {"protanopia", Hex(0xffe14d), Hex(0x2a6cff), Hex(0xf2f2f2), {Hex(0x56b4e9), Hex(0xe69f00), Hex(0xf2f2f2), Hex(0x1f3dbf)}},
    {"deuteranopia", Hex(0xffe14d), Hex(0x2a6cff), Hex(0xf2f2f2), {Hex(0x56b4e9), Hex(0xe69f00), Hex(0xf2f2f2), Hex(0x1f3dbf)}},
    {"tritanopia", Hex(0xff4fa0), Hex(0x00c2d6), Hex(0xffe14d), {Hex(0xff2a2a), Hex(0x1fd1e0), Hex(0xf2f2f2), Hex(0x7a2a8c)}},
};
// Checks the count only; the rows must also follow the enum's order, since the value is used as
// the index.
static_assert(std::size(kPalettes) == static_cast<std::size_t>(PaletteKind::Count));

PaletteKind g_active = PaletteKind::Standard;

}  // namespace

const ColourPalette& Palette(PaletteKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  // An index past the table, Count included, falls back to the standard row.
  return kPalettes[i < std::size(kPalettes) ? i : 0];
}

PaletteKind PaletteByName(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kPalettes); ++i)
    if (kPalettes[i].name == name) return static_cast<PaletteKind>(i);
  return PaletteKind::Standard;
}

PaletteKind ActivePalette() { return g_active; }
// Count is not a palette, so passing it selects Standard.
void ActivePalette(PaletteKind kind) { g_active = kind < PaletteKind::Count ? kind : PaletteKind::Standard; }

}  // namespace rift
