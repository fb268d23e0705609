// The map on the in-car phone: the route to the destination, the camera above the car, and the pins.
#pragma once

#include <vector>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/object.h"

namespace kerb {

class LineRenderer;

/// Starts and ends a journey.
class Ridu2017GPS : public Component {
public:
    static inline Ref<Ridu2017GPS> INSTANCE;

    static void SetJourney(Vec3 target);
    static void DeactiveJourney();

private:
    void OnStart() override { INSTANCE = this; }
};

/// Finds routes from the car, and during a journey draws the one to the target. It lies below the GPS.
class Ridu2017GPSRoute : public Component {
public:
    static constexpr float kLineHeight = 60;

    static inline Ref<Ridu2017GPSRoute> INSTANCE;

    Ref<Object> car;
    Ref<Object> target;    ///< the destination's marker
    Ref<Object> noSignal;  ///< shown while there is no route
    NavPath path;          ///< the last one found, whoever asked
    bool isActive = false;
    Ref<LineRenderer> lineRenderer;
    Vec2 textureScale{1, 1};

    void SetTarget(Vec3 position);
    void Deactive();

    /// The corners of `path`.
    static std::vector<Vec3> GetRoute() { return INSTANCE->path.corners; }
    /// The length of the route to the target, or to another point; 0 when there is none.
    static float GetDistance();
    static float CheckDistance(Vec3 targetPosition);

private:
    void OnStart() override;
    void OnStep() override;

    /// Answers the length.
    float FindRoute(Vec3 to);
    LineRenderer& Line();
};

/// Holds the map's camera above the car, turned as the car is.
class Ridu2017GPSCamera : public Component {
public:
    static inline Ref<Ridu2017GPSCamera> INSTANCE;

    Ref<Object> car;
    Ref<Object> camera;
    Vec3 cameraPosition;
    Vec3 cameraEulerAngle;

    static Ref<Object> GetCamera() { return INSTANCE->camera; }

private:
    void OnCreate() override { INSTANCE = this; }
    void OnStart() override;
    void OnFrame() override;
};

/// A symbol that stays upright on the turning map.
class Ridu2017GPSPin : public Component {
public:
    /// Later kinds lie above earlier ones.
    enum class PinType { def, gasStation, mechanicStation, shop, home, client };

    Ref<Object> cameraObject;  ///< the map's camera unless set
    PinType type = PinType::def;
    Ref<Object> gpsCube, prew, arrow;

private:
    void OnStart() override;
    void OnStep() override;
};

}  // namespace kerb
