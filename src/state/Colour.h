#pragma once

#include <cstdint>

namespace state {

// A 24-bit colour with red in the lowest byte, as the game stores and saves it.
using Colour = std::int32_t;

inline constexpr Colour kBlack = 0;
inline constexpr Colour kRed = 0xFF;
inline constexpr Colour kDarkRed = 0x80;
inline constexpr Colour kBlue = 0xFF0000;
inline constexpr Colour kGreen = 0x8000;
inline constexpr Colour kGrey = 0x808080;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kOrange = 0x0080FF;
// The system colour "application workspace" (top bit set, so saved as a negative number).
inline constexpr Colour kAppWorkspace = static_cast<Colour>(0x8000000Cu);
// The system colour of a plain control's face, the background of groups.
inline constexpr Colour kButtonFace = static_cast<Colour>(0x8000000Fu);

// Colours of the fifteen products; the colour is what identifies a load.
namespace product_colour {
inline constexpr Colour kGold = 65535;
inline constexpr Colour kSilver = 12632256;
inline constexpr Colour kBauxite = 7846137;
inline constexpr Colour kIron = 128;
inline constexpr Colour kWater = 8388608;
inline constexpr Colour kCoal = 1381653;
inline constexpr Colour kGoldJewellery = 54741;
inline constexpr Colour kSilverJewellery = 10461087;
inline constexpr Colour kAluminium = 2920949;
inline constexpr Colour kMetalProducts = 145;
inline constexpr Colour kSlag = 332133;
inline constexpr Colour kGoldPeat = 8454143;
inline constexpr Colour kSilverPeat = 14737632;
inline constexpr Colour kBauxitePeat = 9816315;
inline constexpr Colour kIronPeat = 4210816;
}  // namespace product_colour

}  // namespace state
