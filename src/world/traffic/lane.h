// A lane is a child of a road named "Line 1", "Line 2", ..., whose children are its points in driving order.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// One point of a lane. A lane's last point lies on the first point of the lane that follows.
class Ridu2017TrafficPoint : public Component {
public:
    std::vector<Ref<Object>> nextPoint;  ///< as the builders link it; only the first entry counts
    Ref<Object> nextGameObject;          ///< as it is read in play
    int idp = 0;

    Ref<Object> GetNextPoint() const { return nextGameObject; }
    void CopyTransform();
    void AddPoint() {}

private:
    void OnStart() override;
};

std::string LaneName(int number);
std::string PointName(int number);
/// Empty when the road has no lane of that number.
Ref<Object> LaneOf(const Object& road, int number);
/// Empty for a lane without points.
Ref<Object> FirstPointOf(const Object& lane);
Ref<Object> LastPointOf(const Object& lane);

/// Makes `to` the point that follows `from`.
void LinkPoints(Ref<Object> from, Ref<Object> to);
/// The point that the builders have linked `point` to, if any.
Ref<Object> LinkedPoint(const Object& point);

/// Takes away what shows an invisible thing to whoever lays the city out.
void RemoveMarker(const Object& marked);

}  // namespace kerb
