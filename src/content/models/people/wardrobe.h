// All that the driver can choose from. The people of the city dress out of the same tables.
#pragma once

#include <array>

#include "content/models/people/look.h"

namespace kerb::figure {

// Shared by the five tables of both wardrobes, so valid numbers run from 0 to 15. Raising it
// compiles without new rows, and the added places then hold value-initialised entries.
inline constexpr size_t kDesignCount = 16;

struct Wardrobe {
    std::array<Top, kDesignCount> tops;
    std::array<Bottom, kDesignCount> bottoms;
    std::array<Shoes, kDesignCount> shoes;
    std::array<Hair, kDesignCount> hair;
    // Present for both sexes, so that Dressed can index it without asking which wardrobe it has.
    std::array<Beard, kDesignCount> beards;
};

const Wardrobe& WardrobeOf(Sex sex);

/// In the order of the driver's skin ids.
inline constexpr Face kFaces[] = {
    {Rgb(0xE6B394), Rgb(0x3F7FB5), Rgb(0x5B3D28)},
    {Rgb(0xC48A60), Rgb(0x6B4423), Rgb(0x33221A)},
    {Rgb(0x8E5C3D), Rgb(0x4A2C17), Rgb(0x1E1410)},
    {Rgb(0xDDB287), Rgb(0x4A2F1C), Rgb(0x241A16), 0.72f},
};

/// Choices by their places in the tables.
struct Outfit {
    // Indexes kFaces, which has four entries, so it stops at 3 where the numbers below go up to
    // 15.
    size_t face = 0;
    size_t top = 0;
    size_t bottom = 0;
    size_t shoes = 0;
    size_t hair = 0;
    size_t beard = 0;
    // Compares the numbers alone, so outfits that are equal can still look different on a man and
    // a woman.
    bool operator==(const Outfit&) const = default;
};

Look Dressed(Sex sex, const Outfit& outfit);

namespace dye {

inline constexpr Color kSnow = Rgb(0xF4F2EC);
inline constexpr Color kCream = Rgb(0xEBDDBF);
inline constexpr Color kAsh = Rgb(0xA3A9B1);
inline constexpr Color kSlate = Rgb(0x565E6B);
inline constexpr Color kCoal = Rgb(0x292C33);
inline constexpr Color kNavy = Rgb(0x27396B);
inline constexpr Color kDenim = Rgb(0x3D6096);
inline constexpr Color kFaded = Rgb(0x7FA3CC);
inline constexpr Color kSky = Rgb(0x8CC8F0);
inline constexpr Color kCobalt = Rgb(0x2A6FDB);
inline constexpr Color kTeal = Rgb(0x1FA6A0);
inline constexpr Color kMint = Rgb(0x9BE0C0);
inline constexpr Color kGrass = Rgb(0x3DA35A);
inline constexpr Color kOlive = Rgb(0x6C7645);
inline constexpr Color kForest = Rgb(0x35482E);
inline constexpr Color kLemon = Rgb(0xFFC629);
inline constexpr Color kGold = Rgb(0xE2B23C);
inline constexpr Color kOrange = Rgb(0xF5822A);
inline constexpr Color kCoral = Rgb(0xFF7566);
inline constexpr Color kScarlet = Rgb(0xD8342F);
inline constexpr Color kWine = Rgb(0x862A3C);
inline constexpr Color kPink = Rgb(0xF590B8);
inline constexpr Color kViolet = Rgb(0x8259C8);
inline constexpr Color kSand = Rgb(0xCDB185);
inline constexpr Color kTan = Rgb(0xB07A44);
inline constexpr Color kCocoa = Rgb(0x5E3D2A);

// Hair and beards draw on these six, but the groups are not separate: kChestnut also colours the
// men's tall boots, and some hair rows use kScarlet, kCobalt, kPink, kViolet or kTeal from above.
// A changed shade can therefore show in both places.
inline constexpr Color kRaven = Rgb(0x261F1E);
inline constexpr Color kBrunette = Rgb(0x4E3222);
inline constexpr Color kChestnut = Rgb(0x7C4B29);
inline constexpr Color kGinger = Rgb(0xC25E26);
inline constexpr Color kBlond = Rgb(0xE3BC68);
inline constexpr Color kSilver = Rgb(0xC4C6CB);

}  // namespace dye

}  // namespace kerb::figure
