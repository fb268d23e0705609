/*
 * Shapes the trunk from neck to crotch and what goes over it: a skirt, a hood with cords, or a
 * collar. TrunkPoint is the shared surface: it takes a section from the profile for the look's
 * sex, pads it for the cut of the top and places a point on it. The collar and the cords ask it
 * where the cloth lies. AddTorso picks the parts, and each goes into the same Sculpt as a skin of
 * its own.
 */
#include "content/models/people/body/body.h"
#include "content/models/people/layout.h"

namespace kerb::figure {
namespace {

constexpr float kSquareness = 2.4f;

const Profile& Trunk(Sex sex) {
    // The lowest section has no width and its front equals its back, so the trunk closes there in
    // a point.
    static const Profile man{
        {0.835f, 0, -0.01f, -0.01f},      {0.855f, 0.09f, 0.05f, -0.07f},   {0.915f, 0.162f, 0.092f, -0.112f},
        {0.98f, 0.16f, 0.1f, -0.108f},    {1.06f, 0.151f, 0.102f, -0.092f}, {1.16f, 0.155f, 0.11f, -0.094f},
        {1.28f, 0.172f, 0.122f, -0.11f},  {1.36f, 0.184f, 0.11f, -0.112f},  {1.42f, 0.19f, 0.082f, -0.098f},
        {1.458f, 0.15f, 0.058f, -0.082f}, {1.485f, 0.074f, 0.048f, -0.07f}, {1.505f, 0.056f, 0.046f, -0.062f},
        {1.59f, 0.053f, 0.052f, -0.056f}};
    static const Profile woman{
        {0.835f, 0, -0.01f, -0.01f},       {0.855f, 0.09f, 0.045f, -0.075f}, {0.915f, 0.168f, 0.085f, -0.12f},
        {0.98f, 0.156f, 0.088f, -0.108f},  {1.06f, 0.128f, 0.08f, -0.078f},  {1.13f, 0.118f, 0.08f, -0.07f},
        {1.27f, 0.138f, 0.094f, -0.086f},  {1.36f, 0.15f, 0.088f, -0.09f},   {1.42f, 0.16f, 0.064f, -0.08f},
        {1.452f, 0.125f, 0.047f, -0.068f}, {1.478f, 0.06f, 0.038f, -0.058f}, {1.505f, 0.043f, 0.036f, -0.05f},
        {1.59f, 0.042f, 0.042f, -0.048f}};
    return sex == Sex::Man ? man : woman;
}

float Padding(TopCut cut) {
    switch (cut) {
        case TopCut::Hoodie:
        case TopCut::Jacket:
        case TopCut::Workwear: return 0.013f;
        case TopCut::Suit:
        case TopCut::Sweater: return 0.009f;
        default: return 0.004f;
    }
}

// Padding applies only above the waist and fades out from 1.4 to 1.5, toward the neck. Right above
// the waist a hoodie stands out by 0.013 + 0.006 = 0.019.
Vec3 TrunkPoint(const Look& look, float y, float angle) {
    // A top hangs a little wider than the waistband below it.
    const float cloth =
        (Padding(look.top.cut) + 0.006f * Bump(y - kWaistY, 0.08f)) * (1 - SmoothStep(1.4f, 1.5f, y));
    Vec3 point =
        Trunk(look.sex).At(y).Grown(y > kWaistY ? cloth : 0).Point(angle, y > 1.47f ? 2 : kSquareness);
    if (look.sex == Sex::Woman && point.z > 0) {
        // The last factor grows from zero with z, so the added shape meets the sides without a
        // step. At x = 0 the sideways bump is about 0.58, which leaves 0.023 of the 0.04 between
        // the two peaks.
        point.z += 0.04f * Bump(y - 1.275f, 0.062f) * Bump(std::abs(point.x) - 0.055f, 0.075f) *
                   SmoothStep(0, 0.06f, point.z);
    }
    return point;
}

// Neighbouring ranges meet on a single bone: the spine at 1.13, the pelvis at 0.97. Between them
// the share slides, so a height of 1.215 belongs half to the spine and half to the chest. The
// thigh's share is zero at x = 0, so left and right don't part in the middle.
BoneWeights TrunkWeights(Vec3 point) {
    if (point.y > 1.46f) return Between(kChest, kHead, SmoothStep(1.49f, 1.58f, point.y));
    if (point.y > 1.13f) return Between(kSpine, kChest, SmoothStep(1.13f, 1.3f, point.y));
    if (point.y > 0.97f) return Between(kPelvis, kSpine, SmoothStep(0.97f, 1.13f, point.y));
    const float withThigh =
        0.5f * SmoothStep(0.97f, 0.85f, point.y) * SmoothStep(0, 0.08f, std::abs(point.x));
    return Between(kPelvis, BoneOf(kThigh, point.x < 0 ? kLeftSide : kRightSide), withThigh);
}

/// Keeps the picture true to size on the chest and the back, also where they narrow into the neck.
Vec2 TrunkUv(const Section& section, float angle) {
    const float narrowing = std::min(1.0f, section.halfWidth / 0.16f);
    // Runs from 0 in the middle of the front or back to half the region's width at the sides. A
    // half width of 0.056 at the neck scales that by 0.35. The back counts from the region's far
    // edge, and the body's left and right show the same picture mirrored.
    const float fromMiddle = (90 - std::abs(90 - std::abs(angle))) / 180 * kTorsoRegion.width * narrowing;
    // The extra half degree keeps points at 90 degrees with the front despite rounding.
    return kTorsoRegion.Uv(std::abs(angle) <= 90.5f ? fromMiddle : kTorsoRegion.width - fromMiddle,
                           section.y * 1000);
}

void AddTrunk(Sculpt& sculpt, const Look& look, Detail detail) {
    using Rows = std::vector<float>;
    const Rows rows = ByDetail<Rows>(
        detail, {0.835f, 0.92f, 1.1f, 1.28f, 1.43f, 1.49f, 1.58f},
        {0.835f, 0.87f, 0.92f, 1.1f, 1.2f, 1.28f, 1.36f, 1.43f, 1.465f, 1.495f, 1.58f},
        {0.835f, 0.845f, 0.865f, 0.89f, 0.92f,  0.955f, 1.02f,  1.06f,  1.11f,  1.16f,  1.2f,  1.235f,
         1.27f,  1.305f, 1.34f,  1.38f, 1.415f, 1.44f,  1.458f, 1.472f, 1.487f, 1.505f, 1.54f, 1.59f});
    sculpt.Wrap(WithHem(rows, kWaistY, detail), ByDetail(detail, 8, 12, 28), [&](float y, float angle) {
        const Vec3 point = TrunkPoint(look, y, angle);
        const float underChin = 0.22f * SmoothStep(1.49f, 1.55f, y);
        const float underArm = 0.16f * Bump(std::abs(angle) - 90, 22) * Bump(y - 1.28f, 0.13f);
        const float underHem = y < kWaistY ? 0.25f * Bump(y - kWaistY, 0.02f) : 0;
        return SkinPoint{point, TrunkUv(Trunk(look.sex).At(y), angle), TrunkWeights(point),
                         1 - underChin - underArm - underHem};
    });
}

/// A band round the neck that stands behind and falls into two points in front.
void AddCollar(Sculpt& sculpt, const Look& look, Detail detail) {
    const Section neck = Trunk(look.sex).At(1.505f);
    // Row 0 is tucked inside the neck, row 1 is the fold, row 2 the outer edge, and row 3 returns
    // to the neck beneath it. The outer edge lies at 1.46 in the middle of the front, about 1.434
    // at 22 degrees and 1.48 behind, which makes the two points.
    sculpt.Wrap({0, 1, 2, 3}, ByDetail(detail, 8, 12, 32), [&](float row, float angle) {
        const float inFront = SmoothStep(95, 0, std::abs(angle));
        const float fold = 1.522f - 0.062f * inFront * inFront;
        const float fall = 0.042f * SmoothStep(0, 22, std::abs(angle));
        const Vec3 lying = TrunkPoint(look, fold - fall, angle);
        const Vec3 ring = WithY(neck.Grown(0.008f + 0.012f * row).Point(angle), row < 2 ? fold : fold - fall);
        Vec3 point = row == 0 ? WithY(neck.Grown(-0.004f).Point(angle), fold - 0.012f) : ring;
        // In front the chest can stand out further than the neck's ring, so the collar is kept at
        // least 0.008 ahead of it.
        if (row > 0 && std::abs(angle) < 50)
            point.z = std::max(point.z, (row < 2 ? TrunkPoint(look, fold, angle).z : lying.z) + 0.008f);
        if (row == 3) point = WithY(neck.Point(angle), point.y - 0.004f);
        return SkinPoint{point, kCollarSwatch.Middle(), Rigid(kChest), row == 0 || row == 3 ? 0.7f : 1};
    });
}

void AddHood(Sculpt& sculpt, const Look& look, Detail detail) {
    const Polyline rim = {{0.005f, 1.445f, 0.072f}, {0.07f, 1.485f, 0.03f},    {0.085f, 1.495f, -0.05f},
                          {0, 1.47f, -0.115f},      {-0.085f, 1.495f, -0.05f}, {-0.07f, 1.485f, 0.03f},
                          {-0.005f, 1.445f, 0.072f}};
    const Polyline path = SplineThrough(rim, ByDetail(detail, 1, 1, 3));
    std::vector<float> radii;
    for (const Vec3& point : path)
        radii.push_back(Lerp(0.01f, 0.052f, InverseLerp(0.075f, -0.115f, point.z)));
    sculpt.Tube(path, radii, ByDetail(detail, 4, 6, 10), Plain(kCollarSwatch.Middle(), kChest));
    if (detail != Detail::Fine) return;
    for (const float angle : {-11.0f, 11.0f}) {
        Polyline cord;
        for (const float y : Spaced(1.455f, 1.31f, 5))
            cord.push_back(TrunkPoint(look, y, angle) + kForward * 0.006f);
        // The six radii match the six heights above; the two counts have to change together.
        sculpt.Tube(cord, {0.004f, 0.004f, 0.004f, 0.004f, 0.005f, 0}, 5,
                    Plain(kCordSwatch.Middle(), kChest));
    }
}

void AddSkirt(Sculpt& sculpt, const Look& look, Detail detail) {
    const float hem = HemY(look.bottom.cut);
    const Section hips = Trunk(look.sex).At(0.915f).Grown(0.012f);
    std::vector<float> rows = Spaced(hem, 0.915f, ByDetail(detail, 1, 2, 6));
    rows.insert(rows.end(), {0.955f, kWaistY + 0.01f});
    rows.insert(rows.begin(), 0);  // The lining, from the hem up between the legs.
    sculpt.Wrap(rows, ByDetail(detail, 8, 12, 40), [&](float row, float angle) {
        // Row 0 only marks the lining, a ring drawn together in one point 0.08 above the hem.
        const float y = std::max(row, hem);
        const float drop = std::max(0.0f, hips.y - y);
        // Ten pleats, each spread over four of the 40 columns, deepen from nothing at the hips. A
        // drop of 0.3 gives 0.009, which also moves the shade by 0.045 either way.
        const float pleat = detail == Detail::Fine ? 0.03f * drop * std::cos(Radians(angle * 10)) : 0;
        const Section section = drop > 0 ? hips.Grown(0.17f * drop + pleat)
                                         : Trunk(look.sex).At(y).Grown(0.012f * InverseLerp(1, 0.93f, y));
        const Vec3 point = row == 0 ? Vec3(0, hem + 0.08f, 0) : WithY(section.Point(angle, kSquareness), y);
        // The thighs take up to 0.85 of the weight by 0.68. At x = 0 each gets 0.425, so the cloth
        // spans both legs.
        const float withLegs = 0.85f * SmoothStep(0.97f, 0.68f, y);
        const float toRight = SmoothStep(-0.11f, 0.11f, point.x);
        const BoneWeights weights{{kPelvis, BoneOf(kThigh, kLeftSide), BoneOf(kThigh, kRightSide), 0},
                                  {1 - withLegs, withLegs * (1 - toRight), withLegs * toRight, 0}};
        return SkinPoint{point, kSkirtRegion.Uv(std::abs(angle) / 180 * kSkirtRegion.width, y * 1000),
                         weights, row == 0 ? 0.3f : 0.95f + 5 * pleat};
    });
}

}  // namespace

void AddTorso(Sculpt& sculpt, const Look& look, Detail detail) {
    AddTrunk(sculpt, look, detail);
    if (IsSkirt(look.bottom.cut)) AddSkirt(sculpt, look, detail);
    if (detail == Detail::Coarse) return;
    const TopCut cut = look.top.cut;
    // A cut that isn't named here gets a collar, so a new one without a collar has to be listed.
    if (cut == TopCut::Hoodie) {
        AddHood(sculpt, look, detail);
    } else if (cut != TopCut::Tank && cut != TopCut::Tee && cut != TopCut::Sweater) {
        AddCollar(sculpt, look, detail);
    }
}

}  // namespace kerb::figure
