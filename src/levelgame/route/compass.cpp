/*
 * Leads the car along a route of waypoints by placing one marker after another. Compass chooses
 * the route in OnStart, puts the car on the start and calls SetNextWeyPoint, the one step that
 * reports progress and then places the next marker or ends the level. A Waypoint component on an
 * ordinary marker calls it again when the player drives through. The smaller components record a
 * place to return to, animate objects and position the car.
 */
#include "levelgame/route/compass.h"

#include "levelgame/route/radar.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/game_settings.h"
#include "levelgame/state/level_core.h"
#include "platform/core.h"
#include "platform/net/analytics.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr int kSecondsForAMarker = 30;

// An index outside the list gives an empty reference or 0, so short lists need no check by the
// caller. In PlaceMissionMarker that 0 matches no marker, since activeWeypointId is at least 1 by
// then.
template <class T>
T EntryOf(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<size_t>(index)] : T{};
}

const std::vector<Ref<Object>>& PointsOf(const Object& set) {
    return set.GetInChildren<WaypointCircuit>(Inactive::Include)->waypoints;
}

void HideRenderer(const Object& object) {
    if (const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>()) renderer->SetEnabled(false);
}

}  // namespace

void Compass::OnStart() {
    GameSettings::TIME_TRIAL ? ReadTrialRoute() : ReadLevelRoute();
    // PlaceCar and the radar use points 0 and 1, so a shorter route stops here.
    if (activeWaypoint.size() < 2) return LogError("This level has no route");
    PlaceCar();
    for (size_t i = 1; i < activeWaypoint.size(); ++i) HideRenderer(*activeWaypoint[i]);
    // This first call counts the start as passed: it moves the index from 0 to 1 and places the
    // first marker.
    SetNextWeyPoint();
    if (GameSettings::TIME_TRIAL) return;

    const int level = CoreSettings::GetActiveLevel();
    for (const Ref<Object>& prop :
         {EntryOf(medicalTentPosition, level), EntryOf(medicopterPosition, level)}) {
        if (prop && GameSettings::MEDICAL_CAR) prop->SetActive(true);
    }
    radar->target_point = activeWaypoint[1];
    radar->meta_point = activeWaypoint.back();
}

void Compass::ReadLevelRoute() {
    // levelId counts from 1 here, so 3 picks entry 2, while the unset -1 becomes -2 and falls
    // through to the active level's set. A trial skips this method, which leaves its levelId
    // counting from 0.
    waypoints = EntryOf(waypointArray, --levelId);
    if (!waypoints) waypoints = EntryOf(waypointArray, CoreSettings::GetActiveLevel());
    if (!waypoints) return;
    waypoints->SetActive(true);
    activeWaypoint = PointsOf(*waypoints);
    if (inverted) std::ranges::reverse(activeWaypoint);
}

// Takes points 0, 2 and 4 from a set of five, and begins again at 0 in the next set. Once 85
// points are gathered, the remaining sets add nothing.
void Compass::ReadTrialRoute() {
    for (size_t set = kFirstTrialSet; set <= kLastTrialSet && set < waypointArray.size(); ++set) {
        const std::vector<Ref<Object>>& points = PointsOf(*waypointArray[set]);
        for (size_t i = 0; i < points.size() && allFreeWaypoint.size() < kTrialPoints; i += 2) {
            allFreeWaypoint.push_back(points[i]);
        }
    }
    activeWaypoint = allFreeWaypoint;
}

void Compass::PlaceCar() {
    Object& car = *object->Parent();
    if (isCustomStartPosition) {
        car.SetPosition(startPosition);
        car.SetLocalEuler(startRotation);
        return;
    }
    const Object& start = *activeWaypoint.front();
    car.SetPosition(start.Position());
    car.SetLocalEuler(kUp * (autoRotation ? YawOf(activeWaypoint[1]->Position() - start.Position())
                                          : start.LocalEuler().y));
}

Ref<Object> Compass::Goal() const { return EntryOf(activeWaypoint, activeWeypointId); }

// With four points, last is 3. Successive calls move the index to 1 and 2, each with a marker on
// the way, to 3 with the finish marker, and then to 4, which ends the level.
void Compass::SetNextWeyPoint() {
    const int last = static_cast<int>(activeWaypoint.size()) - 1;
    Log("SetNextWeyPoint {}   {}", activeWeypointId, last);
    if (GameSettings::TIME_TRIAL) LevelClock::AddExtraTime(kSecondsForAMarker);
    // The increment sits inside the event's arguments: the event names the point just reached, and
    // everything after it deals with the next one.
    Analytics::SendDesignEvent(
        fmt::format("Level {} check point {}", CoreSettings::GetActiveLevel(), activeWeypointId++),
        LevelClock::GetTime());
    if (activeWeypointId > last) {
        Log("ShowEndLevel {} {}", activeWaypoint.size(), object->name);
        return LevelCore::ShowEndLevel();
    }
    if (activeWeypointId >= 2) SoundClass::PlayStar(0);

    if (activeWeypointId == last) {
        PlaceWaypoint(finishPrefab);
        radar->ShowMetaPoint();
    } else if (GameSettings::TIME_TRIAL) {
        const Ref<Object> hold = activeWeypointId % 2 == 1 ? EntryOf(superCheckPoints, levelId) : nullptr;
        hold ? PlaceSuperCheckpoint(hold, Facing::kBack) : PlaceWaypoint(finishPrefab);
    } else if (GameSettings::MEDICAL_CAR) {
        PlaceMissionMarker();
    } else {
        PlaceWaypoint(checkPointPrefab);
        activeWaypointIsSuper = false;
    }
}

void Compass::PlaceMissionMarker() {
    const int level = CoreSettings::GetActiveLevel();
    const Ref<Object> mission = EntryOf(superCheckPoints, level);
    activeWaypointIsSuper =
        mission && (allSuperCheckpoints || EntryOf(medicalSuperPointId, level) == activeWeypointId);
    if (activeWaypointIsSuper) {
        if (!allSuperCheckpoints) Log("TEST {}", level);
        PlaceSuperCheckpoint(
            mission, autoRotation && checkPointAutoRotation ? Facing::kBackUpright : Facing::kAsItsWaypoint);
    } else {
        PlaceWaypoint(checkPointPrefab);
    }
    // ShowTargetPoint moves the pointer over target_point, so the new goal has to be set first.
    radar->target_point = Goal();
    radar->ShowTargetPoint();
}

void Compass::PlaceWaypoint(Ref<Object> prefab) {
    test = Copy(prefab, Goal()->Position(), Goal()->Rotation());
    test->Add<Waypoint>()->compass = this;
}

// Needs an index of at least 1, because the direction comes from the waypoint before the goal. It
// adds no Waypoint itself; SetNextWeyPoint can also be reached by name through OnMessage.
void Compass::PlaceSuperCheckpoint(Ref<Object> prefab, Facing facing) {
    const Vec3 place = Goal()->Position();
    const Vec3 back = EntryOf(activeWaypoint, activeWeypointId - 1)->Position() - place;
    const Quat rotation = facing == Facing::kBack          ? LookRotation(back)
                          : facing == Facing::kBackUpright ? LookRotation(Flat(back))
                                                           : Goal()->Rotation();
    test = Copy(prefab, place, rotation);
    test->SetActive(true);
}

void Compass::OnFrame() {
    if (Goal()) object->LookAt(Goal()->Position());
}

void Compass::AddDustStorm() {
    if (!dustStormPrefab) return;
    const Object& place = *EntryOf(activeWaypoint, Random().Index(activeWaypoint.size() - 1));
    Copy(dustStormPrefab, place.Position(), place.Rotation());
}

void Compass::CreateLineRenderer() {
    for (size_t i = 1; i < activeWaypoint.size(); ++i) {
        NewObject("Route Line")->Add<LineRenderer>()->points = {activeWaypoint[i - 1]->Position(),
                                                                activeWaypoint[i]->Position()};
    }
}

bool Compass::OnMessage(const Message& message) {
    return Answer(this, message,
                  {{"SetNextWeyPoint", &Compass::SetNextWeyPoint},
                   {"AddDustStorm", &Compass::AddDustStorm},
                   {"CreateLineRenderer", &Compass::CreateLineRenderer}});
}

void Waypoint::OnStart() {
    const Ref<MeshRenderer> look = object->GetInChildren<MeshRenderer>();
    look->SetEnabled(true);
    child = look->object;
}

void Waypoint::OnStep() { child->Rotate(kUp * (90 * Time::kStep)); }

void Waypoint::OnTriggerEnter(Collider& other) {
    // Only the player's own vehicle takes a marker: the loop traffic and the loose cargo cross them too.
    if (destroy || other.object->name == "Cube" || !other.object->IsWithin(*LevelCore::INSTANCE->player))
        return;
    // Set before the route advances, because a vehicle with several colliders can enter again
    // before the object is gone, and a second call would skip a point.
    destroy = true;
    compass->SetNextWeyPoint();
    Destroy(object);
}

void CheckPoint::OnStart() { HideRenderer(*object); }

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (other.object->name == "Mesh_001") LevelCore::SetCheckPoint(object->Position(), object->Euler());
}

void CheckpointAnimation::OnStart() {
    if (animationObject) startLocalPosition = animationObject->LocalPosition();
}

void CheckpointAnimation::OnFrame() {
    // With speed 2 and height 3 the object rises for 1.5 seconds and sinks for 1.5. Adding to the
    // stored start position each frame keeps it from drifting.
    if (animationObject && positionValue.y != 0) {
        animationObject->SetLocalPosition(startLocalPosition +
                                          kUp * PingPong(Time::Now() * speed.y, positionValue.y));
    }
    if (checkpoint) checkpoint->Rotate(kUp * (rotationSpeed * Time::Delta()));
}

// The yaw is added to the car's present one: a car at 10 with a start point at 90 ends at 100. The
// car keeps its own height.
void StartPoint::OnStart() {
    car->SetPosition(WithY(object->Position(), car->Position().y));
    car->Rotate(kUp * object->Euler().y);
}

}  // namespace kerb
