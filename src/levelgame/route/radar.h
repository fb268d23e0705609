// The level's map: a camera that looks down on the player, and pointers to the next marker and the finish.
#pragma once

#include "platform/scene/object.h"

namespace kerb {

class Camera;

/// Keeps each pointer over its goal, or at the edge of the map towards it.
class RadarTarget : public Component {
public:
    static constexpr float kPointerHeight = 45;

    Ref<Object> zone;  ///< a unit box collider at the pointers' height, which is scaled to the camera's view
    Ref<Object> target_point, target_pointer;
    Ref<Object> meta_point, meta_pointer;
    Ref<Camera> cam;

    void ShowTargetPoint();
    void ShowMetaPoint();

private:
    void OnStart() override;
    void OnFrame() override;
    void PinToEdge(const Ref<Object>& goal, const Ref<Object>& pointer) const;
};

/// Holds the map's camera above whoever is followed, and turns it with them.
class SRadar : public Component {
public:
    Ref<Object> soldier;
    Ref<Object> radar;
    Ref<Object> radarCamera;
    float normalHeight = 60;
    Vec3 cPos;
    Ref<Object> camTransform;

    void SetPlayer(Ref<Object> t) { soldier = camTransform = t; }

private:
    void OnStart() override { camTransform = soldier; }
    void OnFrame() override;
};

class RadarStarter : public Component {
public:
    Ref<Object> radar;   ///< is switched on at the start
    Ref<Object> target;  ///< the marker on the map
    Ref<SRadar> radarScript;

    void SetTargetObject(Ref<Object> o);
    void SetPlayer(Ref<Object> o);

private:
    void OnStart() override { radar->SetActive(true); }
};

/// Moves the map's marker onto its own object when it starts.
class RadarTargetActivator : public Component {
public:
    Ref<RadarStarter> radar;

private:
    void OnStart() override { radar->SetTargetObject(object); }
};

/// Makes a marker swell from 15 to 35 and back every two seconds.
class RadarTargetAnimator : public Component {
private:
    void OnFrame() override;
};

/// A flat tree that always faces the car.
class FakeTree : public Component {
public:
    Ref<Object> car;

private:
    void OnFrame() override { object->LookAt(car->Position()); }
};

}  // namespace kerb
