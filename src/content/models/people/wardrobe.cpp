/*
 * Holds two constant catalogues of clothes, shoes, hair and beards, one for men and one for women,
 * and turns a set of row numbers into a complete look. WardrobeOf picks the catalogue by sex;
 * Dressed takes one row from each of its tables by place and adds a face from the table that both
 * sexes share. Nothing here changes at run time, so the same sex and outfit give the same look on
 * each call.
 */
#include "content/models/people/wardrobe.h"

namespace kerb::figure {
namespace {

using namespace dye;
using enum Pattern;

// The place of a row is its identity: an Outfit stores only the number, so inserting, removing or
// swapping rows changes what an existing outfit wears. With top = 3 a man gets the rolled-sleeve
// shirt in scarlet and coal plaid. A seventeenth row does not compile, whereas a missing one does
// and leaves a value-initialised entry at the end. The first rows make up the default outfit:
// lemon polo, denim jeans, snow trainers, parted brunette hair and no beard.
constexpr Wardrobe kMensWardrobe{
    .tops = {{
        {TopCut::Polo, Sleeves::Short, kLemon, kCoal, Chequer},
        {TopCut::Tee, Sleeves::Short, kSnow, kScarlet, Plain, "star"},
        {TopCut::Jacket, Sleeves::Long, kCocoa, kCream},
        {TopCut::Shirt, Sleeves::Rolled, kScarlet, kCoal, Plaid},
        {TopCut::Hoodie, Sleeves::Long, kTeal, kSnow},
        {TopCut::Shirt, Sleeves::Short, kCobalt, kSnow, Flowers},
        {TopCut::Suit, Sleeves::Long, kNavy, kScarlet},
        {TopCut::Sweater, Sleeves::Long, kSnow, kNavy, Stripes},
        {TopCut::Tee, Sleeves::Short, kCoal, kLemon, Plain, "local_taxi"},
        {TopCut::Jacket, Sleeves::Long, kDenim, kSnow},
        {TopCut::Polo, Sleeves::Short, kGrass, kSnow, Band},
        {TopCut::Waistcoat, Sleeves::Rolled, kSlate, kWine},
        {TopCut::Tank, Sleeves::None, kOrange, kSnow},
        {TopCut::Hoodie, Sleeves::Long, kOlive, kForest, Camouflage},
        {TopCut::Shirt, Sleeves::Long, kSky, kCobalt, Pinstripes},
        {TopCut::Sweater, Sleeves::Long, kWine, kGold, Plain, "anchor"},
    }},
    .bottoms = {{
        {BottomCut::Jeans, kDenim, kGold},
        {BottomCut::Trousers, kSand, kCocoa},
        {BottomCut::Track, kCoal, kSnow},
        {BottomCut::Shorts, kCream, kCocoa},
        {BottomCut::Cargo, kOlive, kForest},
        {BottomCut::Jeans, kFaded, kSnow},
        {BottomCut::Trousers, kNavy, kAsh},
        {BottomCut::Shorts, kCoral, kSnow, Flowers},
        {BottomCut::Jeans, kCoal, kAsh},
        {BottomCut::Track, kScarlet, kSnow},
        {BottomCut::Trousers, kSlate, kSnow, Pinstripes},
        {BottomCut::Cargo, kSand, kCocoa, Camouflage},
        {BottomCut::Shorts, kNavy, kSnow},
        {BottomCut::Trousers, kSnow, kAsh},
        {BottomCut::Trousers, kGrass, kNavy, Plaid},
        {BottomCut::Trousers, kWine, kCoal},
    }},
    .shoes = {{
        {ShoeCut::Trainers, kSnow, kScarlet}, {ShoeCut::Leather, kCocoa, kCoal},  {ShoeCut::HighTops, kScarlet, kSnow},
        {ShoeCut::Boots, kTan, kCocoa},       {ShoeCut::Trainers, kCobalt, kLemon}, {ShoeCut::Sandals, kCocoa, kSand},
        {ShoeCut::Leather, kCoal, kCoal},     {ShoeCut::HighTops, kLemon, kCoal},  {ShoeCut::Trainers, kCoal, kSnow},
        {ShoeCut::TallBoots, kChestnut, kCoal}, {ShoeCut::Trainers, kGrass, kSnow}, {ShoeCut::Leather, kSnow, kTan},
        {ShoeCut::Boots, kCoal, kSlate},      {ShoeCut::Trainers, kOrange, kNavy}, {ShoeCut::Sandals, kTeal, kCoal},
        {ShoeCut::HighTops, kViolet, kMint},
    }},
    .hair = {{
        {HairCut::Parted, kBrunette}, {HairCut::Short, kRaven},     {HairCut::Quiff, kBlond},   {HairCut::Curly, kChestnut},
        {HairCut::Buzz, kRaven},      {HairCut::Mop, kGinger},      {HairCut::Spiky, kRaven},   {HairCut::Parted, kSilver},
        {HairCut::Afro, kRaven},      {HairCut::Bald, kRaven},      {HairCut::Bun, kBrunette},  {HairCut::Mohawk, kScarlet},
        {HairCut::Long, kBlond},      {HairCut::Quiff, kRaven},     {HairCut::Short, kGinger},  {HairCut::Spiky, kCobalt},
    }},
    .beards = {{
        {BeardCut::None, kRaven},         {BeardCut::Stubble, kBrunette}, {BeardCut::Moustache, kBrunette},
        {BeardCut::Short, kBrunette},     {BeardCut::Goatee, kRaven},     {BeardCut::Full, kGinger},
        {BeardCut::Handlebar, kRaven},    {BeardCut::Circle, kChestnut},  {BeardCut::ChinStrap, kRaven},
        {BeardCut::Full, kSilver},        {BeardCut::SoulPatch, kBrunette}, {BeardCut::Short, kBlond},
        {BeardCut::Chops, kChestnut},     {BeardCut::Full, kRaven},       {BeardCut::Handlebar, kSilver},
        {BeardCut::Circle, kRaven},
    }},
};

// Numbered like the men's tables, but a number can mean another design: top = 3 is a plaid shirt
// here too, though in teal and navy, while top = 5 is a dotted tee instead of a flowered shirt. An
// outfit therefore has to be read together with its sex. The empty beards list still makes 16
// value-initialised entries, so a beard number from 0 to 15 stays a valid index and gives the same
// Beard whichever it is.
constexpr Wardrobe kWomensWardrobe{
    .tops = {{
        {TopCut::Polo, Sleeves::Short, kLemon, kCoal, Chequer},
        {TopCut::Tee, Sleeves::Short, kSnow, kScarlet, Plain, "favorite"},
        {TopCut::Jacket, Sleeves::Long, kCoal, kPink},
        {TopCut::Shirt, Sleeves::Rolled, kTeal, kNavy, Plaid},
        {TopCut::Hoodie, Sleeves::Long, kPink, kSnow},
        {TopCut::Tee, Sleeves::Short, kScarlet, kSnow, Dots},
        {TopCut::Suit, Sleeves::Long, kNavy, kSnow},
        {TopCut::Sweater, Sleeves::Long, kSnow, kNavy, Stripes},
        {TopCut::Tank, Sleeves::None, kCoral, kSnow},
        {TopCut::Jacket, Sleeves::Long, kFaded, kSnow},
        {TopCut::Shirt, Sleeves::Short, kViolet, kCream, Flowers},
        {TopCut::Waistcoat, Sleeves::Rolled, kWine, kCoal},
        {TopCut::Tee, Sleeves::Short, kMint, kTeal, Plain, "star"},
        {TopCut::Sweater, Sleeves::Long, kOrange, kCream, Band},
        {TopCut::Tank, Sleeves::None, kOlive, kForest, Camouflage},
        {TopCut::Suit, Sleeves::Long, kScarlet, kCoal},
    }},
    .bottoms = {{
        {BottomCut::Jeans, kDenim, kGold},
        {BottomCut::Skirt, kCoal, kSlate},
        {BottomCut::Leggings, kViolet, kSnow},
        {BottomCut::Shorts, kFaded, kSnow},
        {BottomCut::LongSkirt, kTeal, kCream, Flowers},
        {BottomCut::Trousers, kSnow, kAsh},
        {BottomCut::Skirt, kScarlet, kNavy, Plaid},
        {BottomCut::Jeans, kCoal, kAsh},
        {BottomCut::Track, kPink, kSnow},
        {BottomCut::Skirt, kNavy, kSnow, Dots},
        {BottomCut::Cargo, kOlive, kForest},
        {BottomCut::LongSkirt, kGold, kCocoa},
        {BottomCut::Leggings, kCoal, kSnow},
        {BottomCut::Shorts, kSand, kCocoa},
        {BottomCut::Skirt, kSnow, kSky},
        {BottomCut::Trousers, kWine, kCoal},
    }},
    .shoes = {{
        {ShoeCut::Trainers, kSnow, kPink},   {ShoeCut::Pumps, kScarlet, kCoal},   {ShoeCut::TallBoots, kCocoa, kCoal},
        {ShoeCut::HighTops, kTeal, kSnow},   {ShoeCut::Sandals, kGold, kTan},     {ShoeCut::Boots, kCoal, kSlate},
        {ShoeCut::Trainers, kCoral, kSnow},  {ShoeCut::Pumps, kCoal, kCoal},      {ShoeCut::TallBoots, kLemon, kCoal},
        {ShoeCut::Leather, kTan, kCocoa},    {ShoeCut::HighTops, kPink, kViolet}, {ShoeCut::Sandals, kSnow, kSand},
        {ShoeCut::Boots, kWine, kCoal},      {ShoeCut::Trainers, kNavy, kMint},   {ShoeCut::Pumps, kCobalt, kSand},
        {ShoeCut::TallBoots, kSnow, kAsh},
    }},
    .hair = {{
        {HairCut::Ponytail, kChestnut}, {HairCut::Long, kBlond},     {HairCut::Bob, kRaven},       {HairCut::Waves, kGinger},
        {HairCut::Bun, kBrunette},      {HairCut::Pixie, kBlond},    {HairCut::Afro, kRaven},      {HairCut::Pigtails, kGinger},
        {HairCut::Long, kRaven},        {HairCut::Bob, kPink},       {HairCut::Curly, kBrunette},  {HairCut::Ponytail, kBlond},
        {HairCut::TwinBuns, kViolet},   {HairCut::Waves, kBrunette}, {HairCut::Pixie, kSilver},    {HairCut::Long, kTeal},
    }},
    .beards = {},
};

}  // namespace

// A value other than Sex::Man gets the women's tables. The reference points at a constant with
// static storage, so a caller may keep it for as long as the program runs.
const Wardrobe& WardrobeOf(Sex sex) { return sex == Sex::Man ? kMensWardrobe : kWomensWardrobe; }

// Neither std::array's operator[] nor the plain kFaces array checks its index, so a number past
// the end is undefined behaviour, not an error. The face must be 0 to 3 and the others 0 to 15,
// and the caller has to see to that.
Look Dressed(Sex sex, const Outfit& outfit) {
    const Wardrobe& all = WardrobeOf(sex);
    // The values are matched to the members of Look by position, so their order must follow its
    // declaration. The face does not come from the wardrobe, so changing the sex alone keeps it.
    return {sex,
            kFaces[outfit.face],
            all.tops[outfit.top],
            all.bottoms[outfit.bottom],
            all.shoes[outfit.shoes],
            all.hair[outfit.hair],
            all.beards[outfit.beard]};
}

}  // namespace kerb::figure
