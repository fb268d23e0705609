// Skin, hair and beards.
#include "content/models/people/paint/sheet.h"
#include "platform/math/random.h"

namespace kerb::figure {
namespace {

using Points = Sheet::Points;

// Lashes have one fixed colour, while the brows take theirs from the face.
constexpr Color kLashes = Rgb(0x24160F);
constexpr Vec2 kPupil{41, 1};

// Joins two curves into one closed outline. The second must begin where the first ends and finish
// where the first begins; both of those points are left out of it, so no corner is doubled. It
// needs at least two points.
Points Joined(Points first, const Points& second) {
    first.insert(first.end(), second.begin() + 1, second.end() - 1);
    return first;
}

// Works from the iris outwards: the white, the pupil, the lid's shadow and the highlight are each
// blended over the result so far. The 0.3 * y term darkens the iris sooner towards the top: 6
// above the pupil's centre the ramp stands at 6 + 2.1 = 8.1, but 6 below it at 6 - 1.5 = 4.5,
// still the lightest shade.
Color Eyeball(const Face& face, Vec2 point, float lidHeight) {
    const float fromPupil = Distance(point, kPupil);
    const Color iris = Lerp(face.iris.Shaded(1.25f), face.iris.Shaded(0.5f),
                            SmoothStep(5, 11.5f, fromPupil + 0.3f * point.y));
    Color color = Lerp(iris, Rgb(0xFAF7F2), SmoothStep(10, 11, fromPupil));
    color = Lerp(Rgb(0x120C0A), color, SmoothStep(4.8f, 5.8f, fromPupil));
    // Darkens the 7 below the lid's height by up to 30%, so the shadow moves with the lid when
    // eyeOpening changes.
    color = color.Shaded(1 - 0.3f * SmoothStep(lidHeight - 7, lidHeight, point.y));
    // The highlight comes last, or the pupil and the lid's shadow would dim it.
    return Lerp(kWhite, color, SmoothStep(1.8f, 2.8f, Distance(point, kPupil + Vec2(2.6f, 3.8f))));
}

void PaintEye(Sheet& sheet, const Face& face, Sex sex) {
    const bool isWoman = sex == Sex::Woman;
    const float lid = (isWoman ? 12.5f : 11) * face.eyeOpening;
    // Both lids meet at {23, -3} and {61, 0}, as Joined needs. Only the middle of the upper one
    // depends on eyeOpening, so the corners stay put however wide the eye is.
    const Points upper = Smooth({{23, -3}, {30, 0.72f * lid}, {42, lid}, {54, 0.72f * lid}, {61, 0}});
    const Points lower = Smooth({{61, 0}, {54, -6}, {42, -8.5f}, {30, -6.5f}, {23, -3}});
    const Color shadow = face.skin * Rgb(0xC09088);
    sheet.Glow({41, 6}, {32, 22}, shadow.WithAlpha(isWoman ? 0.6f : 0.42f))
        .Shape(Joined(upper, lower), [&](Vec2 point) { return Eyeball(face, point, lid); })
        .Line(lower, 1.1f, shadow.WithAlpha(0.8f))
        .Line(Smooth({{27, 0.7f * lid + 3}, {42, lid + 5.5f}, {57, 0.7f * lid + 3.5f}}), 1.1f,
              shadow.WithAlpha(0.8f))
        .Line(upper, isWoman ? 3.2f : 2.3f, kLashes);
    if (isWoman) sheet.Shape({{52, 0.72f * lid + 2}, {68, 7}, {61, -1.5f}}, kLashes);

    // The brow is `weight` thick at its inner end, 0.85 of that at the arch, and runs out to a
    // point at x = 68. A woman's arch spans 33 to 36.8, a man's 29 to 35.8.
    const float weight = isWoman ? 4.5f : 8;
    const float arch = isWoman ? 33 : 29;
    sheet.Shape(Joined(Smooth({{19, 25 + weight}, {46, arch + 0.85f * weight}, {68, 26}}),
                       Smooth({{68, 26}, {46, arch}, {21, 25}, {19, 25 + weight}})),
                face.brows);
}

void PaintMouth(Sheet& sheet, const Face& face, Sex sex) {
    const bool isWoman = sex == Sex::Woman;
    const Color lips = isWoman ? Lerp(face.skin, Rgb(0xC23A4C), 0.68f) : face.skin * Rgb(0xEAB4B0);
    const float corner = isWoman ? 25 : 28;
    // Scales the height of both lips: the middle of the upper one reaches -79 + 5.5 = -73.5 on a
    // woman and -79 + 3.85 = -75.15 on a man.
    const float full = isWoman ? 1 : 0.7f;
    // The lower curve ends in two nearly equal points because Joined drops the last one. With a
    // single point there the outline would stop short of the middle line, where Centered expects
    // it to end.
    sheet.Glow({0, -97}, {20, 7}, (face.skin * Rgb(0xC8A098)).WithAlpha(0.45f))
        .Centered(
            Joined(
                Smooth(
                    {{0, -79 + 5.5f * full}, {6, -79 + 7.5f * full}, {15, -77 + 4 * full}, {corner, -71.5f}}),
                Smooth({{corner, -71.5f},
                        {14, -78 - 8 * full},
                        {0, -80 - 9.5f * full},
                        {0, -80 - 9.6f * full}})),
            lips)
        .Glow({0, -85}, {11, 3.5f}, kWhite.WithAlpha(isWoman ? 0.28f : 0.1f))
        .Line(Smooth({{-corner, -71.5f}, {-14, -78.5f}, {0, -80}, {14, -78.5f}, {corner + 1, -70}}), 1.9f,
              lips.Shaded(0.48f));
}

/// The lower face from the sideburns down, with its upper edge at `cheek`.
Points Jaw(float cheek) {
    // Only the two points at x = 40 and 64 follow `cheek`; the edge under the nose and the
    // sideburn stay where they are. A cheek of -62 puts them at -68 and -62.
    Points half = Smooth({{0, -56}, {22, -58}, {40, cheek - 6}, {64, cheek}, {80, -20}, {84, 0}});
    // These corners are added after smoothing and stay sharp. The outline ends on the middle line,
    // ready for Centered.
    half.insert(half.end(), {{90, 0}, {90, -60}, {80, -150}, {0, -150}});
    return half;
}

}  // namespace

void PaintSkin(const Portrait& portrait, const Face& face, Sex sex) {
    // Covers the whole picture, not just the head, so this layer has to come before all others. It
    // must also precede On(), which narrows the painter to one region.
    portrait.painter.Whole().Use(Brush::Over).Fill(face.skin);
    const Color flush = face.skin * Rgb(0xFFA8A0);
    Sheet sheet = portrait.On(kHeadRegion);
    sheet.Glow({54, -42}, {34, 28}, flush.WithAlpha(sex == Sex::Woman ? 0.55f : 0.3f))
        .Glow({0, -42}, {22, 18}, flush.WithAlpha(0.4f))
        .Glow({0, -55}, {24, 7}, (face.skin * Rgb(0xB08078)).WithAlpha(0.6f));
    PaintEye(sheet, face, sex);
    PaintMouth(sheet, face, sex);
}

void PaintHair(const Portrait& portrait, const Hair& hair) {
    const Color sheen = Lerp(hair.color, Rgb(0xFFF0D8), 0.24f);
    Sheet sheet = portrait.On(kHairRegion);
    sheet.Fill(hair.color)
        .Fade(0, kBlack.WithAlpha(0.25f), 260, kBlack.WithAlpha(0))
        .Fade(305, sheen.WithAlpha(0), 348, sheen)
        .Fade(348, sheen, 380, sheen.WithAlpha(0));
    // The fixed seed gives the same strands on every call.
    Dice dice(7);
    for (int strand = 0; strand < 26; ++strand) {
        const float x = dice.Range(0, kHairRegion.width);
        sheet.Line({{x, dice.Range(-100, 250)}, {x, 400}}, 5, hair.color.Shaded(0.72f).WithAlpha(0.45f));
    }
}

void PaintBeard(const Portrait& portrait, const Beard& beard) {
    const Color color = beard.color;
    // The swatch is filled before the head's sheet is made, since each new sheet points the shared
    // painter at its own region.
    portrait.On(kBeardSwatch).Fill(color);
    Sheet sheet = portrait.On(kHeadRegion);
    const Points chin = Smooth({{0, -97}, {16, -99}, {23, -116}, {18, -140}, {0, -150}});
    switch (beard.cut) {
        case BeardCut::Stubble: sheet.Centered(Jaw(-56), color.WithAlpha(0.3f)); break;
        case BeardCut::SoulPatch: sheet.Centered({{0, -93}, {10, -93}, {5, -110}, {0, -113}}, color); break;
        case BeardCut::Goatee: sheet.Centered(chin, color); break;
        case BeardCut::Circle:
            sheet.Centered(Smooth({{0, -58}, {24, -61}, {37, -80}, {32, -125}, {0, -150}}), color);
            break;
        case BeardCut::ChinStrap:
            // Fills the whole jaw, then erases an oval that reaches down to -40 - 74 = -114, which
            // leaves a strap from there to -150 under the chin.
            sheet.Centered(Jaw(-56), color).Use(Brush::Erase).Oval({0, -40}, {76, 74}, kWhite);
            break;
        case BeardCut::Chops:
            sheet.Shape({{90, 0}, {82, 0}, {76, -36}, {48, -66}, {54, -104}, {90, -90}}, color);
            break;
        case BeardCut::Short: sheet.Centered(Jaw(-62), color.WithAlpha(0.88f)); break;
        case BeardCut::Full: sheet.Centered(Jaw(-52), color); break;
        // Cuts without a case, such as Moustache and Handlebar, paint nothing on the head but
        // still have their swatch.
        default: break;
    }
    // Clears the mouth for every cut. The half width of 29 just passes a man's mouth corner at 28.
    // As this erases whatever lies below, the beard needs a layer of its own when skin is already
    // painted.
    sheet.Use(Brush::Erase)
        .Centered(Smooth({{0, -72}, {16, -71.5f}, {29, -72}, {19, -87}, {0, -91}}), kWhite);
}

}  // namespace kerb::figure
