/*
 * Moves an axle along linked lanes. Each step adds to the travel, and MoveTo turns its share of
 * the lane's distance into a place. At the end of a lane Next follows the link, EnterLane clears
 * what was known of the old lane, and the road's layout and lane numbers then decide between a
 * straight run, a slope and a quarter circle. Next depends on its order: the facts about the
 * following road come before ReadCurve, ReadJunction may then change the curve, and the arc is
 * chosen last.
 */
#include "world/traffic/car_axis.h"

#include "platform/core.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "shared/layers.h"
#include "world/traffic/lane.h"
#include "world/traffic/line_generator.h"

namespace kerb {
namespace {

using Axle = Ridu2017TrafficCarAxis;
using LineType = Ridu2017TrafficLineType;
using SideType = Ridu2017TrafficLineSideType;

constexpr float kQuarter = kPi / 2;
constexpr float kSlopeRise = 10;
/// In a junction piece's frame: the kerb corner round which traffic leaves the side road.
constexpr Vec3 kExitCorner{3.71f, 0, 0};

/// 0 for an object that is no numbered lane.
int NumberOf(const Object* lane) {
    constexpr int kMostLanes = 6;
    for (int number = 1; lane && number <= kMostLanes; ++number) {
        if (lane->name == LaneName(number)) return number;
    }
    return 0;
}

Ref<Object> PointAfter(const Object& point) { return point.Get<Ridu2017TrafficPoint>()->GetNextPoint(); }

}  // namespace

void Axle::OnStart() {
    if (const auto marker = object->Get<MeshRenderer>()) marker->SetEnabled(false);
    object->SetLocalScale(kOne);
    Begin();
}

void Axle::Begin() {
    EnterLane(startPoint);
    // Set after EnterLane, which puts the travel back to 0.
    travel = startDistance;
    MoveTo(InverseLerp(0, distance, travel));
}

void Axle::OnStep() {
    if (speed == 0 || !startPoint) return;
    travel += Time::kStep * speed;
    if (travel >= distance) Next();
    // Next may have emptied startPoint at a dead end; the axle then stays where it was.
    if (startPoint) MoveTo(InverseLerp(0, distance, travel));
}

Ref<Object> Axle::GetLastPoint(Ref<Object> point) const { return LastPointOf(*point->Parent()); }

// The first point must not be empty, since its position and its parent lane are read.
void Axle::EnterLane(Ref<Object> firstPoint) {
    isLeft = isLeftLine = isBigCross = courveTypeTwo = hardInverse = isTwoLine = false;
    lineType = LineType::Line;
    lineSideType = SideType::Normal;
    travel = 0;
    startPoint = firstPoint;
    targetPoint = GetLastPoint(startPoint);
    startPosition = startPoint->Position();
    targetPosition = targetPoint->Position();
    distance = Distance(startPosition, targetPosition);
}

void Axle::Next() {
    startPoint = PointAfter(*targetPoint);
    if (!startPoint) return;
    EnterLane(startPoint);

    const Object& road = *startPoint->Parent()->Parent();
    const auto layout = road.Get<Ridu2017TrafficLineGenerator>();
    // targetPoint is now the end of the new lane, so this looks one lane further ahead than the
    // lookup above.
    const Ref<Object> onward = PointAfter(*targetPoint);
    const Object* nextLane = onward ? onward->Parent().Pointer() : nullptr;
    // A following road without a fourth lane counts as two-lane; with nothing following, this
    // stays false.
    isTwoLine = nextLane && !LaneOf(*nextLane->Parent(), 4);
    isBigCross = static_cast<bool>(LaneOf(road, 6));

    if (std::abs(startPosition.y - targetPosition.y) > kSlopeRise || layout->findGround) {
        lineType = LineType::Mountain;
    }
    if (layout->helper) ReadCurve(road, *layout->helper, nextLane);
    if (isBigCross) {
        ReadJunction(road, 4);
    } else if ((isTwoLine && LaneOf(road, 3)) || LaneOf(road, 5)) {
        // Lane 1 turns in, lane 2 turns out, and the rest go straight. With 4 above, lanes 1 and 2
        // turn in and 3 and 4 out.
        ReadJunction(road, 2);
    }
    if (lineType != LineType::Courve) return;
    // The arc's length replaces the straight distance, so that speed means the same on a bend: a
    // radius of 10 gives about 15.7.
    distance = radius * kQuarter;
    arc = ChooseArc();
}

void Axle::ReadCurve(const Object& road, const Object& centre, const Object* nextLane) {
    const int next = NumberOf(nextLane);
    lineType = LineType::Courve;
    isLeft = centre.LocalPosition().x < 0;
    courveExtraAngle = -Radians(road.Euler().y);
    // Measures the radius from startPosition, so each lane gets a circle through its own first
    // point.
    CircleAround(centre.Position());
    isLeftLine = isTwoLine && next == 1;
    courveTypeTwo = !isLeftSite && !isTwoLine && (next == 3 || next == 4);
}

/// The first half of a piece's turning lanes lead into the side road and the second half out of it; the
/// lanes after those go straight through.
void Axle::ReadJunction(const Object& road, int lastTurningLane) {
    const int lane = NumberOf(startPoint->Parent().Pointer());
    if (lane > lastTurningLane) {
        // Overrides the curve that ReadCurve set for the whole piece.
        lineType = LineType::Line;
    } else if (lane <= lastTurningLane / 2) {
        lineSideType = SideType::Left;
    } else {
        lineSideType = SideType::Right;
        // Added to the road's own angle, which ReadCurve has just set. With the arc from 1 to 0, a
        // lane out of the side road runs from 180 to 90 degrees in the road's frame.
        courveExtraAngle += kQuarter;
        CircleAround(road.ToWorld(kExitCorner));
    }
}

void Axle::CircleAround(Vec3 centre) {
    courvePosition = centre;
    radius = Distance(startPosition, centre);
}

Axle::Arc Axle::ChooseArc() {
    if (isBigCross || lineSideType == SideType::Right) return {1, 0};
    if (lineSideType == SideType::Normal) return ChooseBend();
    // Quarter 0 is where the usual arc ends. If that is more than 2 from the lane's end, the arc
    // sweeps from quarter 1 to 2 instead.
    hardInverse = Distance(OnCircle(0), targetPosition) > 2;
    return {1, hardInverse ? 2.0f : 0.0f};
}

Axle::Arc Axle::ChooseBend() {
    bool runsForward = false;
    if (isLeftSite) {
        stringType = isLeft ? "Courve 1" : "Courve 4";
        runsForward = isTwoLine && !isLeftLine;
    } else if (isLeftLine) {
        stringType = isLeft ? "Courve 2" : "Courve 5";
    } else if (courveTypeTwo) {
        stringType = isLeft ? "Courve 3" : "Courve 6a";
        runsForward = true;
    } else {
        stringType = isLeft ? "Courve 3" : "Courve 6b";
        // The axle has not been moved yet and still stands near the end of the previous lane. If
        // quarter 1 is far from it, the lane must begin at the other end of the arc.
        runsForward = hardInverse = Distance(OnCircle(1), object->Position()) > 5;
    }
    const float roadStart = isLeft ? 0 : 2;
    // Both directions share the same quarter: with the centre on the left it is 0 to 1 or 1 to 0,
    // otherwise 2 to 1 or 1 to 2.
    return runsForward ? Arc{roadStart, 1} : Arc{1, roadStart};
}

Vec3 Axle::OnCircle(float quarters) const {
    const float angle = courveExtraAngle + quarters * kQuarter;
    // The height stays that of the lane's start, so a bend is level.
    return WithY(courvePosition + Vec3{std::cos(angle), 0, std::sin(angle)} * radius, startPosition.y);
}

void Axle::MoveTo(float fraction) {
    Vec3 position = lineType == LineType::Courve
                        ? OnCircle(Lerp(arc.from, arc.to, fraction))
                        : WithY(Lerp(startPosition, targetPosition, fraction), startPosition.y);
    if (lineType == LineType::Mountain) {
        // The ray starts 50 above the lane's starting height and reaches 50 below it. Where it
        // finds no ground, the height of the previous position is kept.
        const auto ground = Physics::Raycast(position + kUp * 50.0f, -kUp, 100, MaskOf(kLayerGround));
        position.y = ground ? ground->point.y : progressPosition.y;
    }
    progressPosition = position;
    object->SetPosition(position);
}

}  // namespace kerb
