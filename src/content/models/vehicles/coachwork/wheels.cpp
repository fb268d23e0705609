/*
 * Builds a wheel by turning a profile around its axle, and paints the face that is projected onto
 * it from the side. The painting goes from the tyre inwards, then hands over to spokes or a dish
 * according to the rim's pattern. Finished materials stay in one list, so wheels with equal rims
 * share a picture.
 */
#include "content/models/vehicles/coachwork/wheels.h"

#include "content/art/painter.h"
#include "content/models/vehicles/coachwork/coachwork.h"

namespace kerb {
namespace {

// The face is painted in 2 by 2 units, so that the tyre's radius is 1.
constexpr Vec2 kHub{1, 1};
constexpr Color kRubber = Rgb(0x232529);
constexpr Color kHollow = Rgb(0x0C0D10);

// 0 degrees points towards smaller y and 90 towards larger x: `Around(90, 0.5f)` is (1.5, 1).
Vec2 Around(float degrees, float radius) {
    return kHub + radius * Vec2{std::sin(Radians(degrees)), -std::cos(Radians(degrees))};
}

Color Metal(const RimStyle& rim, float shade = 1) { return WithSheen(rim.color.Shaded(shade), Sheen::Paint); }

void PaintSpokes(Painter& p, const RimStyle& rim) {
    const bool isTwin = rim.pattern == RimPattern::TwinSpokes;
    // Single spokes narrow as their count grows, twin ones keep their width. Both passes of `fork`
    // coincide for single spokes; for twin ones they part by 20 degrees.
    const float width = rim.size * (isTwin ? 0.1f : 1.2f / rim.count);
    p.Disc(kHub, rim.size * 0.9f, kHollow).Disc(kHub, rim.size * 0.64f, Rgb(0x3B3E44));
    for (int i = 0; i < rim.count; ++i) {
        const float angle = 360.0f * i / rim.count;
        for (const float fork : {-1.0f, 1.0f}) {
            const Vec2 tip = Around(angle + (isTwin ? fork * 10 : 0), rim.size * 0.87f);
            p.Line(kHub, tip, width, Metal(rim, 0.8f)).Line(kHub, tip, width * 0.55f, Metal(rim));
        }
    }
    p.Disc(kHub, rim.size * 0.28f, Metal(rim)).Disc(kHub, rim.size * 0.14f, Rgb(0x24303F));
}

void PaintDish(Painter& p, const RimStyle& rim) {
    const bool isLorry = rim.pattern == RimPattern::Lorry;
    p.Disc(kHub, rim.size * 0.9f, RadialGradient(kHub, rim.size, Metal(rim, 1.05f), Metal(rim, 0.62f)));
    for (int i = 0; i < rim.count; ++i) {
        p.Disc(Around(360.0f * i / rim.count, rim.size * 0.7f), rim.size * 0.1f, kHollow);
        // Nuts sit half a step between the holes: with eight holes, at 22.5 degrees and on. The
        // lorry's smaller cap leaves room for them.
        if (isLorry)
            p.Disc(Around(360 * (i + 0.5f) / rim.count, rim.size * 0.44f), rim.size * 0.045f,
                   Metal(rim, 0.4f));
    }
    const float cap = rim.size * (isLorry ? 0.28f : 0.48f);
    p.Disc(kHub, cap + 0.025f, Metal(rim, 0.35f));
    p.Disc(kHub, cap, RadialGradient(kHub, cap, Rgb(0xFFFFFF, 0.5f), Rgb(0xA4ADB8, 0.5f)));
}

void PaintFace(Painter& p, const RimStyle& rim, float blur) {
    p.Whole({2, 2}).Use(Brush::Replace).Fill(kRubber).Ring(kHub, 0.88f, 0.02f, Rgb(0x33363C));
    // Later discs cover the middle of earlier ones, so order matters. With a rim of 0.66, white
    // reaches 0.86 and the next disc hides it up to 0.685.
    if (rim.hasWhitewall) p.Disc(kHub, rim.size + 0.2f, Rgb(0xF1EEE4));
    p.Disc(kHub, rim.size + 0.025f, kHollow).Disc(kHub, rim.size, Metal(rim));
    const bool hasSpokes = rim.pattern == RimPattern::Spokes || rim.pattern == RimPattern::TwinSpokes;
    (hasSpokes ? PaintSpokes : PaintDish)(p, rim);
    // `blur` is this ring's alpha, so at 0 the spokes or holes stay crisp.
    p.Use(Brush::Tint).Ring(kHub, rim.size * 0.6f, rim.size * 0.6f, rim.color.Shaded(0.6f).WithAlpha(blur));
}

/// (radius, x), from the inner side over the tread to the middle of the face.
Outline WheelProfile(const Axles& axles, BodyDetail detail) {
    const float r = axles.radius;
    const float rim = r * axles.rim.size;
    const float x = axles.tyreWidth / 2;
    // Coarser wheels have no inner side: their profile starts at the tread and leaves the back
    // open.
    if (detail != BodyDetail::Near) return {{r, -x}, {r, x - 0.07f}, {r * 0.84f, x}, {0, x}};
    return {{0, -x},        {r * 0.92f, -x}, {r, -x + 0.06f},          {r, x - 0.08f},
            {r * 0.91f, x}, {rim, x},        {rim * 0.88f, x - 0.05f}, {0, x + 0.01f}};
}

}  // namespace

MeshBuilder BuildWheel(const Axles& axles, BodyDetail detail) {
    MeshBuilder wheel(WheelMaterial(axles.rim, detail));
    {
        // The lathe's axis is turned onto +x, which puts the painted face outward on the right.
        // The projection then reads z and y, with the hub at (0.5, 0.5).
        const auto onAxle = wheel.At(kZero, {0, 0, -90});
        wheel.Project([&](Vec3 point) { return Vec2{point.z, point.y} / (2 * axles.radius) + 0.5f; });
        wheel.Crease(60).Lathe(WheelProfile(axles, detail), detail == BodyDetail::Near ? 22 : 12);
    }
    return wheel;
}

MaterialPtr WheelMaterial(const RimStyle& rim, BodyDetail detail, float blur) {
    struct Known {
        RimStyle rim;
        int pixels;
        float blur;
        MaterialPtr material;
    };
    static std::vector<Known> known;
    const int pixels = detail == BodyDetail::Near ? 256 : 64;
    // `blur` must match exactly and entries are never dropped, so each new value costs another
    // texture for good. Keep to a few fixed steps.
    for (const Known& entry : known) {
        if (entry.rim == rim && entry.pixels == pixels && entry.blur == blur) return entry.material;
    }
    const TexturePtr face = PaintTexture(pixels, pixels, [=](Painter& p) { PaintFace(p, rim, blur); });
    known.push_back(
        {rim, pixels, blur, MakeMaterial({.texture = face, .gloss = 0.7f, .isGlossMasked = true})});
    return known.back().material;
}

std::array<Vec3, 4> HubPositions(const Axles& axles) {
    const float x = axles.halfTrack;
    // Hubs at the tyre's radius make the wheels touch the ground at 0.
    const float y = axles.radius;
    return {{{-x, y, axles.front}, {x, y, axles.front}, {-x, y, axles.rear}, {x, y, axles.rear}}};
}

std::array<Ref<Object>, 4> AddWheels(Ref<Object> parent, const Axles& axles) {
    const MeshBuilder wheel = BuildWheel(axles, BodyDetail::Near);
    // Front and back share a shape on each side, so four wheels need only two.
    const Shape left = OnSide(wheel, -1).Finish();
    const Shape right = wheel.Finish();
    const auto hubs = HubPositions(axles);
    return {left.AddTo(parent, "Wheel FL", hubs[0]), right.AddTo(parent, "Wheel FR", hubs[1]),
            left.AddTo(parent, "Wheel BL", hubs[2]), right.AddTo(parent, "Wheel BR", hubs[3])};
}

}  // namespace kerb
