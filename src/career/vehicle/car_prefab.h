// The records by which a catalogue model tells the game where its parts are.
#pragma once

#include "platform/scene/object.h"

namespace kerb {

class CarPlayableElementsLights;

/// A model's lamps. Each comes as alternative objects: lit, unlit and, where it can be hit, broken.
class Ridu2017CarPrefabLights : public Component {
public:
    /// The roof sign and the third brake lamp; both are optional.
    struct Light {
        Ref<Object> topLightON, topLightOFF;
        Ref<Object> thirdLightON, thirdLightOFF;
    };
    struct TailLight {
        Ref<Object> tailLightBrakeL_CRASH, tailLightBrakeL_OFF, tailLightBrakeL_ON;
        Ref<Object> tailLightBrakeR_CRASH, tailLightBrakeR_OFF, tailLightBrakeR_ON;
    };
    /// The brake lamps on the boot lid are optional.
    struct TrunkLight {
        Ref<Object> trunkLightBrakeL_CRASH, trunkLightBrakeL_OFF, trunkLightBrakeL_ON;
        Ref<Object> trunkLightBrakeR_CRASH, trunkLightBrakeR_OFF, trunkLightBrakeR_ON;
        Ref<Object> trunkLightRevL_CRASH, trunkLightRevL_OFF, trunkLightRevL_ON;
        Ref<Object> trunkLightRevR_CRASH, trunkLightRevR_OFF, trunkLightRevR_ON;
    };

    Ref<CarPlayableElementsLights> lightsElements;
    Light lights;
    TailLight tailLights;
    TrunkLight trunkLights;
};

/// The parts and marker points of one catalogue model, from which the player's car is rebuilt.
class Ridu2017CarPrefab : public Component {
public:
    struct Wheel {
        Ref<Object> wheelFrontLeft, wheelFrontRight, wheelBackLeft, wheelBackright;
    };
    /// The body with the local pose it gets under the player's car.
    struct Body {
        Ref<Object> body;
        Vec3 position = kZero;
        Vec3 rotation = kZero;
        Vec3 scale = kOne;
    };
    struct Door {
        Ref<Object> body;
        Vec3 position = kZero;
        Vec3 rotation = kZero;
        Vec3 scale = kOne;
        bool newType = false;  ///< sits two levels deeper in the model
    };

    Ref<Object> bodyCollider;
    Wheel wheels;
    /// The axis each tyre spins about when rolling forward.
    Vec3 tireFLV = kRight, tireFRV = kRight, tireBLV = kRight, tireBRV = kRight;
    Ref<Object> fuelPistolPosition;
    Ref<Object> clientDoorPosition;     ///< where a client stands, and which way, to get in
    Ref<Object> clientOutDoorPosition;  ///< where a client reappears to get out
    Ref<Object> exhaustPipe1;
    Ref<Object> exhaustPipe2;  ///< optional
    Ref<Object> playerDoorPosition;
    Ref<Object> playerSitPosition;
    Vec3 position = kZero;
    Vec3 rotation = kZero;
    Vec3 scale = kOne;
    Ref<Object> clientPath;
    Ref<Object> goAway;  ///< where a client walks to after the ride
    Body body;
    Door door;    ///< the clients' door
    Door doorFL;  ///< the driver's door; its body carries a CarDoor
    Ref<Ridu2017CarPrefabLights> lights;

    const Door& PlayerDoor() const { return doorFL; }
    /// These two set the driver's door at once.
    void OpenDoor();
    void CloseDoor();
};

}  // namespace kerb
