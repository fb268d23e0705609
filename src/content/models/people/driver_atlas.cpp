/*
 * Paints eight looks into one picture and builds drivers who wear it. LookInCell turns a cell's
 * number into a look from one of two tables, and PaintLook draws that look there. Meshes are
 * shared as well: each sex has one, shaped by the first look of its table, so a driver changes
 * looks when the material's uvOffset moves and the mesh stays. This holds as long as the looks
 * within a table keep the same cuts.
 */
#include "content/models/people/driver_atlas.h"

#include "content/models/people/body/body.h"
#include "content/models/people/figure.h"
#include "content/models/people/paint/sheet.h"
#include "content/models/people/wardrobe.h"

namespace kerb {
namespace {

using namespace figure;
using namespace figure::dye;

constexpr int kGrid = 3;
constexpr int kCellPixels = 256;
// Two tables of four take cells 0 to 7 and leave cell 8 blank. A fifth look for each sex would
// need ten cells, one more than the grid has.
constexpr size_t kLooksOfASex = 4;

/// Cut alike, told apart by skin, hair, beard and colours: a polo shirt and trousers.
constexpr Look kMen[kLooksOfASex] = {
    {Sex::Man,
     kFaces[0],
     {TopCut::Polo, Sleeves::Short, kLemon, kCoal},
     {BottomCut::Trousers, kCoal, kCoal},
     {ShoeCut::Trainers, kSnow, kCoal},
     {HairCut::Short, kBrunette}},
    {Sex::Man,
     kFaces[2],
     {TopCut::Polo, Sleeves::Short, kCobalt, kSnow, Pattern::Stripes},
     {BottomCut::Trousers, kSand, kTan},
     {ShoeCut::Trainers, kCoal, kSnow},
     {HairCut::Short, kRaven},
     {BeardCut::Short, kRaven}},
    {Sex::Man,
     kFaces[1],
     {TopCut::Polo, Sleeves::Short, kScarlet, kSnow, Pattern::Plain, "local_taxi"},
     {BottomCut::Trousers, kDenim, kNavy},
     {ShoeCut::Trainers, kSnow, kScarlet},
     {HairCut::Short, kSilver},
     {BeardCut::Moustache, kSilver}},
    {Sex::Man,
     kFaces[3],
     {TopCut::Polo, Sleeves::Short, kGrass, kCream, Pattern::Plaid},
     {BottomCut::Trousers, kSlate, kAsh},
     {ShoeCut::Trainers, kTan, kCocoa},
     {HairCut::Short, kGinger},
     {BeardCut::Stubble, kGinger}},
};

/// Likewise: a tee, jeans and a ponytail.
constexpr Look kWomen[kLooksOfASex] = {
    {Sex::Woman,
     kFaces[1],
     {TopCut::Tee, Sleeves::Short, kCoral, kSnow},
     {BottomCut::Jeans, kDenim, kGold},
     {ShoeCut::Trainers, kSnow, kCoral},
     {HairCut::Ponytail, kChestnut}},
    {Sex::Woman,
     kFaces[0],
     {TopCut::Tee, Sleeves::Short, kViolet, kSnow, Pattern::Dots},
     {BottomCut::Jeans, kCoal, kAsh},
     {ShoeCut::Trainers, kViolet, kSnow},
     {HairCut::Ponytail, kBlond}},
    {Sex::Woman,
     kFaces[2],
     {TopCut::Tee, Sleeves::Short, kTeal, kLemon, Pattern::Stripes},
     {BottomCut::Jeans, kSand, kTan},
     {ShoeCut::Trainers, kLemon, kCoal},
     {HairCut::Ponytail, kRaven}},
    {Sex::Woman,
     kFaces[3],
     {TopCut::Tee, Sleeves::Short, kPink, kWine, Pattern::Flowers},
     {BottomCut::Jeans, kFaded, kSnow},
     {ShoeCut::Trainers, kWine, kSnow},
     {HairCut::Ponytail, kGinger}},
};

/// The look in a cell counted row by row from the top left; none for the blank one.
const Look* LookInCell(size_t cell) {
    if (cell < kLooksOfASex) return &kMen[cell];
    // Cell 5, the last of the middle row, gives kWomen[1].
    if (cell < 2 * kLooksOfASex) return &kWomen[cell - kLooksOfASex];
    return nullptr;
}

const TexturePtr& DriverAtlas() {
    // Painted on the first call and then kept, so that each further material costs no new picture.
    static const TexturePtr atlas =
        PortraitAtlas(kGrid, kCellPixels, [](const Portrait& portrait, size_t cell) {
            if (const Look* look = LookInCell(cell)) PaintLook(portrait, *look);
        });
    return atlas;
}

}  // namespace

MaterialPtr DriverAtlasMaterial() {
    return MakeMaterial({.texture = DriverAtlas(), .uvScale = Vec2(1.0f / kGrid)});
}

void BuildAtlasDriver(Ref<Object> root, Sex sex, MaterialPtr atlas) {
    // Both meshes are built on the first call, whichever sex it asks for, and later drivers reuse
    // them.
    static const MeshPtr man = BodyMesh(kMen[0], Detail::Medium);
    static const MeshPtr woman = BodyMesh(kWomen[0], Detail::Medium);
    Assemble(root, Role::Driver, sex, sex == Sex::Man ? man : woman, std::move(atlas));
    // Assemble sizes some of the bones but leaves the root's own scale to its caller.
    root->SetLocalScale(Vec3(kPersonScale));
}

}  // namespace kerb
