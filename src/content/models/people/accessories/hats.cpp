/*
 * Models hats that share one band size, so that a single transform fits them to the head. Small
 * helpers make the common parts: a dome, a ribbon, and a brim whose width and lift vary by angle.
 * The hat functions combine these, and a table pairs each with its colours under a number. Hat()
 * opens the fitting transform first and then runs the function of a row inside it. ScooterHelmet()
 * stands apart, with its own size and placing.
 */
#include "content/models/kit/stock_materials.h"
#include "content/models/people/accessories/accessories.h"
#include "content/models/people/wardrobe.h"

namespace kerb::figure {
namespace {

using namespace dye;

// Hats are turned round, with their band at height 0 and of this radius, and then fitted to the skull.
constexpr float kBand = 0.114f;
constexpr int kSides = 20;

// The caller must keep the returned scope in a variable while it builds, as the fit ends with it.
// The stretch makes the band 0.114 * 1.11 = 0.127 from centre to front, and leaves the sides at
// 0.114.
MeshBuilder::Scope OnSkull(MeshBuilder& hat) {
    return hat.At({0, 0.052f, -0.008f}, {-8, 0, 0}, {1, 1, 1.11f});
}

void Dome(MeshBuilder& hat, float height, float radius = kBand, int sides = kSides) {
    hat.Lathe({{radius, 0},
               {radius * 0.98f, height * 0.35f},
               {radius * 0.84f, height * 0.7f},
               {radius * 0.5f, height * 0.94f},
               {0, height}},
              sides);
}

void Ribbon(MeshBuilder& hat, float height, Color color) {
    // The profile starts and ends 0.01 inside the band, so both edges are buried in the hat, and
    // the outer face stands about 0.004 proud. It is tied to kBand and won't fit a dome of another
    // radius.
    hat.Paint(color).Lathe({{kBand - 0.01f, -0.002f},
                            {kBand + 0.004f, -0.002f},
                            {kBand + 0.003f, height},
                            {kBand - 0.01f, height + 0.002f}},
                           kSides);
}

/// A plate round the band. It is `width` wide toward each angle, and its rim is lifted by `lift`.
void Brim(MeshBuilder& hat, const std::function<float(float angle)>& width,
          const std::function<float(float angle)>& lift) {
    // Each ring follows one point of the brim's cross-section right round the head: out along the
    // underside, over the rim, and back along the top.
    std::vector<Polyline> rings(5);
    for (int i = 0; i < 24; ++i) {
        // Zero is the front, +z, and the angles run from -180 to 165 in degrees. `width` and
        // `lift` must cope with that whole range.
        const float angle = 15.0f * static_cast<float>(i) - 180;
        // Squaring `share` curves the brim: at 0.6 of the way out it has only 0.36 of its lift.
        // The inner edge starts 0.004 inside the band, which leaves no gap.
        const auto at = [&](float share, float above) {
            return Euler(0, angle, 0) *
                   Vec3(0, lift(angle) * share * share + above, kBand - 0.004f + width(angle) * share);
        };
        const Vec3 profile[] = {at(0, -0.004f), at(0.6f, -0.004f), at(1, 0), at(0.6f, 0.004f), at(0, 0.006f)};
        for (size_t ring = 0; ring < rings.size(); ++ring) rings[ring].push_back(profile[ring]);
    }
    hat.Loft(rings, Caps::Both);
}

void RoundBrim(MeshBuilder& hat, float width, float sideLift, float endLift = 0) {
    Brim(
        hat, [=](float) { return width; },
        [=](float angle) { return Lerp(endLift, sideLift, std::pow(std::sin(Radians(angle)), 2.0f)); });
}

void Peak(MeshBuilder& hat, float length, float droop, float toward = 0) {
    // One straight ahead, 0.72 at 45 degrees off and zero from 90 / 1.3 = 69 degrees on. The max()
    // matters because the cosine of 90 degrees can round to just below zero, and its root would
    // not be a number.
    const auto share = [=](float angle) {
        return std::sqrt(
            std::max(0.0f, std::cos(Radians(std::min(90.0f, 1.3f * std::abs(DeltaAngle(toward, angle)))))));
    };
    // The extra 0.002 keeps a thin edge where there is no peak.
    Brim(
        hat, [=](float angle) { return 0.002f + length * share(angle); },
        [=](float angle) { return -droop * share(angle); });
}

void BallCap(MeshBuilder& hat, Color main, Color trim, float toward) {
    Dome(hat.Paint(main), 0.108f);
    Peak(hat.Paint(trim), 0.085f, 0.012f, toward);
    hat.Sphere({0, 0.108f, 0}, 0.009f, 6)
        .Ellipsoid(Euler(0, toward, 0) * Vec3(0, 0.046f, 0.105f), {0.024f, 0.022f, 0.008f}, 10);
}
void Cap(MeshBuilder& hat, Color main, Color trim) { BallCap(hat, main, trim, 0); }
void BackwardCap(MeshBuilder& hat, Color main, Color trim) { BallCap(hat, main, trim, 180); }

void PeakedCap(MeshBuilder& hat, Color main, Color trim) {
    hat.Paint(main).Lathe({{kBand, 0.03f}, {0.142f, 0.075f}, {0.14f, 0.088f}, {0.08f, 0.106f}, {0, 0.108f}},
                          kSides);
    Ribbon(hat, 0.034f, trim);
    // Only the lemon cap gets the chequers; for another colour the loop ends before its first
    // pass. Odd and even squares sit in two rows 0.015 apart, 0.0005 in front of the ribbon.
    for (int square = -5; square <= 5 && main == kLemon; ++square) {
        const auto turned = hat.At(kZero, {0, 8.5f * static_cast<float>(square), 0});
        hat.Paint(kSnow).Panel({0, square % 2 == 0 ? 0.025f : 0.01f, kBand + 0.0045f}, Vec2(0.016f, 0.015f),
                               kForward);
    }
    // The glossy material stays in use, so the peak that follows shines as well.
    hat.Use(GlossyMaterial()).Paint(kGold).Ellipsoid({0, 0.058f, 0.131f}, {0.018f, 0.016f, 0.006f}, 8);
    Peak(hat.Paint(kCoal), 0.058f, 0.022f);
}

void FlatCap(MeshBuilder& hat, Color main, Color trim) {
    Dome(hat.Paint(main), 0.1f);
    hat.Ellipsoid({0, 0.048f, 0.026f}, {0.122f, 0.045f, 0.135f}, 16);
    Peak(hat.Paint(trim), 0.05f, 0.004f);
}

void Beanie(MeshBuilder& hat, Color main, Color trim) {
    Dome(hat.Paint(main), 0.13f);
    hat.Paint(trim)
        .Sphere({0, 0.15f, 0}, 0.032f, 10)
        .Lathe({{0.1f, -0.008f}, {0.122f, -0.006f}, {0.124f, 0.03f}, {0.11f, 0.042f}}, kSides);
}

void Beret(MeshBuilder& hat, Color main, Color trim) {
    Dome(hat.Paint(main), 0.1f);
    Ribbon(hat, 0.012f, trim);
    // The plain dome stays level to cover the skull, while the soft top and its stalk tilt
    // together in this scope.
    const auto tilted = hat.At({0.018f, 0.066f, 0}, {0, 0, -13});
    hat.Paint(main)
        .Ellipsoid(kZero, {0.148f, 0.046f, 0.135f}, 18)
        .Cylinder({0, 0.04f, 0}, {0, 0.064f, 0}, 0.004f, 5);
}

void DentedCrown(MeshBuilder& hat, Color main, Color trim) {
    // The crown is highest, 0.126, at a radius of 0.06 and sinks to 0.108 in the middle, which
    // forms the dent.
    hat.Paint(main).Lathe({{kBand, 0}, {0.104f, 0.08f}, {0.088f, 0.12f}, {0.06f, 0.126f}, {0, 0.108f}},
                          kSides);
    Ribbon(hat, 0.028f, trim);
}
void Fedora(MeshBuilder& hat, Color main, Color trim) {
    RoundBrim(hat.Paint(main), 0.058f, 0.016f, -0.006f);
    DentedCrown(hat, main, trim);
}
void CowboyHat(MeshBuilder& hat, Color main, Color trim) {
    RoundBrim(hat.Paint(main), 0.1f, 0.062f, -0.016f);
    DentedCrown(hat, main, trim);
}

void TopHat(MeshBuilder& hat, Color main, Color trim) {
    RoundBrim(hat.Paint(main), 0.05f, 0.02f);
    hat.Lathe({{kBand, 0}, {0.11f, 0.1f}, {0.122f, 0.2f}, {0, 0.2f}}, kSides);
    Ribbon(hat, 0.04f, trim);
}

void SoftHat(MeshBuilder& hat, Color main, Color trim, float brim, float droop) {
    // The brim hangs, so both lifts are negative. For the sun hat they are -0.036 at the sides and
    // -0.022 at front and back.
    RoundBrim(hat.Paint(main), brim, -droop, -0.6f * droop);
    Dome(hat, 0.108f);
    Ribbon(hat, 0.026f, trim);
}
void BucketHat(MeshBuilder& hat, Color main, Color trim) { SoftHat(hat, main, trim, 0.046f, 0.034f); }
void SunHat(MeshBuilder& hat, Color main, Color trim) { SoftHat(hat, main, trim, 0.13f, 0.036f); }

void Helmet(MeshBuilder& hat, Color main, float peak, float neckGuard) {
    Dome(hat.Use(GlossyMaterial()).Paint(main), 0.12f, kBand + 0.004f);
    const auto behind = [](float angle) { return SmoothStep(60, 180, std::abs(angle)); };
    Brim(
        hat,
        [=](float angle) {
            // The fire helmet's rim is 0.02 + 0.025 = 0.045 wide in front and 0.02 + 0.075 = 0.095
            // behind, where it also dips by 0.03. With no neck guard the rim stays level.
            return 0.02f + peak * SmoothStep(70, 0, std::abs(angle)) + neckGuard * behind(angle);
        },
        [=](float angle) { return -0.4f * neckGuard * behind(angle); });
    // A second dome, squeezed to a fifth of its width, makes the ridge from front to back. It
    // shows because it is 0.012 taller and 0.01 larger in radius than the shell.
    const auto narrowed = hat.At(kZero, kZero, {0.2f, 1, 1});
    Dome(hat, 0.132f, kBand + 0.014f, 8);
}
void HardHat(MeshBuilder& hat, Color main, Color) { Helmet(hat, main, 0.035f, 0); }
void FireHelmet(MeshBuilder& hat, Color main, Color trim) {
    Helmet(hat, main, 0.025f, 0.075f);
    hat.Paint(trim).Ellipsoid({0, 0.062f, 0.116f}, {0.036f, 0.044f, 0.01f}, 10);
}

void ChefsHat(MeshBuilder& hat, Color main, Color trim) {
    Ribbon(hat, 0.075f, trim);
    // The ball fills the middle behind the puffs, which are wide enough to run into each other.
    hat.Paint(main).Ellipsoid({0, 0.14f, 0}, {0.11f, 0.075f, 0.11f}, 10);
    for (int puff = 0; puff < 7; ++puff)
        hat.Sphere(Euler(0, 360.0f / 7 * static_cast<float>(puff), 0) * Vec3(0, 0.125f, 0.082f), 0.064f, 10);
}

void Crown(MeshBuilder& hat, Color main, Color trim) {
    Dome(hat.Paint(trim), 0.108f, kBand - 0.002f);
    Ribbon(hat.Use(GlossyMaterial()), 0.04f, main);
    for (int point = 0; point < 8; ++point) {
        // Depth is scaled by 0.3, which flattens points and gems against the band. That is why
        // their z looks too large: 0.37 becomes 0.111 at a point's foot, 0.43 becomes 0.129 at its
        // tip, and a gem sits at 0.1185.
        const auto turned = hat.At(kZero, {0, 45.0f * static_cast<float>(point), 0}, {1, 1, 0.3f});
        hat.Paint(main).Cone({0, 0.038f, 0.37f}, {0, 0.115f, 0.43f}, 0.04f, 0.004f, 4, Caps::None);
        hat.Paint(point % 2 == 0 ? kScarlet : kTeal).Sphere({0, 0.02f, 0.395f}, 0.012f, 6);
    }
}

struct HatDesign {
    void (*shape)(MeshBuilder&, Color, Color);
    Color main;
    Color trim;
};

// A row's place is its number less one, and NamedHat relies on it: kTopHat, 10, is the tenth row.
// Moving a row means changing that enum too.
constexpr HatDesign kHats[kHatCount] = {
    {PeakedCap, kLemon, kCoal},    {Cap, kScarlet, kSnow},         {FlatCap, kSlate, kCoal},
    {Beanie, kTeal, kCream},       {BackwardCap, kCobalt, kLemon}, {CowboyHat, kTan, kCocoa},
    {Beret, kWine, kCoal},         {Fedora, kCream, kCoal},        {BucketHat, kOlive, kSand},
    {TopHat, kCoal, kWine},        {PeakedCap, kSnow, kNavy},      {SunHat, kCream, kCoral},
    {HardHat, kLemon, kLemon},     {ChefsHat, kSnow, kSnow},       {Crown, kGold, kWine},
    {FireHelmet, kScarlet, kGold},
};

}  // namespace

Shape Hat(size_t number) {
    // `number` must be 1 to kHatCount; it is not checked, and 0 has no row.
    const HatDesign& design = kHats[number - 1];
    MeshBuilder hat;
    const auto fitted = OnSkull(hat);
    design.shape(hat, design.main, design.trim);
    return hat.Finish();
}

Shape ScooterHelmet(Color color) {
    MeshBuilder helmet(GlossyMaterial());
    const auto tipped = helmet.At({0, 0.022f, -0.012f}, {-20, 0, 0}, {1, 1, 1.08f});
    // This dome is wider than kBand, 0.135, so Ribbon() and Brim() would vanish inside it.
    Dome(helmet.Paint(color), 0.155f, 0.135f, 8);
    return helmet.Finish();
}

}  // namespace kerb::figure
