// The head is shaped with its origin between the eyes' level and the middle of the skull.
#include "content/models/people/body/body.h"
#include "content/models/people/layout.h"

namespace kerb::figure {
namespace {

// The hair is built over Skull from an origin of the same value, so the two must change together.
constexpr Vec3 kOrigin{0, kEyeY, 0};
/// Up to this angle the picture of the face is laid on from straight ahead.
constexpr float kFaceAngle = 60;

/// How far a beard stands out from the skin.
float BeardBulk(BeardCut cut, Vec3 point, float angle) {
    // The beard reaches its full depth at y = -0.1 and ends before 105 degrees, short of the back
    // of the head.
    const float onJaw = SmoothStep(-0.04f, -0.1f, point.y) * SmoothStep(105, 70, std::abs(angle));
    // Leaves the lips uncovered; the centre at y = -0.078 is the one FacePoint uses for them.
    const float offMouth = 1 - Bump(point.x, 0.035f) * Bump(point.y + 0.078f, 0.018f);
    // A plain moustache or a handlebar adds no bulk here, since AddMoustache makes it as a
    // separate shape.
    switch (cut) {
        case BeardCut::Full: return 0.024f * onJaw * offMouth;
        case BeardCut::Short: return 0.008f * onJaw * offMouth;
        case BeardCut::Goatee:
        case BeardCut::Circle: return 0.012f * onJaw * Bump(point.x, 0.025f) * Bump(point.y + 0.125f, 0.025f);
        case BeardCut::Chops: return 0.009f * Bump(std::abs(angle) - 68, 16) * Bump(point.y + 0.065f, 0.035f);
        default: return 0;
    }
}

Vec3 FacePoint(const Look& look, float y, float angle) {
    Section section = Skull(y);
    // The jaw is widened by 0.1 for a man and narrowed by 0.06 otherwise. The change starts at y =
    // -0.02 and is complete at -0.11, so the skull above, which hair and hats are fitted to, stays
    // the same for both.
    section.halfWidth *= 1 + (look.sex == Sex::Man ? 0.1f : -0.06f) * SmoothStep(-0.02f, -0.11f, y);
    Vec3 point = section.Point(angle, kSkullSquareness);
    const float x = std::abs(point.x);
    const float sockets = -0.005f * Bump(x - 0.04f, 0.024f) * Bump(y - 0.002f, 0.017f);
    const float cheeks = 0.005f * Bump(x - 0.052f, 0.026f) * Bump(y + 0.045f, 0.025f);
    const float lips = 0.004f * Bump(x, 0.026f) * Bump(y + 0.078f, 0.013f);
    // The three reliefs depend on x and y alone, so without this test they would also appear on
    // the back of the head.
    if (std::abs(angle) < 90) point.z += sockets + cheeks + lips;
    return point;
}

// Up to 60 degrees the picture's column is x itself, in thousandths. Beyond that it runs evenly
// with the angle from its value at 60 to the region's full width at 180, so 120 degrees falls
// halfway. The size of the angle is used, so both halves of the head share one half picture. The
// beard is left out, so it does not shift the picture.
Vec2 FaceUv(float y, float angle, const Look& look) {
    const float round = std::abs(angle);
    const float x = FacePoint(look, y, std::min(round, kFaceAngle)).x * 1000;
    return kHeadRegion.Uv(Lerp(x, kHeadRegion.width, InverseLerp(kFaceAngle, 180, round)), y * 1000);
}

void AddFace(Sculpt& sculpt, const Look& look, Detail detail) {
    using Rows = std::vector<float>;
    // All three lists start at the chin and end at the crown, where the skull narrows to a point,
    // which closes the surface.
    const Rows rows =
        ByDetail<Rows>(detail, {kChinY, -0.115f, -0.05f, 0.05f, 0.11f, kCrownY},
                       {kChinY, -0.127f, -0.105f, -0.07f, -0.03f, 0.01f, 0.055f, 0.1f, 0.127f, kCrownY},
                       {kChinY,  -0.133f, -0.128f, -0.12f,  -0.11f,  -0.099f, -0.088f, -0.078f,
                        -0.067f, -0.054f, -0.04f,  -0.025f, -0.011f, 0.002f,  0.016f,  0.032f,
                        0.052f,  0.074f,  0.094f,  0.11f,   0.123f,  0.133f,  kCrownY});
    // In the fine mesh an even angle of 90 becomes 72, while 0 and 180 stay in place. Steps are
    // 0.6 of the even width in front and grow to 1.4 behind.
    sculpt.Wrap(rows, ByDetail(detail, 8, 14, 36), [&](float y, float even) {
        // Columns crowd toward the face.
        const float angle = detail == Detail::Fine ? even * Lerp(0.6f, 1, std::abs(even) / 180) : even;
        const Vec3 point = FacePoint(look, y, angle);
        // The beard grows away from a point inside the head, so at the chin it goes down as well
        // as forward.
        const Vec3 beard =
            Normalized(point - Vec3(0, -0.03f, 0.01f)) * BeardBulk(look.beard.cut, point, angle);
        return SkinPoint{kOrigin + point + beard, FaceUv(y, angle, look), Rigid(kHead)};
    });
}

void AddNose(Sculpt& sculpt, const Look& look, Detail detail) {
    // The rows give height, half width, front and back. The back lies inside the face, and so does
    // the top, whose front of 0.097 is behind the skin; the nose therefore needs no seam with the
    // face. The lowest row has no size and closes the shape.
    static const Profile nose{{-0.054f, 0, 0.104f, 0.104f},      {-0.051f, 0.014f, 0.117f, 0.088f},
                              {-0.044f, 0.019f, 0.126f, 0.082f}, {-0.035f, 0.016f, 0.127f, 0.082f},
                              {-0.02f, 0.011f, 0.116f, 0.085f},  {0, 0.009f, 0.104f, 0.085f},
                              {0.018f, 0.008f, 0.097f, 0.085f}};
    using Rows = std::vector<float>;
    const Rows rows =
        ByDetail<Rows>(detail, {-0.054f, -0.04f, 0.01f}, {-0.054f, -0.047f, -0.034f, 0.012f},
                       {-0.054f, -0.052f, -0.048f, -0.042f, -0.035f, -0.027f, -0.015f, 0, 0.018f});
    const float size = look.sex == Sex::Man ? 1 : 0.8f;
    sculpt.Wrap(rows, ByDetail(detail, 4, 6, 14), [&](float y, float angle) {
        Vec3 point = nose.At(y).Point(angle);
        // A smaller nose shrinks toward z = 0.1, close to the face's surface, so it stays
        // attached. At 0.8 the tip goes from 0.127 to 0.1216, while the height is reduced only to
        // 0.92.
        point = {point.x * size, y * Lerp(0.6f, 1, size), 0.1f + (point.z - 0.1f) * size};
        return SkinPoint{kOrigin + point, kHeadRegion.Uv(std::abs(point.x) * 800, point.y * 1000),
                         Rigid(kHead)};
    });
}

void AddEars(Sculpt& sculpt, Detail detail) {
    for (const Side side : kSides) {
        const auto sign = static_cast<float>(side);
        sculpt.Blob(kZero, {0.009f, 0.028f, 0.019f}, ByDetail(detail, 4, 4, 12),
                    [&](Vec3 point, float, float) {
                        // The hollow is cut into the side that faces away from the head. At its
                        // deepest it takes 0.008 of the ear's half thickness of 0.009, so the dent
                        // stops short of the inner side. The same value darkens it.
                        const float hollow =
                            point.x * sign > 0 ? Bump(Length(Vec2(point.y / 1.4f, point.z)), 0.011f) : 0;
                        point.x -= sign * 0.008f * hollow;
                        return SkinPoint{
                            kOrigin + Vec3(sign * 0.1f, -0.016f, -0.012f) + Euler(-10, -24 * sign, 0) * point,
                            kSkinSwatch.Middle(), Rigid(kHead), 0.96f - 0.3f * hollow};
                    });
    }
}

void AddMoustache(Sculpt& sculpt, BeardCut cut, Detail detail) {
    const bool curlsUp = cut == BeardCut::Handlebar;
    if (!curlsUp && cut != BeardCut::Moustache && cut != BeardCut::Full) return;
    // Half a moustache, starting on the middle line so that the two halves meet under the nose.
    // The last two points turn up for a handlebar and down otherwise.
    const Polyline half = {{0, -0.061f, 0.107f},
                           {0.012f, -0.062f, 0.107f},
                           {0.026f, -0.067f, 0.104f},
                           curlsUp ? Vec3(0.042f, -0.066f, 0.102f) : Vec3(0.034f, -0.074f, 0.101f),
                           curlsUp ? Vec3(0.052f, -0.05f, 0.101f) : Vec3(0.037f, -0.083f, 0.098f)};
    for (const Side side : kSides) {
        Polyline path;
        for (const Vec3& point : half) path.push_back(kOrigin + point * Vec3(side, 1, 1));
        // The radii match the five points one for one, and the final 0 closes the end.
        sculpt.Tube(path, {0.005f, 0.0085f, 0.0075f, 0.005f, 0}, ByDetail(detail, 4, 4, 8),
                    Plain(kBeardSwatch.Middle(), kHead));
    }
}

}  // namespace

// The outline shared by the face and the hair, so a change here moves both. At either end the half
// width is 0 and front equals back, which lets a surface wrapped over the full height close
// without caps.
Section Skull(float y) {
    static const Profile skull{{kChinY, 0, 0.055f, 0.055f},        {-0.131f, 0.022f, 0.082f, 0.022f},
                               {-0.118f, 0.047f, 0.095f, -0.008f}, {-0.092f, 0.071f, 0.099f, -0.046f},
                               {-0.06f, 0.086f, 0.102f, -0.076f},  {-0.025f, 0.094f, 0.102f, -0.099f},
                               {0.005f, 0.097f, 0.101f, -0.111f},  {0.035f, 0.098f, 0.102f, -0.116f},
                               {0.07f, 0.094f, 0.096f, -0.113f},   {0.1f, 0.08f, 0.079f, -0.098f},
                               {0.122f, 0.057f, 0.053f, -0.073f},  {0.134f, 0.029f, 0.022f, -0.042f},
                               {kCrownY, 0, -0.01f, -0.01f}};
    return skull.At(y);
}

void AddHead(Sculpt& sculpt, const Look& look, Detail detail) {
    AddFace(sculpt, look, detail);
    AddNose(sculpt, look, detail);
    // The coarse head stops at the face and the nose. A beard's bulk still shows, being part of
    // the face.
    if (detail == Detail::Coarse) return;
    AddEars(sculpt, detail);
    AddMoustache(sculpt, look.beard.cut, detail);
}

}  // namespace kerb::figure
