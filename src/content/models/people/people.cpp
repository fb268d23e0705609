/*
 * Builds the figures of clients, walkers, riders, bystanders and tradesmen from tables of looks.
 * Ordinary people go through BuildEveryday, which shares a mesh per body and detail and a material
 * per sex, and picks the outfit by shifting the renderer's texture offset. People with a look of
 * their own go through BuildCharacter, which keeps one mesh and material for each table entry and
 * hangs hat and glasses on the head bone. The table order matters throughout, because bodies,
 * trades and atlas cells are all found by index.
 */
#include "content/models/people/people.h"

#include <map>

#include "content/models/people/accessories/accessories.h"
#include "content/models/people/body/body.h"
#include "content/models/people/figure.h"
#include "content/models/people/paint/sheet.h"
#include "content/models/people/wardrobe.h"
#include "platform/animation/animator.h"

namespace kerb {
namespace {

using namespace figure;
using namespace figure::dye;

// Two bodies with eight outfits fill the 16 cells of a 4 × 4 atlas. WalkerLookOffsets also returns
// an array of exactly this size, so the number cannot change alone.
constexpr size_t kOutfitsOfABody = 8;
constexpr float kWalkerSightDistance = 130;

/// An ordinary body. Its first outfit shapes the mesh; the others only repaint it, so they keep to its cuts.
struct Everyday {
    // Decides which of the two shared materials the body wears, so it must agree with the body's
    // place in the table.
    Sex sex;
    HairCut hairCut;
    Outfit outfits[kOutfitsOfABody];
};

// Two women come first, then two men. EverydayMaterial starts its atlases at bodies 0 and 2,
// AtlasOffset tells the pair apart by body % 2, and WalkerBody picks 1 and 2, so a reordering has
// to change them too.
constexpr Everyday kEverydayBodies[] = {
    {Sex::Woman,
     HairCut::Long,
     {{0, 1, 6, 1, 1},
      {1, 5, 1, 7, 8},
      {2, 12, 9, 0, 2},
      {3, 10, 14, 4, 8},
      {0, 8, 9, 11, 3},
      {1, 1, 14, 14, 13},
      {2, 5, 14, 1, 8},
      {0, 12, 1, 6, 0}}},
    {Sex::Woman,
     HairCut::Ponytail,
     {{0, 7, 0, 0, 11},
      {2, 13, 7, 9, 2},
      {1, 9, 15, 7, 4},
      {3, 4, 12, 13, 8},
      {0, 15, 7, 7, 3},
      {1, 3, 5, 6, 2},
      {2, 6, 5, 1, 8},
      {0, 2, 0, 0, 0}}},
    {Sex::Man,
     HairCut::Short,
     {{0, 10, 1, 0, 0, 1},
      {2, 1, 0, 8, 1},
      {1, 5, 13, 5, 1, 7},
      {3, 8, 5, 4, 1},
      {0, 3, 8, 1, 14, 3},
      {2, 12, 2, 0, 4, 4},
      {1, 15, 4, 13, 0},
      {0, 14, 6, 6, 7}}},
    {Sex::Man,
     HairCut::Parted,
     {{0, 2, 0, 1, 2},
      {1, 6, 6, 6, 1},
      {2, 9, 1, 0, 1, 15},
      {3, 14, 10, 6, 1},
      {0, 6, 10, 1, 7},
      {1, 2, 8, 8, 0, 1},
      {2, 14, 15, 1, 1},
      {0, 9, 4, 4, 14, 3}}},
};
/// The bodies whose outfits the walkers and riders wear.
constexpr size_t WalkerBody(Sex sex) { return sex == Sex::Woman ? 1 : 2; }

/// Someone with a look of their own. Accessories are given by their numbers in the catalogue.
struct Character {
    Look look;
    // Zero means none, for the hat and the glasses alike: BuildCharacter adds just the numbers
    // above it.
    size_t hat = 0;
    size_t glasses = 0;
};

// Client bodies 4 to 9, in this order: the index is the body less the number of everyday bodies. A
// new entry also needs a higher kClientBodyCount.
constexpr Character kVips[] = {
    {{Sex::Woman,
      kFaces[0],
      {TopCut::Tank, Sleeves::None, kScarlet, kGold},
      {BottomCut::LongSkirt, kScarlet, kGold},
      {ShoeCut::Pumps, kGold, kCoal},
      {HairCut::Waves, kBlond}},
     kSunHat,
     kSunglasses},
    {{Sex::Man,
      kFaces[0],
      {TopCut::Suit, Sleeves::Long, kCoal, kWine},
      {BottomCut::Trousers, kSlate, kAsh, Pattern::Pinstripes},
      {ShoeCut::Leather, kCoal, kCoal},
      {HairCut::Parted, kSilver},
      {BeardCut::Handlebar, kSilver}},
     kTopHat},
    {{Sex::Woman,
      kFaces[2],
      {TopCut::Suit, Sleeves::Long, kSnow, kGold},
      {BottomCut::Trousers, kSnow, kAsh},
      {ShoeCut::Pumps, kGold, kCoal},
      {HairCut::Afro, kRaven}},
     0,
     kAviators},
    {{Sex::Man,
      kFaces[1],
      {TopCut::Suit, Sleeves::Long, kCream, kCoral},
      {BottomCut::Trousers, kCream, kSand},
      {ShoeCut::Leather, kTan, kCocoa},
      {HairCut::Short, kRaven},
      {BeardCut::Circle, kRaven}},
     kPanama,
     kAviators},
    {{Sex::Woman,
      kFaces[3],
      {TopCut::Jacket, Sleeves::Long, kViolet, kGold},
      {BottomCut::Skirt, kCoal, kGold},
      {ShoeCut::TallBoots, kSnow, kAsh},
      {HairCut::Bob, kPink}},
     0,
     kSunglasses},
    {{Sex::Man,
      kFaces[2],
      {TopCut::Jacket, Sleeves::Long, kGold, kCoal},
      {BottomCut::Track, kCoal, kGold},
      {ShoeCut::HighTops, kSnow, kGold},
      {HairCut::Buzz, kRaven},
      {BeardCut::Short, kRaven}},
     kCrown,
     kSunglasses},
};

/// In the order of Trade.
constexpr Character kTradesmen[] = {
    {{Sex::Man,
      kFaces[0],
      {TopCut::Workwear, Sleeves::Long, kNavy, kLemon},
      {BottomCut::Workwear, kNavy, kLemon},
      {ShoeCut::Boots, kCoal, kLemon},
      {HairCut::Short, kBrunette},
      {BeardCut::Moustache, kBrunette}},
     kFireHelmet},
    {{Sex::Man,
      kFaces[2],
      {TopCut::Workwear, Sleeves::Long, kScarlet, kSnow},
      {BottomCut::Workwear, kScarlet, kSnow},
      {ShoeCut::Boots, kCoal, kSlate},
      {HairCut::Buzz, kRaven}}},
    {{Sex::Woman,
      kFaces[1],
      {TopCut::Tee, Sleeves::Short, kSky, kSnow, Pattern::Plain, "local_hospital"},
      {BottomCut::Trousers, kSky, kSnow},
      {ShoeCut::Trainers, kSnow, kSky},
      {HairCut::Bun, kBrunette}}},
    {{Sex::Man,
      kFaces[1],
      {TopCut::Workwear, Sleeves::Rolled, kOrange, kLemon},
      {BottomCut::Jeans, kDenim, kGold},
      {ShoeCut::Boots, kTan, kCocoa},
      {HairCut::Short, kRaven},
      {BeardCut::Stubble, kRaven}},
     kHardHat},
    {{Sex::Man,
      kFaces[0],
      {TopCut::Tee, Sleeves::Short, kMint, kSnow, Pattern::Dots},
      {BottomCut::Trousers, kMint, kSnow},
      {ShoeCut::Sandals, kSnow, kAsh},
      {HairCut::Parted, kSilver}}},
};

// The outfit supplies the clothes and colours, but the hair's cut is overwritten with the body's
// own, as all outfits of a body share one mesh.
Look EverydayLook(size_t body, size_t outfit) {
    Look look = Dressed(kEverydayBodies[body].sex, kEverydayBodies[body].outfits[outfit]);
    look.hair.cut = kEverydayBodies[body].hairCut;
    return look;
}

/// Cells count from the bottom left, four to a row: the first body's outfits, then the second's.
Vec2 AtlasOffset(size_t body, size_t outfit) {
    // Body 3 in outfit 5 is cell 1 * 8 + 5 = 13, in column 1 of row 3, so its offset is (0.25,
    // 0.75).
    const size_t cell = body % 2 * kOutfitsOfABody + outfit;
    return Vec2(cell % 4, cell / 4) / 4.0f;
}

const MaterialPtr& EverydayMaterial(Sex sex) {
    const auto make = [](size_t firstBody) {
        const auto paint = [firstBody](const Portrait& portrait, size_t fromTop) {
            // PortraitAtlas numbers its cells from the top left, AtlasOffset from the bottom left,
            // so the rows are turned over. Portrait 2 becomes cell (3 - 0) * 4 + 2 = 14, which is
            // outfit 6 of the second body. Without this a figure would wear the texture painted
            // for another mesh.
            const size_t cell = (3 - fromTop / 4) * 4 + fromTop % 4;
            PaintLook(portrait, EverydayLook(firstBody + cell / kOutfitsOfABody, cell % kOutfitsOfABody));
        };
        // The scale shrinks a mesh's texture coordinates to one cell, and the renderer's uvOffset
        // then moves them to the right one.
        return MakeMaterial({.texture = PortraitAtlas(4, 256, paint), .uvScale = {0.25f, 0.25f}});
    };
    // Both atlases are made on the first call, whichever sex is asked for, and shared by every
    // later figure.
    static const MaterialPtr women = make(0);
    static const MaterialPtr men = make(2);
    return sex == Sex::Woman ? women : men;
}

// Shares as much as it can between figures: a new one costs a skeleton and a renderer, while its
// mesh comes from the cache after the first use. The outfit is set on the renderer, so figures in
// different clothes still use one material.
Ref<SkinnedMeshRenderer> BuildEveryday(Ref<Object> root, Role role, Detail detail, size_t body,
                                       size_t outfit = 0) {
    static std::map<std::pair<size_t, Detail>, MeshPtr> meshes;
    MeshPtr& mesh = meshes[{body, detail}];
    // Outfit 0 shapes the mesh even if another one is asked for, since the cache key leaves the
    // outfit out.
    if (!mesh) mesh = BodyMesh(EverydayLook(body, 0), detail);
    const Sex sex = kEverydayBodies[body].sex;
    const Ref<SkinnedMeshRenderer> skin = Assemble(root, role, sex, mesh, EverydayMaterial(sex));
    skin->uvOffset = AtlasOffset(body, outfit);
    root->SetLocalScale(Vec3(kPersonScale));
    return skin;
}

void BuildCharacter(Ref<Object> root, Role role, const Character& character) {
    // Keyed by the entry's address, so `character` must be an element of a table that lives as
    // long as the program. A temporary could later share its address with another character and be
    // given the wrong mesh.
    static std::map<const Character*, std::pair<MeshPtr, MaterialPtr>> made;
    Look look = character.look;
    // Must be set before the look goes to BodyMesh. The tables leave it alone; the hat's number
    // decides.
    look.wearsHat = character.hat > 0;
    auto& [mesh, material] = made[&character];
    // Mesh and material are stored together, so checking the mesh is enough for both.
    if (!mesh) std::tie(mesh, material) = std::pair(BodyMesh(look, Detail::Medium), MaterialOf(look));

    // The accessories become children of the head bone and move with it.
    const Ref<Object> head = Assemble(root, role, look.sex, mesh, material)->bones[kHead];
    if (character.hat > 0) Hat(character.hat).AddTo(head, "Hat", kOnHead);
    if (character.glasses > 0) Glasses(character.glasses).AddTo(head, "Glasses", kOnHead);
    root->Get<Animator>()->Rebind();
    root->SetLocalScale(Vec3(kPersonScale));
}

}  // namespace

// Takes 0 to 9. Body 4 is kVips[0] and body 9 is kVips[5]; a greater number would read past the
// table.
void BuildClientBody(Ref<Object> root, int body) {
    if (ClientBodyIsVip(body)) {
        BuildCharacter(root, Role::Client, kVips[body - std::ssize(kEverydayBodies)]);
    } else {
        // No outfit is passed, so an ordinary client begins in outfit 0 until the caller sets
        // another uvOffset.
        BuildEveryday(root, Role::Client, Detail::Medium, static_cast<size_t>(body));
    }
}

// Has to split the numbers in the same way as BuildClientBody, or the answer would be about a
// different person.
bool ClientBodyIsWoman(int body) {
    return (ClientBodyIsVip(body) ? kVips[body - std::ssize(kEverydayBodies)].look.sex
                                  : kEverydayBodies[body].sex) == Sex::Woman;
}

void BuildWalker(Ref<Object> root, Sex sex) {
    BuildEveryday(root, Role::Walker, Detail::Coarse, WalkerBody(sex))->farDistance = kWalkerSightDistance;
}

// Covers riders as well, because they are built on the same WalkerBody.
std::array<Vec2, 8> WalkerLookOffsets(Sex sex) {
    std::array<Vec2, kOutfitsOfABody> offsets;
    for (size_t outfit = 0; outfit < offsets.size(); ++outfit)
        offsets[outfit] = AtlasOffset(WalkerBody(sex), outfit);
    return offsets;
}

void BuildScooterRider(Ref<Object> root, Sex sex) {
    const Ref<SkinnedMeshRenderer> skin =
        BuildEveryday(root, Role::ScooterRider, Detail::Coarse, WalkerBody(sex));
    // Hung on the head bone, so the helmet follows the head's animation.
    ScooterHelmet(sex == Sex::Man ? kSnow : kCoral).AddTo(skin->bones[kHead], "Helmet", kOnHead);
}

void BuildBystander(Ref<Object> root, int number) {
    const auto n = static_cast<size_t>(number);
    // Alternates women and men as the number goes up.
    constexpr size_t kBodyOrder[] = {0, 2, 1, 3};
    // Adding n / 4 moves the outfit on by 5 each time a body comes round again: body 0 wears 0, 5,
    // 2, 7, 4, 1, 6, 3. All 32 pairs of body and outfit are used before number 32 repeats the
    // first. With n alone, body 0 would only ever wear 0 and 4.
    BuildEveryday(root, Role::Bystander, Detail::Medium, kBodyOrder[n % 4], (n + n / 4) % kOutfitsOfABody);
}

void BuildTradesman(Ref<Object> root, Trade trade) {
    // The trade is the index, so kTradesmen must keep the order of the enum.
    BuildCharacter(root, Role::Tradesman, kTradesmen[static_cast<int>(trade)]);
    // The hand's joint is the wrist, so the socket hangs 0.09 below it, level with the knuckles.
    root->FindDeep(BoneName(BoneOf(kHand, kRightSide)))
        ->AddChild("Tool Socket", {-0.026f, kKnuckleY - kWristY, 0});
}

// Finds the socket by name, so this must match the one given in BuildTradesman. Searching also
// makes it work on a copied figure.
Ref<Object> ToolSocket(Ref<Object> figure) { return figure->FindDeep("Tool Socket"); }

}  // namespace kerb
