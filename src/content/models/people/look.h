// What a person looks like. The same description shapes the mesh and paints its picture.
#pragma once

#include <string_view>

#include "content/models/people/people.h"
#include "platform/math/color.h"

namespace kerb::figure {

struct Face {
    Color skin;
    Color iris;
    Color brows;
    float eyeOpening = 1;
};

enum class Pattern { Plain, Stripes, Pinstripes, Plaid, Dots, Flowers, Band, Camouflage, Chequer };

enum class TopCut { Tank, Tee, Polo, Shirt, Sweater, Hoodie, Jacket, Suit, Waistcoat, Workwear };
enum class Sleeves { None, Short, Rolled, Long };
struct Top {
    TopCut cut;
    Sleeves sleeves;
    Color main;
    Color trim;  ///< of the pattern, the emblem, or what is worn beneath
    Pattern pattern = Pattern::Plain;
    std::string_view emblem = {};  ///< a symbol on the chest; only its right half is shown, mirrored
};

enum class BottomCut { Jeans, Trousers, Cargo, Track, Workwear, Leggings, Shorts, Skirt, LongSkirt };
struct Bottom {
    BottomCut cut;
    Color main;
    Color trim;
    Pattern pattern = Pattern::Plain;
};

enum class ShoeCut { Trainers, HighTops, Leather, Boots, TallBoots, Sandals, Pumps };
struct Shoes {
    ShoeCut cut;
    Color main;
    Color trim;
};

enum class HairCut {
    Bald,
    Buzz,
    Short,
    Parted,
    Quiff,
    Spiky,
    Curly,
    Afro,
    Mohawk,
    Mop,
    Pixie,
    Bob,
    Long,
    Waves,
    Ponytail,
    Pigtails,
    Bun,
    TwinBuns,
};
struct Hair {
    HairCut cut;
    Color color;
};

enum class BeardCut {
    None,
    Stubble,
    Moustache,
    Handlebar,
    SoulPatch,
    Goatee,
    Circle,
    ChinStrap,
    Chops,
    Short,
    Full
};
struct Beard {
    BeardCut cut = BeardCut::None;
    Color color = kBlack;
};

struct Look {
    Sex sex;
    Face face;
    Top top;
    Bottom bottom;
    Shoes shoes;
    Hair hair;
    Beard beard = {};
    bool wearsHat = false;  ///< which flattens the hair
};

// Where garments end, as heights on the figure at rest.

inline constexpr float kWaistY = 0.985f;
inline constexpr float kNecklineY = 1.487f;

constexpr float CuffY(Sleeves sleeves) {
    constexpr float kHeights[] = {1.5f, 1.255f, 1.09f, 0.915f};
    return kHeights[static_cast<int>(sleeves)];
}

constexpr bool IsSkirt(BottomCut cut) { return cut == BottomCut::Skirt || cut == BottomCut::LongSkirt; }
constexpr float HemY(BottomCut cut) {
    switch (cut) {
        case BottomCut::Skirt: return 0.63f;
        case BottomCut::Shorts: return 0.58f;
        case BottomCut::LongSkirt: return 0.42f;
        case BottomCut::Leggings: return 0.15f;
        default: return 0.095f;
    }
}

/// 0 for a shoe that ends below the ankle.
constexpr float ShaftY(ShoeCut cut) {
    return cut == ShoeCut::TallBoots  ? 0.39f
           : cut == ShoeCut::Boots    ? 0.21f
           : cut == ShoeCut::HighTops ? 0.155f
                                      : 0;
}

}  // namespace kerb::figure
