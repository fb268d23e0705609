/*
 * Names lanes and points by number, finds them in the object tree and links points together.
 * LaneOf depends on the names from LaneName, and the links made by LinkPoints are what LinkedPoint
 * and CopyTransform read.
 */
#include "world/traffic/lane.h"

#include "platform/core.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {

void Ridu2017TrafficPoint::CopyTransform() {
    // Without a usable first link, nextGameObject keeps its value.
    if (!nextPoint.empty() && nextPoint.front()) nextGameObject = nextPoint.front();
}

void Ridu2017TrafficPoint::OnStart() {
    // Only an empty entry is an error; a point may have no links.
    if (!nextPoint.empty() && !nextPoint.front()) LogError("Next point error");
    CopyTransform();
    RemoveMarker(*object);
}

std::string LaneName(int number) { return "Line " + std::to_string(number); }

std::string PointName(int number) { return "Traffic Point " + std::to_string(number); }

Ref<Object> LaneOf(const Object& road, int number) { return road.Find(LaneName(number)); }

Ref<Object> FirstPointOf(const Object& lane) {
    const auto point = lane.GetInChildren<Ridu2017TrafficPoint>(Inactive::Include);
    return point ? point->object : nullptr;
}

Ref<Object> LastPointOf(const Object& lane) {
    const auto points = lane.GetAllInChildren<Ridu2017TrafficPoint>(Inactive::Include);
    // The last point is the last in tree order, so points must be ordered along the lane.
    return points.empty() ? nullptr : points.back()->object;
}

// Replaces all earlier links; nextGameObject does not change until CopyTransform runs.
void LinkPoints(Ref<Object> from, Ref<Object> to) { from->Get<Ridu2017TrafficPoint>()->nextPoint = {to}; }

Ref<Object> LinkedPoint(const Object& point) {
    const auto& links = point.Get<Ridu2017TrafficPoint>()->nextPoint;
    return links.empty() ? nullptr : links.front();
}

void RemoveMarker(const Object& marked) {
    if (const auto marker = marked.Get<MeshRenderer>()) {
        marker->SetEnabled(false);
        Destroy(Ref<Component>(marker));
    }
}

}  // namespace kerb
