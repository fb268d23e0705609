// Arms with their hands, and legs with their shoes. Each is shaped as the right one, around x = 0.
#include "content/models/people/body/body.h"
#include "content/models/people/layout.h"

namespace kerb::figure {
namespace {

using Rows = std::vector<float>;

// The arm's profile shrinks to a point at this height, and the sleeve's rows end on it, which
// closes the shoulder.
constexpr float kShoulderTopY = 1.458f;

/// Moves a limb's points to their side of the body.
struct Placement {
    float x;
    Side side;

    // Mirrors the limb for the other side as well as moving it, because the side counts as 1 or
    // -1. Negative x therefore points toward the body on both sides until this is applied.
    Vec3 operator()(Vec3 point) const { return {(x + point.x) * static_cast<float>(side), point.y, point.z}; }
    // The share belongs to the lower bone: 0 leaves a point wholly with the one above, 1 with the
    // one below.
    BoneWeights Joint(LimbBone above, LimbBone below, float share) const {
        return Between(BoneOf(above, side), BoneOf(below, side), share);
    }
};

Section Round(float y, float radius) { return {y, radius, radius, -radius}; }

// Gives the arm at a height measured on the resting skeleton, where it hangs down. Below the cuff
// it is bare and above it is grown by the cloth, so the outline jumps at the cuff.
Section ArmSection(const Look& look, float y) {
    static const Profile bare{{0.87f, 0.019f, 0.027f, -0.027f},
                              {0.9f, 0.022f, 0.027f, -0.027f},
                              Round(0.98f, 0.033f),
                              Round(1.07f, 0.042f),
                              Round(1.14f, 0.04f),
                              Round(1.25f, 0.048f),
                              Round(1.33f, 0.052f),
                              {1.39f, 0.054f, 0.06f, -0.062f},
                              {1.428f, 0.044f, 0.05f, -0.054f},
                              {1.45f, 0.024f, 0.028f, -0.032f},
                              Round(kShoulderTopY, 0)};
    const Section arm = bare.At(y).Scaled(look.sex == Sex::Man ? 1 : 0.83f);
    const float cuff = CuffY(look.top.sleeves);
    if (y < cuff) return arm;
    // A rolled cuff adds up to 0.006 to the cloth's 0.008 and fades out within a short way of the
    // edge.
    const float roll = look.top.sleeves == Sleeves::Rolled ? 0.006f * Bump(y - cuff, 0.04f) : 0;
    // The cloth thins to nothing at the top of the shoulder, so the closing point stays a point.
    return arm.Grown((0.008f + roll) * SmoothStep(kShoulderTopY, 1.33f, y));
}

void AddSleeve(Sculpt& sculpt, const Look& look, Detail detail, const Placement& place) {
    // Rows crowd around the elbow so that it can bend smoothly.
    const Rows rows =
        ByDetail<Rows>(detail, {0.88f, kElbowY, 1.4f, kShoulderTopY},
                       {0.88f, 1.08f, kElbowY, 1.19f, 1.38f, 1.436f, kShoulderTopY},
                       {0.875f, 0.9f, 0.94f, 0.99f, 1.04f, 1.075f, 1.105f, kElbowY, 1.155f, 1.19f, 1.24f,
                        1.29f, 1.34f, 1.38f, 1.41f, 1.432f, 1.449f, kShoulderTopY});
    sculpt.Wrap(
        WithHem(rows, CuffY(look.top.sleeves), detail), ByDetail(detail, 6, 8, 14),
        [&](float y, float angle) {
            Vec3 point = ArmSection(look, y).Point(angle);
            // Leans the top of the arm in toward the torso, and the next line moves it slightly
            // back.
            point.x -= 0.04f * SmoothStep(1.37f, kShoulderTopY + 0.02f, y);
            point.z -= 0.008f * SmoothStep(1.2f, 1.4f, y);
            // The ranges change where the formulas on both sides agree: at 1.3 the point belongs
            // wholly to the upper arm either way. If a limit is moved into a blend, the sleeve
            // will crease there when the arm moves.
            const BoneWeights weights =
                y > 1.3f ? Between(BoneOf(kUpperArm, place.side), kChest, 0.45f * SmoothStep(1.36f, 1.46f, y))
                : y > 1  ? place.Joint(kUpperArm, kForearm, SmoothStep(kElbowY + 0.05f, kElbowY - 0.05f, y))
                         : place.Joint(kForearm, kHand, SmoothStep(kWristY + 0.03f, kWristY - 0.02f, y));
            // Painted shade on the side toward the body, near the armpit; -90 degrees is that
            // side.
            const float facingBody = 0.14f * Bump(angle + 90, 50) * Bump(y - 1.28f, 0.13f);
            return SkinPoint{place(point), kArmRegion.Uv(std::abs(angle) / 180 * kArmRegion.width, y * 1000),
                             weights, 1 - facingBody};
        });
}

// The coarser meshes get a mitten down to the fingertips, while the fine one uses the same profile
// for the palm alone and adds fingers. The top ends at 0.9, inside the lower end of the sleeve, so
// the two need not be joined.
void AddHand(Sculpt& sculpt, const Look& look, Detail detail, const Placement& place) {
    static const Profile mitten{Round(0.705f, 0),
                                {0.72f, 0.009f, 0.028f, -0.022f},
                                {0.755f, 0.011f, 0.039f, -0.037f},
                                {0.795f, 0.014f, 0.043f, -0.042f},
                                {0.835f, 0.019f, 0.042f, -0.04f},
                                {0.875f, 0.02f, 0.03f, -0.03f},
                                {0.9f, 0.019f, 0.024f, -0.024f}};
    const float slim = look.sex == Sex::Man ? 1 : 0.86f;
    const Sculpt::Dressing skin = [&](Vec3 point, float, float) {
        // Weights depend on height alone, so the palm and the fingers that start inside it bend
        // together. The first blend is the same as the sleeve's at the wrist and has to stay so,
        // or the hand would part from the arm.
        const BoneWeights weights =
            point.y > 0.85f
                ? place.Joint(kForearm, kHand, SmoothStep(kWristY + 0.03f, kWristY - 0.02f, point.y))
            : point.y > 0.775f
                ? place.Joint(kHand, kFingers, SmoothStep(kKnuckleY + 0.012f, kKnuckleY - 0.012f, point.y))
                : place.Joint(kFingers, kFingertips,
                              SmoothStep(kFingerJointY + 0.01f, kFingerJointY - 0.01f, point.y));
        return SkinPoint{place(point * Vec3(slim, 1, slim)), kSkinSwatch.Middle(), weights};
    };
    const Rows rows =
        ByDetail<Rows>(detail, {0.705f, kKnuckleY, 0.89f}, {0.705f, 0.735f, kKnuckleY, 0.84f, 0.895f},
                       {0.783f, kKnuckleY, 0.812f, 0.835f, 0.858f, 0.878f, 0.9f});
    sculpt.Wrap(rows, ByDetail(detail, 4, 6, 12), [&](float y, float angle) {
        // The first row is shrunk to a point to close the hand. This matters for the fine mesh,
        // whose palm stops at 0.783, where the profile is still wide; the fingers cover that end.
        return skin(mitten.At(y).Scaled(y == rows.front() ? 0 : 1).Point(angle, 2.6f), 0, 0);
    });
    if (detail == Detail::Coarse) return;

    const Polyline thumb = {{-0.004f, 0.872f, 0.016f},
                            {-0.012f, 0.84f, 0.042f},
                            {-0.018f, 0.812f, 0.056f},
                            {-0.02f, 0.792f, 0.06f},
                            {-0.02f, 0.785f, 0.06f}};
    // The thumb passes from the hand's bone to its own over the first third of its length, so its
    // root stays in the palm.
    sculpt.Tube(thumb, {0.014f, 0.015f, 0.012f, 0.0095f, 0}, ByDetail(detail, 4, 4, 8),
                [&](Vec3 point, float along, float) {
                    return SkinPoint{place(point * Vec3(slim, 1, slim)), kSkinSwatch.Middle(),
                                     place.Joint(kHand, kThumb, Clamp01(3 * along))};
                });
    if (detail != Detail::Fine) return;

    // Each pair holds a finger's place across the palm, from front to back, and the height of its
    // tip. A greater height means a shorter finger, as for the last one.
    for (const auto [z, tipY] :
         {std::pair{0.031f, 0.712f}, {0.0105f, 0.704f}, {-0.0105f, 0.711f}, {-0.031f, 0.727f}}) {
        Polyline finger;
        // Seven heights go with the seven radii below. The first is inside the palm, and the last
        // has a radius of 0.
        for (const float y : {0.812f, kKnuckleY, 0.778f, kFingerJointY, tipY + 0.02f, tipY + 0.005f, tipY})
            finger.push_back({0, y, z});
        sculpt.Tube(finger, {0.01f, 0.012f, 0.011f, 0.0105f, 0.0097f, 0.008f, 0}, 6, skin);
    }
}

Section LegSection(const Look& look, float y) {
    static const Profile bare{{0.05f, 0.031f, 0.038f, -0.04f},  {0.12f, 0.032f, 0.034f, -0.037f},
                              {0.23f, 0.041f, 0.04f, -0.048f},  {0.36f, 0.055f, 0.048f, -0.068f},
                              {0.45f, 0.052f, 0.053f, -0.057f}, {0.51f, 0.055f, 0.062f, -0.052f},
                              {0.68f, 0.073f, 0.076f, -0.072f}, {0.82f, 0.081f, 0.084f, -0.09f},
                              {0.91f, 0.076f, 0.08f, -0.098f},  {0.98f, 0.05f, 0.055f, -0.065f}};
    const BottomCut cut = look.bottom.cut;
    // For a woman the leg is scaled by 0.86 up to y = 0.45, and the scale returns to 1 at 0.85, so
    // the hip keeps its full size where it meets the torso.
    Section leg = bare.At(y).Scaled(look.sex == Sex::Man ? 1 : Lerp(0.86f, 1, InverseLerp(0.45f, 0.85f, y)));
    // The shaft is tested before the trousers, so a boot covers whatever cloth reaches below its
    // top.
    if (y < ShaftY(look.shoes.cut)) return leg.Grown(0.011f);
    if (y < HemY(cut) || IsSkirt(cut) || cut == BottomCut::Leggings) return leg;
    // Trousers fall straight from the calf, unless they are tucked into boots.
    const float fall = ShaftY(look.shoes.cut) > 0 ? 0.1f : look.sex == Sex::Man ? 0.65f : 0.35f;
    const float slack = cut == BottomCut::Shorts ? 0.016f : cut == BottomCut::Jeans ? 0.005f : 0.009f;
    // The slack fades out between y = 0.6 and 0.92, which leaves the top of the leg close to its
    // bare shape.
    return leg.Grown(slack * SmoothStep(0.92f, 0.6f, y) +
                     (y < 0.36f ? fall * (0.055f - bare.At(y).halfWidth) : 0));
}

void AddTrouserLeg(Sculpt& sculpt, const Look& look, Detail detail, const Placement& place) {
    Rows rows = ByDetail<Rows>(detail, {0.07f, 0.36f, kKneeY, 0.8f, 0.96f},
                               {0.06f, 0.36f, 0.45f, kKneeY, 0.56f, 0.8f, 0.9f, 0.97f},
                               {0.06f, 0.12f, 0.17f, 0.23f, 0.3f, 0.36f, 0.42f, 0.465f, kKneeY, 0.535f, 0.6f,
                                0.68f, 0.76f, 0.82f, 0.87f, 0.92f, 0.98f});
    // A skirt's hem makes no step on the leg, so it needs no rows here. A shaft of 0 lies below
    // the first row, and WithHem then returns the rows unchanged.
    if (!IsSkirt(look.bottom.cut)) rows = WithHem(rows, HemY(look.bottom.cut), detail);
    sculpt.Wrap(
        WithHem(rows, ShaftY(look.shoes.cut), detail), ByDetail(detail, 6, 8, 16), [&](float y, float angle) {
            // As on the arm, the ranges change where a single bone holds the point: the thigh at
            // 0.75 and the calf at 0.3. The pelvis takes at most 0.8 at the top, so the hip still
            // turns with the thigh.
            const BoneWeights weights =
                y > 0.75f  ? Between(BoneOf(kThigh, place.side), kPelvis, 0.8f * SmoothStep(0.83f, 0.99f, y))
                : y > 0.3f ? place.Joint(kThigh, kCalf, SmoothStep(kKneeY + 0.06f, kKneeY - 0.06f, y))
                           : place.Joint(kCalf, kFoot, SmoothStep(0.13f, 0.05f, y));
            const float betweenThighs = 0.2f * Bump(angle + 90, 45) * SmoothStep(0.55f, 0.85f, y);
            return SkinPoint{place(LegSection(look, y).Point(angle)),
                             kLegRegion.Uv(std::abs(angle) / 180 * kLegRegion.width, y * 1000), weights,
                             1 - betweenThighs};
        });
}

/// Half the width (x) and the height (y) of a shoe at `z`.
Vec2 ShoeSize(const Look& look, float z) {
    // The width is 0 at the heel and at the toe, which closes both ends of the shoe.
    static const Outline widths = {{-0.07f, 0},     {-0.064f, 0.027f}, {-0.035f, 0.04f}, {0.03f, 0.043f},
                                   {0.12f, 0.051f}, {0.17f, 0.042f},   {0.195f, 0.024f}, {0.203f, 0}};
    static const Outline heights = {{-0.07f, 0.075f}, {-0.035f, 0.1f}, {0.025f, 0.106f}, {0.07f, 0.08f},
                                    {0.125f, 0.059f}, {0.175f, 0.05f}, {0.203f, 0.03f}};
    const bool isSlight = look.shoes.cut == ShoeCut::Pumps || look.shoes.cut == ShoeCut::Sandals;
    const float slim = (look.sex == Sex::Man ? 1 : 0.9f) * (isSlight ? 0.88f : 1);
    // Height is slimmed gradually from z = 0 to 0.08. Behind that it stays full, so a small shoe
    // still reaches up around the ankle.
    return {CurveAt(widths, z) * slim, CurveAt(heights, z) * Lerp(1, slim, InverseLerp(0, 0.08f, z))};
}

// Unlike the other limb parts, the shoe is wrapped along z, from heel to toe, with angle 0 on the
// instep and 180 under the sole. A man's ordinary shoe at z = -0.035 is 0.04 wide to a side and
// 0.1 high, so its point at 90 degrees lies 0.04 out and 0.038 up.
void AddShoe(Sculpt& sculpt, const Look& look, Detail detail, const Placement& place) {
    // Round the shoe from the instep to the middle of the sole, as shares of its size.
    static const Outline outward = {{0, 0},       {30, 0.5f},   {60, 0.88f}, {90, 1},
                                    {110, 1.05f}, {135, 1.03f}, {157, 0.9f}, {180, 0}};
    // The drop from 0.26 to 0.06 between 110 and 120 degrees forms the edge of the sole, and the
    // values after it keep the underside nearly flat.
    static const Outline upward = {{0, 1},       {30, 0.93f},  {60, 0.7f},   {90, 0.38f},
                                   {110, 0.26f}, {120, 0.06f}, {135, 0.02f}, {180, 0}};
    // Length is applied to the finished z only. Sizes, picture and weights are looked up by the
    // unscaled z, so a shorter shoe keeps the same form.
    const float length = look.sex == Sex::Man ? 1 : 0.92f;
    const auto weightsAt = [&](float z) {
        return place.Joint(kFoot, kToes, SmoothStep(kBallZ - 0.03f, kBallZ + 0.02f, z));
    };
    // The first and last rows have to stay at -0.07 and 0.203, where the width is 0.
    const Rows rows = ByDetail<Rows>(
        detail, {-0.07f, -0.035f, 0.15f, 0.203f}, {-0.07f, -0.05f, 0.025f, 0.11f, 0.18f, 0.203f},
        {-0.07f, -0.064f, -0.045f, -0.01f, 0.03f, 0.065f, 0.1f, 0.135f, 0.165f, 0.187f, 0.198f, 0.203f});
    sculpt.Wrap(rows, ByDetail(detail, 6, 8, 16), [&](float z, float angle) {
        const float round = std::abs(angle);
        // The shares are read by the angle's size, and copysign puts the point back on its own
        // side.
        const Vec2 share{std::copysign(CurveAt(outward, round), angle), CurveAt(upward, round)};
        return SkinPoint{place({share * ShoeSize(look, z), z * length}),
                         kShoeRegion.Uv(round / 180 * kShoeRegion.width, z * 1000), weightsAt(z)};
    });

    const ShoeCut cut = look.shoes.cut;
    if (detail != Detail::Fine || cut == ShoeCut::Pumps || cut == ShoeCut::Sandals ||
        cut == ShoeCut::TallBoots)
        return;
    for (const float z : {0.055f, 0.075f, 0.095f}) {
        const Vec2 size = ShoeSize(look, z);
        // Half the width and 0.92 of the height lie close to the shoe's outline at 30 degrees, so
        // the lace's ends rest on the surface. Its middle is lifted 0.002 above the instep.
        const Vec3 eyelet{size.x / 2, size.y * 0.92f, z * length};
        sculpt.Tube({eyelet, {0, size.y + 0.002f, z * length}, eyelet * Vec3(-1, 1, 1)},
                    {0.003f, 0.0035f, 0.003f}, 4, [&](Vec3 point, float, float) {
                        // The whole lace takes the weights of its own z, so it moves with the part
                        // of the shoe beneath it.
                        return SkinPoint{place(point), kLaceSwatch.Middle(), weightsAt(z)};
                    });
    }
}

}  // namespace

// The sleeve and the hand get the same placement, which keeps their overlap at the wrist aligned.
void AddArm(Sculpt& sculpt, const Look& look, Detail detail, Side side) {
    AddSleeve(sculpt, look, detail, {ShoulderX(look.sex), side});
    AddHand(sculpt, look, detail, {ShoulderX(look.sex), side});
}

// The leg's lowest row is below the shoe's top at the ankle, so its open end is hidden there.
void AddLeg(Sculpt& sculpt, const Look& look, Detail detail, Side side) {
    AddTrouserLeg(sculpt, look, detail, {kHipX, side});
    AddShoe(sculpt, look, detail, {kHipX, side});
}

}  // namespace kerb::figure
