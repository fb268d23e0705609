// Glasses, headphones and watches.
#include "content/models/kit/stock_materials.h"
#include "content/models/people/accessories/accessories.h"
#include "content/models/people/wardrobe.h"

namespace kerb::figure {
namespace {

using namespace dye;

// The size is the whole width and height of one lens, so 0.066 reaches 0.033 to either side of its
// middle. A squareness of 2 gives a plain ellipse, and higher values fill out the corners.
struct GlassesDesign {
    Vec2 size;
    float squareness;
    float rim;
    Color frame;
    Color lens;
    float droop = 0;  ///< of the lens's lower outer corner
};

constexpr GlassesDesign kGlasses[kGlassesCount] = {
    {{0.066f, 0.046f}, 3.6f, 0.0042f, kCoal, Rgb(0x14181F, 0.92f)},
    {{0.056f, 0.054f}, 2, 0.0022f, kCocoa, Rgb(0xD8ECFF, 0.14f)},
    {{0.068f, 0.048f}, 2.5f, 0.0018f, kGold, Rgb(0x5A3410, 0.82f), 0.3f},
    {{0.066f, 0.04f}, 4.5f, 0.004f, kScarlet, Rgb(0xD8ECFF, 0.14f), -0.15f},
};

struct HeadphonesDesign {
    Color main;
    Color trim;
    float cup;  ///< radius
    bool hasMicrophone = false;
    bool hasCatEars = false;
};

// A number picks its row by position, counted from 1, so new designs belong at the end if existing
// numbers are to keep their look. The same holds for the glasses and the watches.
constexpr HeadphonesDesign kHeadphones[kHeadphonesCount] = {
    {kCoal, kScarlet, 0.046f},           {kSnow, kGold, 0.038f},     {kSlate, kCoal, 0.03f, true},
    {kPink, kSnow, 0.044f, false, true}, {kCobalt, kOrange, 0.034f}, {kGrass, kCoal, 0.05f, true},
};

/// The middle of the left ear, on the head bone.
constexpr Vec3 kEar{0.104f, -0.014f, -0.012f};

enum class Dial { Round, Square, None };
// With Dial::None the face colour goes unused, and the casing colours the beads around the strap
// instead.
struct WatchDesign {
    Dial dial;
    Color strap;
    Color casing;
    Color face;
};

constexpr WatchDesign kWatches[kWatchCount] = {
    {Dial::Round, kCocoa, kSilver, kSnow},    {Dial::Square, kCoal, kCoal, kMint},
    {Dial::Round, kGold, kGold, kCoal},       {Dial::None, kScarlet, kSnow, kSnow},
    {Dial::Round, kSilver, kSilver, kCobalt}, {Dial::Square, kOrange, kSlate, kSky},
    {Dial::Round, kPink, kGold, kSnow},       {Dial::None, kCocoa, kTeal, kSnow},
    {Dial::Square, kSnow, kSilver, kViolet},  {Dial::Round, kOlive, kCoal, kCream},
    {Dial::Square, kLemon, kCoal, kLemon},    {Dial::None, kGold, kScarlet, kSnow},
    {Dial::Round, kNavy, kScarlet, kSnow},
};

void AddDial(MeshBuilder& watch, const WatchDesign& design) {
    const Vec3 out = -kRight;
    const Vec2 size = design.dial == Dial::Round ? Vec2(0.042f) : Vec2(0.044f, 0.038f);
    const float squareness = design.dial == Dial::Round ? 2 : 6;
    watch.Paint(design.casing).ExtrudeX(SquircleOutline(size, squareness, 16), -0.043f, -0.03f);
    watch.Paint(design.face).Panel(out * 0.0435f, SquircleOutline(size * 0.8f, squareness, 16), out);
    // Marks are light on the two dark faces named here and dark on any other, so a new dark face
    // has to be added to this test.
    watch.Paint(design.face == kCoal || design.face == kCobalt ? kSnow : kCoal);
    if (design.dial == Dial::Round) {
        for (const Vec3 tip : {Vec3(0, 0.009f, 0.01f), Vec3(0, 0.005f, -0.008f)})
            watch.Cylinder(out * 0.044f, out * 0.044f + tip, 0.0011f, 4);
    } else {
        // The bars stand in two pairs, with a gap of 0.01 in the middle and 0.006 inside a pair,
        // like the digits of hours and minutes.
        for (const float z : {-0.011f, -0.005f, 0.005f, 0.011f})
            watch.Panel({-0.044f, 0, z}, Vec2(0.004f, 0.012f), out);
    }
}

void AddHeadband(MeshBuilder& phones, const HeadphonesDesign& design, Band band) {
    // The path starts at x = 0.132, inside the cup, and ends at x = 0, where the mirrored half
    // meets it.
    const float z = kEar.z;
    // Behind the neck it clears the nape and the hair that a hat leaves there.
    const Polyline path =
        band == Band::OverHead
            ? SplineThrough({{0.132f, 0, z}, {0.122f, 0.075f, z}, {0.075f, 0.142f, z}, {0, 0.162f, z}}, 3)
            : SplineThrough({{0.132f, 0, z},
                             {0.124f, -0.045f, -0.05f},
                             {0.085f, -0.078f, -0.098f},
                             {0, -0.088f, -0.116f}},
                            3);
    phones.Mirrored([&] {
        // Over the head it is a flat band, twice as wide as it is thick.
        const bool isFlat = band == Band::OverHead;
        // Doubling z would also move the band, so the offset brings it back: its middle at -0.012
        // goes to -0.024, and adding 0.012 returns it to -0.012. The result is held in a variable
        // so that it lasts until the tube is drawn.
        const auto widened = phones.At(isFlat ? Vec3{0, 0, -z} : kZero, kZero, {1, 1, isFlat ? 2.0f : 1.0f});
        phones.Paint(design.main).Tube(path, 0.0075f, 6);
    });
}

}  // namespace

// The number runs from 1 to kGlassesCount and is not checked here.
Shape Glasses(size_t number) {
    const GlassesDesign& design = kGlasses[number - 1];
    Polyline lens;
    // The droop acts on the lower half alone and grows from the inner edge to the outer. With 0.3
    // and a half width of 0.034, a low point is pulled down by 0.3 of its depth at the middle and
    // by 0.6 at the outer edge. A negative droop lifts that corner. Depth falls by 0.16 of x, so
    // the lens wraps back around the face.
    for (const Vec2 p : SquircleOutline(design.size, design.squareness, 16)) {
        const float x = 0.043f + p.x;
        lens.push_back(
            {x, p.y + design.droop * std::min(0.0f, p.y) * (1 + p.x / 0.034f), 0.119f - 0.16f * x});
    }
    // The first point is repeated to close the ring, which is why the rim's tube needs no caps.
    Polyline rim = lens;
    rim.push_back(lens.front());
    const float hinge = 0.043f + design.size.x / 2;
    MeshBuilder glasses(SatinMaterial());
    glasses.Mirrored([&] {
        // The block sets satin itself because it ends on glass, and it must not depend on what was
        // drawn before.
        glasses.Use(SatinMaterial())
            .Paint(design.frame)
            .Tube(rim, design.rim, 4, Caps::None)
            .Tube({{0, 0.012f, 0.118f}, {0.043f - design.size.x / 2, 0.007f, 0.117f}}, design.rim, 4)
            .Tube({{hinge, 0.008f, 0.107f},
                   {0.097f, 0.01f, 0.088f},
                   {0.105f, 0.012f, -0.005f},
                   {0.1f, -0.008f, -0.034f}},
                  design.rim, 4);
        glasses.Use(ClearGlassMaterial()).Paint(design.lens).Polygon(lens);
    });
    return glasses.Finish();
}

Shape Headphones(size_t number, Band band) {
    const HeadphonesDesign& design = kHeadphones[number - 1];
    MeshBuilder phones(SatinMaterial());
    AddHeadband(phones, design, band);
    phones.Mirrored([&] {
        // The cushion, shell and trim overlap, each centred farther from the head, so no gap shows
        // between them. For the trim, x ends at 0.153, just beyond the shell's 0.151.
        phones.Paint(kCoal).Ellipsoid(kEar + kRight * 0.01f, {0.018f, design.cup * 1.1f, design.cup}, 12);
        phones.Paint(design.main)
            .Ellipsoid(kEar + kRight * 0.027f, {0.02f, design.cup, design.cup * 0.9f}, 12);
        phones.Paint(design.trim)
            .Ellipsoid(kEar + kRight * 0.04f, {0.009f, design.cup * 0.55f, design.cup * 0.5f}, 10);
        if (design.hasCatEars)
            phones.Paint(design.main)
                .Cone({0.07f, 0.14f, kEar.z}, {0.098f, 0.205f, kEar.z}, 0.03f, 0.002f, 6);
    });
    // The microphone is drawn outside the mirrored block because it belongs to one side. Its arm
    // starts at x = -0.135, within the cup there.
    if (design.hasMicrophone) {
        const Vec3 mouth{-0.042f, -0.082f, 0.122f};
        phones.Paint(kCoal)
            .Tube(SplineThrough({{-0.135f, -0.025f, 0}, {-0.108f, -0.068f, 0.078f}, mouth}, 3), 0.0035f, 5)
            .Ellipsoid(mouth, {0.015f, 0.01f, 0.01f}, 8);
    }
    return phones.Finish();
}

Shape Watch(size_t number) {
    const WatchDesign& design = kWatches[number - 1];
    MeshBuilder watch(SatinMaterial());
    watch.Paint(design.strap).ExtrudeY(EllipseOutline({0.067f, 0.076f}, 16), -0.011f, 0.011f);
    if (design.dial != Dial::None) {
        AddDial(watch, design);
    } else {
        // The beads are centred on an outline barely larger than the strap's, so they sit partly
        // sunk in it.
        for (const Vec2 p : EllipseOutline({0.068f, 0.077f}, 10))
            watch.Paint(design.casing).Sphere({p.x, 0, p.y}, 0.007f, 6);
    }
    return watch.Finish();
}

}  // namespace kerb::figure
