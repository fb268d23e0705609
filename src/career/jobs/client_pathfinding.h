#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// The way around a car model to its passenger door. All distances are measured on the ground.
class Ridu2017ClientPathfinding : public Component {
public:
    std::vector<Ref<Object>> points;         ///< once around the car, beginning and ending near the door
    std::vector<Ref<Object>> reversePoints;  ///< the same, backwards
    float clientYPosFix = 0;                 ///< added to the height of a client who sits down

    /// The point at which a client joins the path, or -1 to walk straight to the door.
    int GetNearestPointId(Vec3 clientPosition, Vec3 doorPosition) const;
    /// The length of the walk from `path[startIdp]` along the rest of `path` to the door.
    static float GetPointsDistance(const std::vector<Ref<Object>>& path, int startIdp, Vec3 doorPosition);

private:
    void OnStart() override;
};

}  // namespace kerb
