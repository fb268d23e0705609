/*
 * Builds streets, curves, bus bays and junctions as thin layers over the relief. A straight street
 * gets asphalt that is only seen, a simpler footing under it, a likeness for the distance, and
 * paint. Its parts are placed by Approach, in distances back from one end and right of the centre
 * line, so the same marking code serves both ends. StreetMarker gathers the paint of one street in
 * a single mesh, which reaches the scenery when Finish is called. Curves are made of bands between
 * arcs instead, and take their height from their centre.
 */
#include "content/models/city/ground/roads.h"

#include "content/models/city/ground/draping.h"

namespace kerb {
namespace {

constexpr float kLane = 7.5f;
constexpr float kCycleLane = 2.25f;
constexpr Color kWhitePaint = Rgb(0xE9E9E4);
constexpr Color kYellowPaint = Rgb(0xF0C040);

/// A street as a driver sees it who is coming to its end: `back` from that end, `right` of the centre line.
struct Approach {
    Vec2 end;
    // Must have length one, because At multiplies it by distances.
    Vec2 heading;

    // With the end at (0, 0) and the heading (0, 1), At(2, 10) is (2, -10). A negative `back` lies
    // past the end.
    Vec2 At(float right, float back) const {
        return end + Vec2{heading.y, -heading.x} * right - heading * back;
    }
    Outline Area(float left, float right, float nearest, float farthest) const {
        return {At(left, farthest), At(left, nearest), At(right, nearest), At(right, farthest)};
    }
};

/// Paints one street.
class StreetMarker {
public:
    StreetMarker(Scenery& town, float streetWidth) : scenery(town), half(streetWidth / 2) {}

    /// How much of the street an end's markings take up.
    static float Room(StreetEnd end) {
        // The zebra ends at 6.2 and the stop line at 9.2, where the lane lines may begin. The
        // arrows, from 14.6 to 22.5, stand among those lines.
        return end == StreetEnd::Open ? 0 : end == StreetEnd::Junction ? 8 : 9.2f;
    }

    void MarkEnd(const Approach& approach, StreetEnd end) {
        if (end == StreetEnd::Open) return;
        paint.Paint(kWhitePaint);
        // Starts so that the bars lie evenly about the centre line: a half width of 7.5 gives bars
        // at -6.25, -3.75, -1.25 and the same on the right.
        for (float x = 1.25f - 1.25f * std::floor(half / 1.25f); x < half; x += 2.5f)
            Mark(approach.Area(x - 0.65f, x + 0.65f, 0.8f, 6.2f));
        if (end != StreetEnd::Signals) return;
        // From the centre line to the right only, across the lanes that come towards this end.
        Mark(approach.Area(0, half - 0.6f, 8.2f, 9.2f));
        for (float x = kLane / 2; x < half; x += kLane) {
            Mark(approach.Area(x - 0.22f, x + 0.22f, 18, 22.5f));
            Mark({approach.At(x - 0.95f, 18), approach.At(x, 14.6f), approach.At(x + 0.95f, 18)});
        }
    }

    void MarkLanes(const Approach& approach, float nearest, float farthest) {
        const auto solid = [&](float x, float width) {
            Mark(approach.Area(x - width / 2, x + width / 2, nearest, farthest));
        };
        paint.Paint(kWhitePaint);
        for (const float side : {-1.0f, 1.0f}) solid(side * (half - 0.7f), 0.22f);
        // Up to a width of 15 there are two lanes with one dashed line between them. Wider streets
        // get dashes 7.5 either side of the centre and a double yellow line along it.
        if (half <= kLane) return Dash(approach, 0, nearest, farthest);
        for (const float side : {-1.0f, 1.0f}) Dash(approach, side * kLane, nearest, farthest);
        paint.Paint(kYellowPaint);
        for (const float side : {-1.0f, 1.0f}) solid(side * 0.32f, 0.28f);
    }

    void MarkBoulevard(const Approach& approach, float nearest, float farthest) {
        const float outer = half - kCycleLane;
        // A width of 30 gives 12.75 for outer and 5.25 for inner, so the setts are 10.5 wide and
        // each lane keeps 7.5.
        const float inner = outer - kLane;
        Mend(approach.Area(-inner, inner, nearest, farthest), {Surface::Setts, Rgb(0xB8A494)});
        paint.Paint(kWhitePaint);
        for (const float side : {-1.0f, 1.0f}) {
            // On the left side the two limits come in reverse order, which flips the outline's
            // winding; Drape turns it back.
            Mend(approach.Area(side * outer, side * half, nearest, farthest),
                 {Surface::Asphalt, Rgb(0x5C9484)});
            for (const float x : {side * inner, side * outer})
                Mark(approach.Area(x - 0.15f, x + 0.15f, nearest, farthest));
        }
    }

    /// Manhole covers and mended patches, in the lanes.
    void MarkWear(const Approach& approach, float length, const std::vector<float>& lanes) {
        Dice& dice = scenery.dice;
        // Keeps clear of the arrows at both ends: wear starts at least 24 from one end, and a
        // patch of up to 8 stops at least 24 from the other. A street of 56 or less gets none.
        for (float back = 24 + dice.Range(0, 12); back < length - 32; back += dice.Range(16, 34)) {
            const float x = dice.Pick(lanes) + dice.Range(-1, 1);
            if (dice.Chance(0.45f)) {
                const Color shade = kRoadCovering.color.Shaded(dice.Chance(0.6f) ? 0.88f : 1.06f);
                Mend(approach.Area(x - dice.Range(1, 2), x + 1.4f, back, back + dice.Range(3, 8)),
                     {Surface::Asphalt, shade});
                continue;
            }
            Outline cover = EllipseOutline({1.7f, 1.7f}, 10);
            for (Vec2& point : cover) point += approach.At(x, back);
            // The smaller grain squeezes a repeat of the setts from 6.5 units to 1.625, to suit
            // something as small as a cover.
            Mend(cover, {Surface::Setts, Rgb(0x5C5A5C)}, 0.25f);
        }
    }

    void Finish() { AddOverlay(scenery, paint, "Road Paint", sight::kRoadPaint); }

private:
    void Mark(const Outline& outline) { Drape(paint, scenery, outline, kLayerGap); }

    /// Lays another surface on the asphalt, under the paint.
    void Mend(const Outline& outline, const Covering& covering, float grain = 1) {
        // Held until the call returns. MarkBoulevard draws white lines straight after a Mend
        // without choosing the paint again, so the covering set here must not outlast it.
        const auto brush = paint.At(kZero);
        Drape(Cover(paint, covering).Tile(SurfaceRepeat(covering.surface) * grain), scenery, outline,
              kLayerGap * 0.6f);
    }

    void Dash(const Approach& approach, float x, float nearest, float farthest) {
        // Stretches the spacing to fit a whole number of dashes: 100 units give 9 dashes about
        // 11.1 apart. Short stretches still get one.
        const int count = std::max(1, static_cast<int>((farthest - nearest) / 11));
        const float period = (farthest - nearest) / count;
        for (int i = 0; i < count; ++i) {
            const float middle = nearest + (i + 0.5f) * period;
            Mark(approach.Area(x - 0.16f, x + 0.16f, middle - 2.4f, middle + 2.4f));
        }
    }

    Scenery& scenery;
    float half;
    MeshBuilder paint{RoadPaintMaterial()};
};

/// The middle of each lane, from the left.
std::vector<float> LanesOf(const StreetLayout& street) {
    if (street.isBoulevard)
        return {kCycleLane + kLane / 2 - street.width / 2, street.width / 2 - kCycleLane - kLane / 2};
    std::vector<float> lanes;
    // Steps through lane middles from the left kerb: a width of 15 gives -3.75 and 3.75, and 30
    // gives -11.25, -3.75, 3.75 and 11.25.
    for (float x = (kLane - street.width) / 2; x < street.width / 2; x += kLane) lanes.push_back(x);
    return lanes;
}

/// Darker down the middle of each lane, where the traffic has dripped, fading out towards the junctions.
MeshBuilder ModelAsphalt(const Scenery& scenery, const StreetLayout& street, const Approach& approach,
                         float length) {
    const std::vector<float> lanes = LanesOf(street);
    const Vec2 right = approach.At(1, 0) - approach.end;
    MeshBuilder asphalt;
    // The colour is chosen by position. Points on a lane's middle line are darkened, except at the
    // street's two ends, and the shade fades across the faces to the lighter points around them.
    Cover(asphalt, kRoadCovering).Paint([&](Vec3 point) {
        const Vec2 offset = PlaceOf(point) - approach.end;
        const float back = -glm::dot(offset, approach.heading);
        const bool isInLane =
            std::ranges::any_of(lanes, [&](float x) { return std::abs(glm::dot(offset, right) - x) < 0.1f; });
        return kRoadCovering.color.Shaded(isInLane && back > 0.1f && back < length - 0.1f ? 0.9f : 1);
    });
    std::vector<float> cuts{-street.width / 2};
    // Puts a row of points on each lane's middle and 2.8 to either side, where the dark ends. A
    // width of 15 is cut at -7.5, -6.55, -3.75, -0.95, 0.95, 3.75, 6.55 and 7.5.
    for (const float x : lanes) cuts.insert(cuts.end(), {x - 2.8f, x, x + 2.8f});
    cuts.push_back(street.width / 2);
    // The third keeps the rows in order on a short street: a length of 24 gives rows at 0, 8, 16
    // and 24.
    const float fade = std::min(12.0f, length / 3);
    const std::array rows{0.0f, fade, length - fade, length};
    for (size_t row = 1; row < rows.size(); ++row) {
        for (size_t cut = 1; cut < cuts.size(); ++cut) {
            Drape(asphalt, scenery, approach.Area(cuts[cut - 1], cuts[cut], rows[row - 1], rows[row]), 0);
        }
    }
    return asphalt;
}

}  // namespace

void AddStreet(Scenery& scenery, const StreetLayout& street) {
    // The two ends must differ, since the heading is divided by this length.
    const float length = Distance(street.from, street.to);
    const Vec2 heading = (street.to - street.from) / length;
    const Approach toEnd{street.to, heading};
    const Outline area = toEnd.Area(-street.width / 2, street.width / 2, 0, length);

    AddOverlay(scenery, ModelAsphalt(scenery, street, toEnd, length), "Street");
    MeshBuilder footing;
    Drape(footing, scenery, area, 0);
    scenery.AddFooting(footing);
    AddFarGround(scenery, area, kRoadCovering.color, 0);

    StreetMarker marker(scenery, street.width);
    marker.MarkEnd(toEnd, street.end);
    // Seen by a driver coming the other way, so the stop line and arrows fall on that driver's
    // right.
    marker.MarkEnd({street.from, -heading}, street.start);
    // Both limits are measured back from `to`. Between two plain junctions 100 apart the lane
    // lines run from 8 to 92.
    const float nearest = StreetMarker::Room(street.end);
    const float farthest = length - StreetMarker::Room(street.start);
    street.isBoulevard ? marker.MarkBoulevard(toEnd, nearest, farthest)
                       : marker.MarkLanes(toEnd, nearest, farthest);
    marker.MarkWear(toEnd, length, LanesOf(street));
    // Last, as it hands over the mesh that the calls above have been filling.
    marker.Finish();
}

void AddStreetCurve(Scenery& scenery, Vec2 centre, float radius, float width, float fromYaw) {
    constexpr int kSteps = 10;
    const auto arc = [&](float outward, float lift) {
        Polyline points;
        for (int i = 0; i <= kSteps; ++i) {
            const Vec3 bearing = Euler(0, fromYaw + 90.0f * i / kSteps, 0) * kForward;
            // The height is read at the centre for the whole arc, which keeps the curve level.
            points.push_back(scenery.OnRoad(centre) + bearing * (radius + outward) + kUp * lift);
        }
        return points;
    };
    const float half = width / 2;
    MeshBuilder asphalt;
    // The turn is clockwise, so the outer arc is the left line that AddBand expects. The radius
    // must exceed half the width by more than 0.5, or the inner arc would turn inside out.
    AddBand(Cover(asphalt, kRoadCovering), arc(half + 0.5f, 0), arc(-half - 0.5f, 0), false);
    scenery.AddGround(asphalt);
    MeshBuilder far;
    AddBand(FarPlain(far, kRoadCovering.color), arc(half, -kFarGroundDrop), arc(-half, -kFarGroundDrop),
            false);
    scenery.AddFarLikeness(far.Finish(), kFarGroundFrom);

    MeshBuilder paint(RoadPaintMaterial());
    const auto line = [&](float outward, float thickness) {
        AddBand(paint, arc(outward + thickness / 2, kLayerGap), arc(outward - thickness / 2, kLayerGap),
                false);
    };
    const bool hasFourLanes = half > kLane;
    for (const float side : {-1.0f, 1.0f}) {
        paint.Paint(kWhitePaint);
        line(side * (half - 0.7f), 0.22f);
        if (hasFourLanes) line(side * kLane, 0.3f);
        paint.Paint(kYellowPaint);
        if (hasFourLanes) line(side * 0.32f, 0.28f);
    }
    paint.Paint(kWhitePaint);
    // With two lanes the middle line is solid through the curve, where a straight street has
    // dashes.
    if (!hasFourLanes) line(0, 0.32f);
    AddOverlay(scenery, paint, "Road Paint", sight::kRoadPaint);
}

void AddBusBay(Scenery& scenery, Vec2 from, Vec2 to) {
    constexpr float kWidth = 5.4f;
    constexpr float kLine = 0.35f;
    const float length = Distance(from, to);
    const Approach kerb{to, (to - from) / length};
    MeshBuilder bay(RoadPaintMaterial());
    // Two gaps up, so that it covers the street's own edge line, which lies one gap up.
    Drape(bay.Paint(Rgb(0xA05850)), scenery, kerb.Area(-kWidth, 0, 0, length), 2 * kLayerGap);
    bay.Paint(kYellowPaint);
    // The long line runs past both ends by its own thickness to fill the corners. The side along
    // the kerb has no line.
    for (const Outline& line :
         {kerb.Area(-kWidth - kLine, -kWidth, -kLine, length + kLine), kerb.Area(-kWidth, 0, -kLine, 0),
          kerb.Area(-kWidth, 0, length, length + kLine)}) {
        Drape(bay, scenery, line, 2 * kLayerGap);
    }
    AddOverlay(scenery, bay, "Bus Bay", sight::kRoadPaint);
}

void AddJunction(Scenery& scenery, Rect area) {
    MeshBuilder asphalt;
    Drape(Cover(asphalt, kRoadCovering), scenery, CornersOf(area), 0);
    scenery.AddGround(asphalt);
    AddFarGround(scenery, CornersOf(area), kRoadCovering.color, 0);
}

}  // namespace kerb
