// The people and signals of the stop scenes. Positions are in the marker's space.
#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace kerb {

/// Puts a waving figure beside its marker, 0.2 s after it starts. Without figures to hand it does nothing.
class WaitingPassenger : public Component {
public:
    Ref<Object> people;

    void SetAnimation(std::string_view state);

protected:
    void OnStart() override { After(0.2f, &WaitingPassenger::CreatePassenger); }
    void Pose(Vec3 position, float yaw, std::string_view state);

private:
    void CreatePassenger();
};

/// Gets into the taxi, or takes a parcel.
class TaxiPassenger : public WaitingPassenger {
public:
    static constexpr Vec3 kAtTheDoor{4, 0, -1.5f};

    void SetAnimationStartPosition() { Pose(kAtTheDoor, 270, "carSitLow"); }
};

class BusPassenger : public WaitingPassenger {
public:
    static constexpr Vec3 kAtTheDoor{2.5f, 0, 1};

    void SetAnimationStartPosition();
    /// The walk to the door, 0 to 1.
    void updateNewValue(float v);
};

/// Slides the patient on the stretcher along the ambulance's y axis, and so into it.
class AmbulancePeoples : public Component {
public:
    Ref<Object> patient;
    Ref<Object> pedestrian;  ///< carries a StartAnimation
    Ref<Object> ambulance;
    Ref<Object> stretcher;

    void SetAnimationStartPosition();
    /// 1 is outside and 0 inside.
    void updateNewValue(float v);
};

/// Lets two lamps take turns, half a second each.
class AmbulanceFlash : public Component {
public:
    Ref<Object> redColor, whiteColor;

private:
    void OnStart() override { whiteColor->SetActive(false); }
    void OnStep() override;

    int flashCounter = 0;
};

/// In a bus level the health bar shows, and does not drain.
class BusCore : public Component {
private:
    void OnStart() override;
};

}  // namespace kerb
