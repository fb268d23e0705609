// A road in play, and the builders of its lanes and detectors. Joining roads is in line_joints.cpp.
#include "world/traffic/line_generator.h"

#include "platform/core.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "shared/layers.h"
#include "world/traffic/lane.h"
#include "world/traffic/traffic_detector.h"
#include "world/traffic/traffic_settings.h"

namespace kerb {
namespace {

using Road = Ridu2017TrafficLineGenerator;

constexpr float kQuarter = kPi / 2;
constexpr float kDetectorSpacing = 40;
constexpr float kShortestRoadWithDetectors = 50;
constexpr float kGreatestRiseWithDetectors = 4;
constexpr float kDetectorEndMargin = 5;

/// How far the middle of a lane lies left of the road's right edge.
float LaneOffset(int number, int lanes) {
    // Lanes are counted in from the right edge, so the highest number lies closest to it: with
    // four lanes, lane 4 gets 3.75 and lane 1 gets 26.25.
    return (static_cast<float>(lanes - number) + 0.5f) * Road::kLaneWidth;
}

// The ray reaches 100 units down; a point with nothing below it in that range stays where it is.
void DropToGround(Object& point) {
    if (const auto hit = Physics::Raycast(point.Position(), -kUp, 100)) point.SetPosition(hit->point);
}

}  // namespace

void Road::OnStart() {
    if (!helper) return;
    Destroy(Ref<Component>(helper->Get<Collider>()));
    RemoveMarker(*helper);
}

Ref<Object> Road::GetFirstPoint(Ref<Object> lane) const { return FirstPointOf(*lane); }

Ref<Object> Road::GetLastPoint(Ref<Object> lane) const { return LastPointOf(*lane); }

// Lane 1 runs backward, so its first point lies at the forward end of the road and its last point
// at the start.
Vec3 Road::GetStartPosition(bool hasFourLanes, bool isLeft) const {
    return OnPavement(hasFourLanes, isLeft, GetFirstPoint(LaneOf(*object, 1))->Position());
}

Vec3 Road::GetTargetPosition(bool hasFourLanes, bool isLeft) const {
    return OnPavement(hasFourLanes, isLeft, GetLastPoint(LaneOf(*object, 1))->Position());
}

Vec3 Road::GetRoadPosition(bool hasFourLanes, bool isLeft, Ref<Object> detector) const {
    return OnPavement(hasFourLanes, isLeft, detector->Position());
}

Vec3 Road::OnPavement(bool hasFourLanes, bool isLeft, Vec3 levelWith) const {
    using Settings = Ridu2017TrafficSettings;
    const Vec3 left = hasFourLanes ? Settings::NPC_LEFT_POSITION_4 : Settings::NPC_LEFT_POSITION_2;
    const Vec3 right = hasFourLanes ? Settings::NPC_RIGHT_POSITION_4 : Settings::NPC_RIGHT_POSITION_2;
    // The pavement constants give the offset across the road. From `levelWith` just the distance
    // along the road is taken, in the road's own frame, so its height and sideways position have
    // no effect.
    return object->ToWorld((isLeft ? left : right) + kForward * object->ToLocal(levelWith).z);
}

void Road::CreateLines() {
    RemoveAll();
    for (int number = 1; number <= LaneCount(); ++number) {
        const Ref<Object> lane = AddLane(number, LaneCount());
        // Points must be laid in driving order, as AddPoint links each one to its predecessor. On
        // a two-lane road of length 100, lane 1 gets its points at 100 and then 0, lane 2 at 0 and
        // then 100.
        for (const float along : {RunsForward(number) ? 0 : length, RunsForward(number) ? length : 0}) {
            const Ref<Object> point = AddPoint(lane, lane->ToWorld({along, 0, 0}));
            if (findGround) DropToGround(*point);
        }
    }
}

void Road::CreateCourve() {
    if (!helper || resolution <= 0) return LogError("CreateCourve needs a helper and a resolution above 0");
    RemoveAll();
    const int lanes = twoSite ? 2 : LaneCount();
    // The origin lies on the road's right edge, so its distance to the helper is that edge's
    // radius. Lanes lie outside the edge in a right turn and inside it in a left turn: with 40 to
    // the edge, lane 1 of two gets a radius of 51.25 or 28.75.
    const float toEdge = Length(helper->LocalPosition());
    const bool turnsRight = helper->LocalPosition().x >= 0;
    for (int number = 1; number <= lanes; ++number) {
        const Ref<Object> lane = AddLane(number, lanes);
        const float radius =
            turnsRight ? toEdge + LaneOffset(number, lanes) : toEdge - LaneOffset(number, lanes);
        // Angles are seen from the helper: the road starts at pi when the helper is to its right,
        // and at 0 when it is to its left. Backward lanes end at this angle, and the forward lanes
        // of a plain curve begin there.
        const float atRoadStart = turnsRight ? kPi : 0;
        if (number <= lanes / 2) {
            AddArc(lane, 0, radius, kQuarter, atRoadStart);
        } else if (!twoSite) {
            AddArc(lane, 0, radius, atRoadStart, kQuarter);
        } else if (turnsRight) {
            AddArc(lane, 0, radius, kQuarter, 0);
        } else {
            AddArc(lane, 3 * kLaneWidth, kLaneWidth, kPi, kQuarter);
        }
    }
    // The turns hold the numbers 1 and 2; the straight connectors follow from 3 on, and need the
    // lanes of `toConnect` and `prevConnect` to be laid already.
    if (twoSite) CreateLinesTwoSide();
}

void Road::CreateBigCrossCourve() {
    if (!helper || resolution <= 0) return LogError("CreateBigCross needs a helper and a resolution above 0");
    const float toEdge = Length(helper->LocalPosition());
    AddArc(AddLane(1, 4), 0, toEdge - LaneOffset(1, 4), kQuarter, 0);
    AddArc(AddLane(2, 4), 0, toEdge - LaneOffset(2, 4), kQuarter, 0);
    // Lanes 3 and 4 do not turn about the helper itself but about a point 37.5 along its x, with
    // radii 15 and 7.5. Lane 4 thus runs from x 30 at z 0 to x 37.5 at z 7.5.
    AddArc(AddLane(3, 4), 5 * kLaneWidth, 2 * kLaneWidth, kPi, kQuarter);
    AddArc(AddLane(4, 4), 5 * kLaneWidth, kLaneWidth, kPi, kQuarter);
}

void Road::RemoveAll() {
    for (int number = 1; number <= LaneCount(); ++number) {
        const Ref<Object> lane = LaneOf(*object, number);
        if (!lane) continue;
        lane->SetParent(nullptr);  // Until the frame ends it would be found in place of its successor.
        Destroy(lane);
    }
}

void Road::AddRenderer() {
    for (const Ref<Object>& part : LanesAndPoints()) AddMarker(part);
}

void Road::RemoveAllRenderer() {
    for (const Ref<Object>& part : LanesAndPoints()) RemoveMarker(*part);
}

// Lanes 1 to LaneCount() have to exist, as their children are read without a test.
std::vector<Ref<Object>> Road::LanesAndPoints() const {
    std::vector<Ref<Object>> parts;
    for (int number = 1; number <= LaneCount(); ++number) {
        const Ref<Object> lane = LaneOf(*object, number);
        parts.push_back(lane);
        parts.insert(parts.end(), lane->Children().begin(), lane->Children().end());
    }
    return parts;
}

Ref<Object> Road::AddLane(int number, int lanes) {
    // The turn by -90 degrees points the lane's own +x along the road's +z, which is why distances
    // along a straight lane are read from x.
    return object->AddChild(LaneName(number), {-LaneOffset(number, lanes), 0, 0}, {0, -90, 0});
}

Ref<Object> Road::AddPoint(Ref<Object> lane, Vec3 position) {
    // Taken before the child is added; afterwards the new point would itself be the last one and
    // would be linked to itself.
    const Ref<Object> previous = LastPointOf(*lane);
    const int number = static_cast<int>(lane->Children().size()) + 1;
    const Ref<Object> point = lane->AddChild(PointName(number), lane->ToLocal(position));
    point->Add<Ridu2017TrafficPoint>()->idp = number;
    AddMarker(point);
    if (previous) LinkPoints(previous, point);
    return point;
}

void Road::AddArc(Ref<Object> lane, float centreX, float radius, float from, float to) {
    // The bound lies one step past the quarter so that the end of the arc is reached. With a
    // resolution of 0.5, `turned` goes up to 2; without the extra step it would stop at 1.5, short
    // of 1.57. A resolution of 0 would never end, so the callers refuse it.
    for (float turned = 0; turned <= kQuarter + resolution; turned += resolution) {
        const float angle = Lerp(from, to, turned / kQuarter);
        AddPoint(lane, helper->ToWorld({centreX + radius * std::cos(angle), 0, radius * std::sin(angle)}));
    }
}

Ref<Object> Road::AddConnector(int number, Ref<Object> from, Ref<Object> to) {
    const Ref<Object> lane = object->AddChild(LaneName(number), object->ToLocal(from->Position()));
    AddPoint(lane, from->Position());
    AddPoint(lane, to->Position());
    return lane;
}

void Road::AddMarker(Ref<Object> marked) const {
    static const MaterialPtr plain = MakeMaterial({});
    if (sphere && !marked->Get<MeshRenderer>()) marked->Add<MeshRenderer>(sphere, plain);
}

void Road::CreateDetectors() {
    const Ref<Object> lane = LaneOf(*object, isFourLine ? 3 : 2);
    const Ref<Object> first = lane->Find(PointName(1));
    const Ref<Object> second = lane->Find(PointName(2));
    const float rise = std::abs(first->Position().y - second->Position().y);
    const float laneLength = Distance(first->LocalPosition(), second->LocalPosition());
    if (rise > kGreatestRiseWithDetectors || object->Find("Sphere")) return;
    if (laneLength < kShortestRoadWithDetectors) return;

    // A lane of 130 gives three detectors and a margin of 5, which puts them at 5, 45 and 85
    // before the shift by the x of the lane's first point.
    const float count = std::floor(laneLength / kDetectorSpacing);
    const float margin = (laneLength - kDetectorSpacing * count) / 2;
    for (float i = 0; i < count; ++i) {
        AddDetector(margin + kDetectorSpacing * i, laneLength)
            ->Translate(kForward * first->LocalPosition().x);
    }
}

Ref<Object> Road::AddDetector(float along, float laneLength) {
    const Ref<Object> sensor =
        object->AddChild("Detector Start", {isFourLine ? -2 * kLaneWidth : 0, 0, along});
    sensor->SetLocalScale(Vec3{kDetectorScale});
    sensor->SetLayer(kLayerDetector);
    sensor->Add<Collider>(Collider::Sphere{}, Collider::kTrigger);
    AddMarker(sensor);
    const auto detector = sensor->Add<Ridu2017TrafficDetector>();
    detector->line = object;
    // Counted from the start of the road with four lanes, but from the far end with two: 45 along
    // a lane of 130 is stored as 85.
    detector->distance = isFourLine ? along : laneLength - along;
    return sensor;
}

// No detector is removed; the scale of 3 grows to 20 or 40 instead. On a road of 120 the margin is
// 0, so the first detector stores 0 with four lanes and is raised to 5, or stores 120 with two
// lanes and is just enlarged.
void Road::RemoveWrongDetector() {
    for (const auto& detector : object->GetAllInChildren<Ridu2017TrafficDetector>()) {
        if (detector->distance < kDetectorEndMargin) {
            detector->distance = kDetectorEndMargin;
            detector->object->SetLocalScale(Vec3{20});
        }
        if (detector->distance > length - kDetectorEndMargin) detector->object->SetLocalScale(Vec3{40});
    }
}

}  // namespace kerb
