// The way to the job, drawn on the road, and the sign for a player who drives away from it.
#pragma once

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/object.h"

namespace kerb {

class Animator;
class Image;
class LineRenderer;
class Ridu2017Taxi1TrafficClientManager;

/// Shows "Wrong Way" while the route's next bend lies behind the car.
class Ridu2017TaxiV1Arrow : public Component {
public:
    Vec3 targetPosition;
    bool isActive = false;
    Ref<Object> helperObject;  ///< a child of the car, turned toward the target
    Ref<Image> sign;           ///< on this object, as is the animator
    float angle = 0;           ///< the target's bearing from the car's heading, 0 to 360
    float distance = 0;
    Ref<Animator> signAnimator;
    Ref<Object> goIcon;  ///< no warning begins while this shows

    void Active();
    void Deactive();
    void LookAt(float x, float y, float z);
    void SetTargetPosition(float x, float y, float z) { targetPosition = {x, y, z}; }

private:
    void OnStart() override;
    void OnStep() override;
    void FindParts();
};

class Ridu2017TaxiV1RoadLine : public Component {
public:
    Ref<Object> car;
    Ref<Object> target;  ///< the route is computed to this
    Vec3 lastPoint;      ///< and the line is drawn to this
    NavPath path;
    float elapsed = 0;  ///< seconds, starting again from 0 every quarter of a second
    bool isActive = false;
    Ref<LineRenderer> lineRenderer;  ///< found among the children
    Ref<Ridu2017Taxi1TrafficClientManager> trafficClientManager;
    Ref<Ridu2017TaxiV1Arrow> arrow;

    /// The height given is ignored: the target lies on the road.
    void SetTargetPosition(float x, float y, float z);
    void SetTarget(float x, float y, float z);
    void SetLineTargetPosition(float x, float y, float z) { lastPoint = {x, y, z}; }
    void SetArrowTarget(float x, float y, float z) { arrow->SetTargetPosition(x, y, z); }

    void Active();
    void Deactive();
    /// The route's length; from the nearest street node if the car is off the streets.
    float GetDistance();

private:
    static constexpr float kTick = 0.25f;  ///< seconds

    void OnStart() override;
    void OnStep() override;
    void DrawLine();
    float FindRoute(Vec3 from);
};

}  // namespace kerb
