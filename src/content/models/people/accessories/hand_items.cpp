/*
 * Models the things a figure can have in its hand, each built round the middle of the fist at the
 * origin. A table pairs a modelling function with two colours and a grasp, so one function can
 * serve several items. HandItem() runs the function of a row on a fresh MeshBuilder, and GraspOf()
 * reads the same row, which keeps the model and the arm's pose in step. Carried bags hang below
 * the origin from a shared handle, while held things mostly rise above it.
 */
#include "content/models/kit/stock_materials.h"
#include "content/models/people/accessories/accessories.h"
#include "content/models/people/wardrobe.h"

namespace kerb::figure {
namespace {

using namespace dye;

/// A loop through the fist, down to `drop` below it.
void Handle(MeshBuilder& item, Color color, float halfSpan, float drop) {
    // The middle point is the fist itself. The ends are left open to view, so `drop` has to reach
    // into the body of the item: the briefcase's top is at -0.19 + 0.145 = -0.045 and its handle
    // ends at -0.05.
    item.Paint(color).Tube(SplineThrough({{0, -drop, -halfSpan},
                                          {0, -0.012f, -0.05f},
                                          {0, 0, 0},
                                          {0, -0.012f, 0.05f},
                                          {0, -drop, halfSpan}},
                                         2),
                           0.007f, 5);
}

void Briefcase(MeshBuilder& item, Color main, Color trim) {
    Handle(item, kCoal, 0.06f, 0.05f);
    item.Paint(main).BevelBox({0.01f, -0.19f, 0}, {0.08f, 0.29f, 0.41f}, 0.014f).Paint(trim);
    for (const float z : {-0.12f, 0.12f})
        item.BevelBox({0.01f, -0.065f, z}, {0.086f, 0.046f, 0.035f}, 0.004f);
}

void Toolbox(MeshBuilder& item, Color main, Color trim) {
    Handle(item, kCoal, 0.07f, 0.06f);
    item.Paint(main).BevelBox({0.03f, -0.18f, 0}, {0.14f, 0.14f, 0.38f}, 0.008f);
    // The lid spans -0.115 to -0.055, so it overlaps the box, whose top is at -0.11, and hides the
    // handle's ends at -0.06.
    item.Paint(main.Shaded(0.8f)).BevelBox({0.03f, -0.085f, 0}, {0.146f, 0.06f, 0.386f}, 0.02f);
    item.Paint(trim).Box({0.03f, -0.115f, 0}, {0.154f, 0.05f, 0.04f});
}

void ShoppingBag(MeshBuilder& item, Color main, Color trim) {
    Handle(item, trim, 0.07f, 0.11f);
    item.Paint(main).BevelBox({0.015f, -0.26f, 0}, {0.1f, 0.32f, 0.28f}, 0.005f);
    // One drum right through the bag makes the emblem on both sides, as it sticks out 0.001 beyond
    // each face.
    item.Paint(trim).Cylinder({-0.036f, -0.26f, 0}, {0.066f, -0.26f, 0}, 0.065f, 16);
}

void Handbag(MeshBuilder& item, Color main, Color trim) {
    Handle(item, main, 0.08f, 0.12f);
    item.Paint(main).ExtrudeX(
        RoundCorners({{-0.15f, -0.3f}, {0.15f, -0.3f}, {0.115f, -0.11f}, {-0.115f, -0.11f}}, 0.035f), -0.035f,
        0.05f);
    item.Paint(trim).Cylinder({-0.04f, -0.17f, 0}, {0.055f, -0.17f, 0}, 0.018f, 10);
}

void SportsBag(MeshBuilder& item, Color main, Color trim) {
    // The handle hangs at x 0 but the bag's axis is at x 0.045, where the round side has already
    // fallen to about -0.115. A drop of 0.13 still gets under it.
    Handle(item, trim, 0.09f, 0.13f);
    const Vec3 middle{0.045f, -0.21f, 0};
    item.Paint(main).Cylinder(middle - kForward * 0.22f, middle + kForward * 0.22f, 0.105f, 14).Paint(trim);
    for (const float z : {-0.1f, 0.08f})
        item.Cylinder(middle + kForward * z, middle + kForward * (z + 0.025f), 0.108f, 14);
}

void Radio(MeshBuilder& item, Color main, Color trim) {
    Handle(item, kCoal, 0.15f, 0.07f);
    item.Paint(main).BevelBox({0.015f, -0.16f, 0}, {0.1f, 0.19f, 0.42f}, 0.018f);
    item.Paint(trim).Box({0.015f, -0.15f, 0}, {0.106f, 0.07f, 0.1f});
    for (const float z : {-0.13f, 0.13f})
        item.Paint(kCoal).Cylinder({-0.039f, -0.17f, z}, {0.069f, -0.17f, z}, 0.06f, 14);
}

void Skateboard(MeshBuilder& item, Color main, Color trim) {
    // The deck is carried on its edge without a handle: 0.72 along z, 0.19 upright, with the fist
    // at its middle.
    item.Paint(main).ExtrudeX(RoundedRectOutline({0.72f, 0.19f}, 0.09f, 4), -0.008f, 0.006f);
    for (const float z : {-0.23f, 0.23f}) {
        item.Paint(kSilver).Beam({0.035f, -0.07f, z}, {0.035f, 0.07f, z}, {0.05f, 0.018f}).Paint(trim);
        // `y` is where a wheel starts, not its centre: the two run from -0.095 to -0.06 and from
        // 0.06 to 0.095, so they are even about the middle.
        for (const float y : {-0.095f, 0.06f})
            item.Cylinder({0.05f, y, z}, {0.05f, y + 0.035f, z}, 0.028f, 10);
    }
}

void Cup(MeshBuilder& item, Color main, Color trim) {
    // The shift lasts until this function returns. Whatever a caller adds afterwards is back in
    // the fist's own space.
    const auto inPalm = item.At({-0.012f, 0, 0});
    item.Paint(main).Lathe({{0, -0.06f}, {0.028f, -0.06f}, {0.041f, 0.085f}}, 14);
    item.Paint(trim)
        .Lathe({{0.034f, -0.02f}, {0.04f, 0.052f}}, 14)
        .Lathe({{0.044f, 0.082f}, {0.044f, 0.094f}, {0.035f, 0.104f}, {0, 0.104f}}, 14);
}

void Soda(MeshBuilder& item, Color main, Color trim) {
    Cup(item, main, trim);
    // Cup()'s shift has ended here, so the straw repeats its x of -0.012. It starts at 0.1, just
    // under the lid's top at 0.104, so that no gap shows.
    item.Paint(main).Tube({{-0.012f, 0.1f, 0}, {-0.012f, 0.17f, 0}, {-0.012f, 0.19f, -0.035f}}, 0.004f, 5);
}

void Bottle(MeshBuilder& item, Color main, Color trim) {
    const auto inPalm = item.At({-0.008f, 0, 0});
    item.Paint(main).Lathe(
        {{0, -0.09f}, {0.032f, -0.09f}, {0.032f, 0.085f}, {0.014f, 0.13f}, {0.014f, 0.15f}}, 12);
    item.Paint(trim)
        .Cylinder({0, 0.145f, 0}, {0, 0.168f, 0}, 0.017f, 10)
        .Cylinder({0, 0.035f, 0}, {0, 0.078f, 0}, 0.033f, 12);
}

void Phone(MeshBuilder& item, Color main, Color trim) {
    const auto towardTheFace = item.At({-0.012f, 0.04f, 0}, {0, -25, 0});
    item.Paint(main).BevelBox(kZero, {0.076f, 0.155f, 0.011f}, 0.004f);
    item.Paint(kCoal).Cylinder({0.02f, 0.058f, 0}, {0.02f, 0.058f, 0.008f}, 0.01f, 8);
    // The screen looks along -z and lies 0.0005 in front of the body, whose face is at -0.0055. It
    // comes last because the glowing material would also apply to parts added after it.
    item.Use(GlowingMaterial()).Paint(trim).Panel({0, 0, -0.006f}, Vec2(0.066f, 0.14f), -kForward);
}

void IceCream(MeshBuilder& item, Color main, Color trim) {
    item.Paint(kSand).Cone({0, -0.06f, 0}, {0, 0.085f, 0}, 0.004f, 0.034f, 10);
    item.Paint(main).Sphere({0, 0.1f, 0}, 0.039f).Paint(trim).Sphere({0.003f, 0.148f, 0}, 0.034f);
    item.Paint(kScarlet).Sphere({0.003f, 0.187f, 0}, 0.01f, 6);
}

void Bouquet(MeshBuilder& item, Color main, Color trim) {
    item.Paint(kCream)
        .Cone({0, -0.09f, 0}, {0, 0.17f, 0}, 0.008f, 0.062f, 10)
        .Paint(kGrass)
        .Sphere({0, 0.175f, 0}, 0.064f, 8);
    item.Paint(trim).Sphere({0, 0.25f, 0}, 0.03f, 8);
    // Six blooms stand 60 degrees apart. With an even number the two colours alternate all the way
    // round, and bloom 5 differs from bloom 0.
    for (int bloom = 0; bloom < 6; ++bloom) {
        item.Paint(bloom % 2 == 0 ? main : trim)
            .Sphere(Euler(0, 60.0f * static_cast<float>(bloom), 0) * Vec3(0, 0.218f, 0.054f), 0.03f, 8);
    }
}

void Balloon(MeshBuilder& item, Color main, Color trim) {
    // The string ends at 0.42, which is 0.01 inside the balloon that starts at 0.41. Move both
    // together, or they come apart.
    item.Paint(trim).Cylinder({0, -0.06f, 0}, {0.2f, 0.42f, 0}, 0.002f, 4);
    item.Use(GlossyMaterial())
        .Paint(main)
        .Lathe({{0, 0},
                {0.012f, 0},
                {0.006f, 0.012f},
                {0.06f, 0.06f},
                {0.102f, 0.13f},
                {0.11f, 0.185f},
                {0.09f, 0.245f},
                {0.05f, 0.277f},
                {0, 0.286f}},
               16, {0.2f, 0.41f, 0});
}

void Umbrella(MeshBuilder& item, Color main, Color trim) {
    // Furled and point down: the hook curls through the fist, and the shaft runs down at z 0.05.
    // The cloth is turned about that same z, and the shaft sticks out below it from -0.66 to
    // -0.72.
    item.Paint(trim).Tube(SplineThrough({{0, -0.72f, 0.05f},
                                         {0, -0.04f, 0.05f},
                                         {0, 0, 0.015f},
                                         {0, -0.005f, -0.035f},
                                         {0, -0.045f, -0.055f}},
                                        2),
                          0.009f, 6);
    item.Paint(main).Lathe({{0.008f, -0.66f}, {0.03f, -0.3f}, {0.044f, -0.14f}, {0, -0.16f}}, 8,
                           {0, 0, 0.05f});
}

void Book(MeshBuilder& item, Color main, Color trim) {
    // The pages are longer than the cover by 0.0015 at each end and reach 0.002 below it, but stop
    // 0.006 short of its top. That edge therefore reads as the spine.
    item.Paint(main)
        .BevelBox({0, -0.06f, 0}, {0.036f, 0.17f, 0.24f}, 0.003f)
        .Paint(kCream)
        .Box({0, -0.064f, 0}, {0.026f, 0.166f, 0.243f});
    item.Paint(trim).Box({0, -0.07f, 0.05f}, {0.038f, 0.09f, 0.04f});
}

void Racket(MeshBuilder& item, Color main, Color trim) {
    const auto leaning = item.At(kZero, {0, 0, -24});
    item.Paint(trim)
        .Cylinder({0, -0.07f, 0}, {0, 0.1f, 0}, 0.015f, 8)
        .Paint(main)
        .Cylinder({0, 0.1f, 0}, {0, 0.21f, 0}, 0.01f, 6);
    // This adds to the lean of the handle. It stands the hoop upright and narrows it to 0.8
    // across; its lowest point, 0.35 - 0.145 = 0.205, meets the shaft, which ends at 0.21.
    const auto head = item.At({0, 0.35f, 0}, {90, 0, 0}, {0.8f, 1, 1});
    item.Torus(kZero, 0.145f, 0.01f, 18, 5).Paint(kSnow);
    // Seven strings each way, from -0.105 to 0.105. The limit of 0.11 leaves room for rounding in
    // the sum, which could otherwise drop the last one.
    for (float at = -0.105f; at < 0.11f; at += 0.035f) {
        // Half the chord of the hoop at this distance from its middle, so each string ends on the
        // frame: 0.145 at the centre, and 0.1 at 0.105.
        const float half = std::sqrt(0.145f * 0.145f - at * at);
        item.Cylinder({at, 0, -half}, {at, 0, half}, 0.0016f, 3, Caps::None)
            .Cylinder({-half, 0, at}, {half, 0, at}, 0.0016f, 3, Caps::None);
    }
}

void Trophy(MeshBuilder& item, Color main, Color trim) {
    item.Paint(trim).BevelBox({0, -0.075f, 0}, {0.08f, 0.04f, 0.08f}, 0.004f);
    // The profile climbs the outside to the rim at 0.18, then turns inward and down to 0.12 on the
    // axis, which makes the cup hollow.
    item.Use(GlossyMaterial())
        .Paint(main)
        .Lathe({{0.03f, -0.055f},
                {0.012f, -0.04f},
                {0.012f, 0.055f},
                {0.048f, 0.09f},
                {0.062f, 0.18f},
                {0.056f, 0.18f},
                {0, 0.12f}},
               14);
    item.Mirrored([&] {
        item.Tube(SplineThrough({{0.058f, 0.165f, 0}, {0.095f, 0.15f, 0}, {0.046f, 0.095f, 0}}, 3), 0.006f,
                  5);
    });
}

void Lollipop(MeshBuilder& item, Color main, Color trim) {
    item.Paint(kSnow).Cylinder({0, -0.06f, 0}, {0, 0.14f, 0}, 0.005f, 6);
    for (int ring = 0; ring < 4; ++ring) {
        // Each smaller disc is 0.001 thicker to either side than the one before, so it shows in
        // front of it. Radii go 0.068, 0.052, 0.036, 0.02.
        const float half = 0.008f + 0.001f * static_cast<float>(ring);
        item.Paint(ring % 2 == 0 ? main : trim)
            .Cylinder({0, 0.18f, -half}, {0, 0.18f, half}, 0.068f - 0.016f * static_cast<float>(ring), 16);
    }
}

struct ItemDesign {
    void (*shape)(MeshBuilder&, Color, Color);
    Grasp grasp;
    Color main;
    Color trim;
};

// A row's place is its item number less one, so a row put in the middle renumbers all that follow.
// Keep kHandItemCount equal to the rows: spare places would hold a null `shape`.
constexpr ItemDesign kItems[kHandItemCount] = {
    {Cup, Grasp::Hold, kSnow, kCocoa},       {Briefcase, Grasp::Carry, kCocoa, kGold},
    {Phone, Grasp::Hold, kSilver, kSky},     {ShoppingBag, Grasp::Carry, kCoral, kSnow},
    {IceCream, Grasp::Hold, kPink, kCream},  {Toolbox, Grasp::Carry, kScarlet, kSilver},
    {Bouquet, Grasp::Hold, kScarlet, kPink}, {Skateboard, Grasp::Carry, kTeal, kLemon},
    {Soda, Grasp::Hold, kScarlet, kSnow},    {Handbag, Grasp::Carry, kWine, kGold},
    {Balloon, Grasp::Hold, kScarlet, kSnow}, {SportsBag, Grasp::Carry, kCobalt, kSnow},
    {Bottle, Grasp::Hold, kSky, kCobalt},    {Umbrella, Grasp::Carry, kNavy, kTan},
    {Racket, Grasp::Hold, kOrange, kCoal},   {Radio, Grasp::Carry, kSilver, kTeal},
    {Trophy, Grasp::Hold, kGold, kCocoa},    {Book, Grasp::Carry, kGrass, kGold},
    {Lollipop, Grasp::Hold, kViolet, kSnow}, {Briefcase, Grasp::Carry, kSilver, kCoal},
    {Bouquet, Grasp::Hold, kLemon, kSnow},   {ShoppingBag, Grasp::Carry, kSand, kGrass},
    {IceCream, Grasp::Hold, kCocoa, kMint},  {Handbag, Grasp::Carry, kLemon, kCoal},
    {Balloon, Grasp::Hold, kCobalt, kSnow},
};

}  // namespace

Shape HandItem(size_t number) {
    // `number` must be 1 to kHandItemCount and is not checked. Zero stands for nothing and has no
    // row, so a caller must sort it out first.
    const ItemDesign& design = kItems[number - 1];
    MeshBuilder item;
    design.shape(item, design.main, design.trim);
    return item.Finish();
}

Grasp GraspOf(size_t handItem) { return kItems[handItem - 1].grasp; }

}  // namespace kerb::figure
