// Lofts a hull from ribs. Each rib climbs the wall, rolls over the edge and ends on the middle of the top.
#include "content/models/vehicles/coachwork/body_skin.h"

namespace kerb {
namespace {

struct Resolution {
    int endRibs;  ///< around a quarter of the plan; a multiple of 3, since the views meet two thirds round
    int sideRibs;
    int wallRows;
    int edgeRows;
    int topRows;
};

constexpr Resolution kResolutions[] = {{6, 6, 4, 3, 2}, {3, 3, 2, 2, 1}, {3, 1, 1, 1, 1}};

// Starts from the row for this detail and drops what the hull's curves don't need. A top of two
// points is a straight line, so one stretch spans the side; three points cap 6 side ribs at 6 * 2
// / 3 = 4. Halving the wall rows rounds up, so 1 stays 1.
Resolution ResolutionOf(const Hull& hull, BodyDetail detail) {
    Resolution resolution = kResolutions[static_cast<int>(detail)];
    const auto isStraight = [](const Outline& curve) { return curve.size() <= 2; };
    if (isStraight(hull.top)) resolution.sideRibs = 1;
    if (hull.top.size() == 3) resolution.sideRibs = std::min(resolution.sideRibs, resolution.endRibs * 2 / 3);
    if (hull.side.size() <= 3 && hull.nose.size() <= 3) resolution.wallRows = (resolution.wallRows + 1) / 2;
    return resolution;
}

/// Where a rib stands in the plan.
struct Station {
    float along;    ///< 0 where the tail's rounding ends, 1 where the nose's begins
    Vec2 rounding;  ///< share of the half width; share of the rounding's reach, negative at the tail
    BodyView view;  ///< of the wall between this rib and the next
};

// A quarter of a superellipse, from {0, 1} at the middle of the end to {1, 0} at the side.
// Squareness 2 gives a circle, more gives fuller corners. The last cosine is forced to 0: in
// floats it can fall just below zero, and pow would then return NaN.
Vec2 AroundEnd(const Hull& hull, int step, int steps) {
    const float angle = kPi / 2 * step / steps;
    return glm::pow(Vec2{std::sin(angle), step == steps ? 0 : std::cos(angle)}, Vec2(2 / hull.squareness));
}

// Walks the right half of the plan from the middle of the tail to the middle of the nose. The
// first two loops stop short of their end point, which the next loop adds, so no rib stands twice.
std::vector<Station> StationsOf(const Hull& hull, const Resolution& resolution) {
    const int steps = resolution.endRibs;
    const int seam = steps * 2 / 3;
    std::vector<Station> stations;
    for (int i = 0; i < steps; ++i) {
        stations.push_back(
            {0, AroundEnd(hull, i, steps) * Vec2{1, -1}, i < seam ? BodyView::Rear : BodyView::Right});
    }
    for (int i = 0; i < resolution.sideRibs; ++i) {
        stations.push_back({static_cast<float>(i) / resolution.sideRibs, {1, 0}, BodyView::Right});
    }
    for (int i = steps; i >= 0; --i) {
        // Counting down, rib `seam` opens the strip toward the middle, hence `<=` here against `<`
        // at the tail. With 6 steps both ends get 4 strips.
        stations.push_back({1, AroundEnd(hull, i, steps), i <= seam ? BodyView::Front : BodyView::Right});
    }
    return stations;
}

Vec3 PlanPoint(const Hull& hull, const Station& station, float share) {
    const float z = Lerp(CurveAt(hull.tail, share) + hull.tailRound,
                         CurveAt(hull.nose, share) - hull.noseRound, station.along);
    const float reach = station.rounding.y < 0 ? hull.tailRound : hull.noseRound;
    return {CurveAt(hull.side, share) * station.rounding.x, 0, z + reach * station.rounding.y};
}

Polyline RibAt(const Hull& hull, const Station& station, const Resolution& resolution) {
    const Vec3 rim = PlanPoint(hull, station, 1);
    // Without rounding, all ribs of one end get the same spine point and fan out from it.
    const Vec3 spine = PlanPoint(hull, {station.along, {0, 0}, station.view}, 1);
    const auto onWall = [&](float share) {
        return WithY(PlanPoint(hull, station, share), Lerp(hull.bottom, CurveAt(hull.top, rim.z), share));
    };
    const auto onTop = [&](float inward) {
        const Vec3 point = Lerp(rim, spine, inward);
        // The crown is a parabola: nothing at the rim, three quarters halfway in, and level at the
        // spine.
        return WithY(point, CurveAt(hull.top, point.z) + hull.crown * inward * (2 - inward));
    };
    // The rounded edge takes at most half the wall and 0.6 of the way in, however low or narrow
    // the hull.
    const float wallEnd = 1 - std::min(0.5f, hull.edge / Distance(onWall(0), onWall(1)));
    const float topStart = std::min(0.6f, hull.edge / Distance(rim, spine));

    Polyline rib;
    for (int i = 0; i < resolution.wallRows; ++i) rib.push_back(onWall(wallEnd * i / resolution.wallRows));
    for (int i = 0; i < resolution.edgeRows; ++i) {
        const float t = static_cast<float>(i) / resolution.edgeRows;
        // A quadratic curve whose control point is the sharp corner, onTop(0). Its end, t = 1, is
        // left to the first top row.
        rib.push_back(Lerp(Lerp(onWall(wallEnd), onTop(0), t), Lerp(onTop(0), onTop(topStart), t), t));
    }
    for (int i = 0; i <= resolution.topRows; ++i) {
        rib.push_back(onTop(Lerp(topStart, 1, static_cast<float>(i) / resolution.topRows)));
    }
    return rib;
}

Vec3 Reflected(Vec3 v) { return {-v.x, v.y, v.z}; }

SkinPoint PointOf(const Hull& hull, const std::vector<Polyline>& ribs, size_t rib, size_t row) {
    const Vec3 position = ribs[rib][row];
    // The ribs of an end meet in this point, so their neighbours give no direction across. The
    // slope of the top over a length of 0.4 gives the normal instead.
    if (row + 1 == ribs[rib].size()) {
        const float rise = CurveAt(hull.top, position.z + 0.2f) - CurveAt(hull.top, position.z - 0.2f);
        return {position, Normalized({0, 0.4f, -rise})};
    }
    // On the middle plane the mirrored neighbour stands in for the missing one, so both halves
    // agree on the normal and no crease shows.
    const Vec3 before = rib > 0 ? ribs[rib - 1][row] : Reflected(ribs[1][row]);
    const Vec3 after = rib + 1 < ribs.size() ? ribs[rib + 1][row] : Reflected(ribs[rib - 1][row]);
    const Vec3 upward = ribs[rib][row + 1] - ribs[rib][row > 0 ? row - 1 : 0];
    return {position, Normalized(Cross(Normalized(upward), Normalized(after - before)))};
}

SkinFacet Reflected(SkinFacet facet) {
    // Mirroring flips the winding; reversing the points restores it.
    std::ranges::reverse(facet.points);
    for (SkinPoint& point : facet.points) point = {Reflected(point.position), Reflected(point.normal)};
    if (facet.view == BodyView::Right) facet.view = BodyView::Left;
    return facet;
}

}  // namespace

// Appends, so hulls can be added one after another. All ribs have equally many points and are
// joined row by row: at the finest, unreduced, 19 ribs of 10 points give 18 * 9 = 162 facets,
// doubled by mirroring.
void BodySkin::Add(const Hull& hull, BodyDetail detail) {
    const Resolution resolution = ResolutionOf(hull, detail);
    const std::vector<Station> stations = StationsOf(hull, resolution);
    std::vector<Polyline> ribs;
    for (const Station& station : stations) ribs.push_back(RibAt(hull, station, resolution));

    const size_t firstTopRow = resolution.wallRows + resolution.edgeRows;
    for (size_t rib = 0; rib + 1 < ribs.size(); ++rib) {
        for (size_t row = 0; row + 1 < ribs[rib].size(); ++row) {
            const SkinFacet facet{{PointOf(hull, ribs, rib, row), PointOf(hull, ribs, rib, row + 1),
                                   PointOf(hull, ribs, rib + 1, row + 1), PointOf(hull, ribs, rib + 1, row)},
                                  row < firstTopRow ? stations[rib].view : BodyView::Top};
            facets.push_back(facet);
            facets.push_back(Reflected(facet));
        }
    }
}

// Runs from the middle of an end to its side at height `y`. It takes as many steps as the skin, so
// its corners stand at the angles of the ribs, but it ignores the rounded edge.
Polyline HullEndContour(const Hull& hull, BodyView end, float y, BodyDetail detail) {
    const bool isNose = end == BodyView::Front;
    const int steps = ResolutionOf(hull, detail).endRibs;
    const float share = InverseLerp(hull.bottom, (isNose ? hull.top.back() : hull.top.front()).y, y);
    Polyline contour;
    for (int i = 0; i <= steps; ++i) {
        const Station station{isNose ? 1.0f : 0.0f, AroundEnd(hull, i, steps) * Vec2{1, isNose ? 1 : -1},
                              end};
        contour.push_back(WithY(PlanPoint(hull, station, share), y));
    }
    return contour;
}

}  // namespace kerb
