// Hair is a shell over the skull, from a hairline to the crown, with tails and buns added.
#include "content/models/people/body/body.h"
#include "content/models/people/layout.h"

namespace kerb::figure {
namespace {

// Shapes below are given relative to this point, with y = 0 at the eyes, and are moved by it as
// they are handed to the sculpt. It has to agree with the origin used for the head, or the hair
// would slip off the skull.
constexpr Vec3 kOrigin{0, kEyeY, 0};
/// All that hats and headphones leave of the hair's thickness.
constexpr float kFlattened = 0.009f;

struct Style {
    HairCut cut;
    float top;  ///< thickness
    float sides;
    float fringe = 0.084f;  ///< the hairline's height over the eyes
    float sweep = 0;        ///< how much lower it is on one side of the parting
    float length = 0;       ///< how far below the eyes it hangs; 0 leaves the ears free
    // Extra thickness above the forehead, centred at x = sweep so that it follows the parting.
    float quiff = 0;
    // Extra thickness in a narrow strip along the middle of the head.
    float ridge = 0;
    // The strength of a wavy relief that is added to the fine mesh only.
    float curls = 0;
    float spikes = 0;
    float locks = 0.003f;  ///< the depth of the grooves that run from the crown
};

// A cut without a row here gets no hair at all. Tails and buns are not described in the table but
// chosen by cut in AddTailsAndBuns, so a new cut of that kind needs changes in both places.
constexpr Style kStyles[] = {
    {.cut = HairCut::Buzz, .top = 0.005f, .sides = 0.004f, .locks = 0},
    {.cut = HairCut::Short, .top = 0.019f, .sides = 0.009f, .quiff = 0.01f},
    {.cut = HairCut::Parted,
     .top = 0.022f,
     .sides = 0.011f,
     .fringe = 0.078f,
     .sweep = 0.016f,
     .quiff = 0.016f},
    {.cut = HairCut::Quiff, .top = 0.02f, .sides = 0.006f, .fringe = 0.088f, .quiff = 0.046f},
    {.cut = HairCut::Spiky, .top = 0.018f, .sides = 0.007f, .quiff = 0.008f, .spikes = 0.034f},
    {.cut = HairCut::Curly, .top = 0.03f, .sides = 0.017f, .fringe = 0.076f, .curls = 0.009f, .locks = 0},
    {.cut = HairCut::Afro, .top = 0.062f, .sides = 0.055f, .fringe = 0.078f, .curls = 0.005f, .locks = 0},
    {.cut = HairCut::Mohawk, .top = 0.003f, .sides = 0.003f, .ridge = 0.062f, .locks = 0},
    {.cut = HairCut::Mop,
     .top = 0.022f,
     .sides = 0.019f,
     .fringe = 0.052f,
     .sweep = 0.008f,
     .length = 0.045f,
     .locks = 0.005f},
    {.cut = HairCut::Pixie,
     .top = 0.024f,
     .sides = 0.013f,
     .fringe = 0.062f,
     .sweep = 0.022f,
     .locks = 0.005f},
    {.cut = HairCut::Bob, .top = 0.019f, .sides = 0.024f, .fringe = 0.05f, .length = 0.115f},
    {.cut = HairCut::Long, .top = 0.018f, .sides = 0.02f, .fringe = 0.074f, .sweep = 0.018f, .length = 0.2f},
    {.cut = HairCut::Waves,
     .top = 0.022f,
     .sides = 0.03f,
     .fringe = 0.078f,
     .sweep = -0.016f,
     .length = 0.17f,
     .curls = 0.007f},
    {.cut = HairCut::Ponytail, .top = 0.016f, .sides = 0.012f, .fringe = 0.072f, .sweep = 0.016f},
    {.cut = HairCut::Pigtails, .top = 0.016f, .sides = 0.012f, .fringe = 0.054f},
    {.cut = HairCut::Bun, .top = 0.014f, .sides = 0.011f, .fringe = 0.08f, .sweep = -0.008f},
    {.cut = HairCut::TwinBuns, .top = 0.014f, .sides = 0.011f, .fringe = 0.056f},
};

// Gives the height of the hair's lower edge at an angle in degrees, 0 being straight ahead and 180
// behind. Long hair drops past the temples: a length of 0.115 gives -0.115 at 90 and -0.163 at the
// back. Short hair dips to -0.02 at 77 as a sideburn, rises to clear the ear, and falls again to
// the nape.
float Hairline(const Style& style, float angle) {
    const float f = style.fringe;
    const float hang = -style.length;
    const Outline line =
        style.length > 0
            ? Outline{{0, f},     {30, f - 0.004f},           {48, 0.036f}, {58, -0.02f}, {68, 0.9f * hang},
                      {90, hang}, {180, 1.2f * hang - 0.025f}}
            : Outline{{0, f},       {38, f + 0.002f}, {56, 0.05f},    {68, 0.012f},  {77, -0.02f},
                      {86, 0.018f}, {102, 0.016f},    {122, -0.052f}, {180, -0.085f}};
    // The curve is read by the angle's size and so is the same on both sides; the sweep is what
    // sets them apart. It lifts the line around -26 degrees and lowers it more widely around 18. A
    // negative sweep swaps lifting and lowering.
    return CurveAt(line, std::abs(angle)) + style.sweep * (Bump(angle + 26, 14) - Bump(angle - 18, 34));
}

float Thickness(const Style& style, Vec3 point, float angle, bool isFine) {
    const float onTop = SmoothStep(0.03f, 0.12f, point.y);
    float thickness = Lerp(style.sides, style.top, onTop);
    thickness += style.quiff * Bump(point.x - style.sweep, 0.055f) * Bump(point.z - 0.07f, 0.05f) * onTop;
    thickness += style.ridge * Bump(point.x, 0.02f) * SmoothStep(-0.07f, 0.04f, point.y);
    // The coarser meshes have too few points to carry the relief below, so they get a flat
    // addition in its place.
    if (!isFine) return thickness + 0.004f;
    // The sum stays between -2 and 2. With curls of 0.009 that is at most 0.0126 either way, which
    // the curly cut's thinnest part, 0.017, can lose without sinking into the skin.
    const float lumps = std::sin(point.x * 135 + 1) * std::sin(point.y * 120) +
                        std::sin(point.z * 130) * std::cos(point.y * 95 + point.x * 60);
    const float peaks = std::max(0.0f, std::cos(point.x * 130) * std::cos(point.z * 130));
    // The wave repeats every 22.5 degrees, which makes 16 locks around the head. It fades out
    // between y = 0.1 and the crown, where the columns meet in one point and must agree on the
    // thickness.
    const float grooves = std::abs(std::sin(Radians(angle * 8))) * SmoothStep(kCrownY, 0.1f, point.y);
    return thickness + 0.7f * style.curls * lumps + style.spikes * peaks * onTop + style.locks * grooves;
}

void AddShell(Sculpt& sculpt, const Style& style, const Look& look, Detail detail) {
    const bool isFine = detail == Detail::Fine;
    // Row -1 tucks the hair's edge in against the skin.
    std::vector<float> rows = Spaced(0, 1, ByDetail(detail, 3, 5, 15));
    rows.insert(rows.begin(), -1);
    // Row 0 is the hairline and row 1 the crown.
    sculpt.Wrap(rows, ByDetail(detail, 8, 14, 48), [&](float row, float angle) {
        const float edge = Hairline(style, angle);
        // The sine spaces the rows closer in height toward the crown, where the skull flattens:
        // from an edge at 0.084, row 0.5 is already at about 0.122. Row -1 counts as 0 and shares
        // the edge's height.
        const float y = Lerp(edge, kCrownY, std::sin(std::max(row, 0.0f) * kPi / 2));
        // Below the eyes long hair no longer follows the skull, which would lead it in under the
        // jaw. It keeps the outline at eye level, narrowed slowly to 0.93 at y = -0.14 and no
        // further. The scale is 1 at y = 0, so the two parts join without a step.
        const bool hangs = style.length > 0 && y < 0;
        const Vec3 skin = WithY(Skull(hangs ? 0 : y)
                                    .Scaled(hangs ? 1 + 0.5f * std::max(y, -0.14f) : 1)
                                    .Point(angle, kSkullSquareness),
                                y);
        // Hair stands out level up to y = 0.03 and turns upward above that. The small forward
        // shift cancels the crown's own z of -0.01, so the hair there points straight up.
        const Vec3 outward = Normalized(WithY(skin + kForward * 0.01f, std::max(0.0f, y - 0.03f) * 1.2f));
        float thickness = Thickness(style, skin, angle, isFine) * (row == 0 ? 0.6f : 1);
        // The minimum keeps a hat from thickening hair that is already thin: 0.062 is pressed to
        // 0.009, but 0.005 stays. The effect fades out just below the eyes, so hair under the brim
        // keeps its volume.
        if (look.wearsHat)
            thickness = Lerp(thickness, std::min(thickness, kFlattened), SmoothStep(-0.03f, 0.03f, y));
        Vec3 point = skin + outward * thickness + (row == 0 && !hangs ? kUp * 0.002f : kZero);
        // For hanging hair the tucked row runs inward and somewhat up, which closes the underside.
        // An edge at y = -0.2 leads to -0.152. Elsewhere it goes 0.003 beneath the skin, so no
        // slit shows.
        if (row < 0)
            point = hangs ? WithY(Skull(-0.08f).Scaled(0.7f).Point(angle), Lerp(y, -0.04f, 0.3f))
                          : skin - outward * 0.003f;
        const float shade =
            row < 0
                ? 0.55f
                : 0.84f + 0.16f * (isFine && style.locks > 0 ? std::abs(std::sin(Radians(angle * 8))) : 0.7f);
        // Hair below y = -0.1 gradually follows the chest, up to a share of 0.7, so that long hair
        // does not swing rigidly with the head.
        return SkinPoint{kOrigin + point,
                         kHairRegion.Uv(std::abs(angle) / 180 * kHairRegion.width, (y + 0.25f) * 1000),
                         Between(kHead, kChest, 0.7f * SmoothStep(-0.1f, -0.24f, y)), shade};
    });
}

// The range from 380 to 120 matches what the shell's mapping gives for y from 0.13 to -0.13, so
// tails and buns use the same part of the hair's picture.
SkinPoint Strands(Vec3 point, float along, float around) {
    return {kOrigin + point, kHairRegion.Uv(around * kHairRegion.width, Lerp(380, 120, along)), Rigid(kHead),
            0.92f};
}

void AddTail(Sculpt& sculpt, const Polyline& spine, float girth, Detail detail) {
    static const Outline fullness = {{0, 0.45f}, {0.1f, 0.45f}, {0.4f, 1}, {0.75f, 0.7f}, {1, 0}};
    const Polyline path = SplineThrough(spine, ByDetail(detail, 1, 1, 4));
    std::vector<float> radii;
    // One radius is needed for each point of the path. A girth of 0.04 gives 0.018 at the root,
    // 0.04 at 0.4 of the way and 0 at the tip, which closes the tube.
    for (const float along : Spaced(0, 1, static_cast<int>(path.size()) - 1))
        radii.push_back(girth * CurveAt(fullness, along));
    sculpt.Tube(path, radii, ByDetail(detail, 4, 6, 10), Strands);
}

void AddTailsAndBuns(Sculpt& sculpt, const Look& look, Detail detail) {
    const HairCut cut = look.hair.cut;
    const int sides = ByDetail(detail, 4, 6, 14);
    // A hat covers the usual root of a ponytail, so the root moves down from y = 0.06 to -0.01.
    // The next points move less and the tip stays, which keeps the tail's length below the hat
    // nearly the same.
    const float lowered = look.wearsHat ? 0.07f : 0;
    if (cut == HairCut::Ponytail) {
        AddTail(sculpt,
                {{0, 0.06f - lowered, -0.1f},
                 {0, 0.066f - lowered, -0.155f},
                 {0, -0.04f - lowered / 2, -0.175f},
                 {0, -0.17f, -0.15f}},
                0.04f, detail);
    }
    if (cut == HairCut::Bun) {
        sculpt.Blob(look.wearsHat ? Vec3(0, -0.03f, -0.125f) : Vec3(0, 0.135f, -0.085f), Vec3(0.052f), sides,
                    Strands);
    }
    for (const float side : {-1.0f, 1.0f}) {
        if (cut == HairCut::Pigtails) {
            AddTail(sculpt,
                    {{side * 0.07f, 0, -0.06f},
                     {side * 0.115f, -0.015f, -0.075f},
                     {side * 0.135f, -0.09f, -0.06f},
                     {side * 0.12f, -0.18f, -0.03f}},
                    0.032f, detail);
        }
        if (cut == HairCut::TwinBuns) {
            sculpt.Blob(
                look.wearsHat ? Vec3(side * 0.08f, -0.035f, -0.09f) : Vec3(side * 0.085f, 0.13f, -0.025f),
                Vec3(0.044f), sides, Strands);
        }
    }
}

}  // namespace

void AddHair(Sculpt& sculpt, const Look& look, Detail detail) {
    const auto* style = std::ranges::find(kStyles, look.hair.cut, &Style::cut);
    if (style == std::end(kStyles)) return;
    AddShell(sculpt, *style, look, detail);
    AddTailsAndBuns(sculpt, look, detail);
}

}  // namespace kerb::figure
