// The town's street nodes: where the dispatcher's clients wait and go, and where its traffic starts.
#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class CarsCreator;
class Ridu2017BusRouteManager;
class Ridu2017Taxi1TrafficDetector;
class Ridu2017TaxiV1Gameplay;

/// Owns the town's one client, for the taxi or at a bus stop.
class Ridu2017Taxi1TrafficClientManager : public Component {
public:
    /// A side of a node, or a heading: -x, +x, +z, -z.
    enum class Direction { None, Left, Right, Forward, Back };
    enum Status {
        kIdle,
        kWaiting,
        kAboard,
        kLeftStanding  ///< after a time-out, until the car has driven off
    };

    Ref<Object> clientPrefab;
    Ref<Object> activeDetector;  ///< the node the car entered last
    Ref<Object> clientSpotPrefab;
    Ref<Object> client;  ///< or its figure, once it is left standing
    Ref<Object> clientNPC;
    bool carInClientArea = false;     ///< makes nodes ignore the car
    Ref<Object> detectorsCoreObject;  ///< holds the nodes
    Ref<Ridu2017TaxiV1Gameplay> taxiV1Gameplay;
    Ref<Object> car;
    Ref<Object> startDetector;  ///< the node or stop where the client waited
    Ref<Object> metaDetector;   ///< the node it goes to
    Status status = kIdle;
    Ref<CarsCreator> carsCreator;
    Ref<Ridu2017BusRouteManager> busRouteManager;

    /// Places a client and answers its spot; nothing if there is nowhere to put one.
    Ref<Object> CreateClient();
    Ref<Object> CreateBusClient();
    /// Moves the client object, and so its spot, to a destination.
    void SetSpotOnMeta();

    /// After a time-out: a waiting client stays behind as a passer-by, and a rider vanishes.
    void KillClientSpot();
    void KillClient();
    void KillEmptySpot();
    /// Also removes the figure from the car.
    void DestroyClient();

    void SetDetectorEnter(Ref<Object> detector, Direction direction);
    void SetDetectorExit(Ref<Object> detector);
    void CarInClientArea() { carInClientArea = true; }

    /// A node well ahead of the car or, failing that, far from it. Nothing only when there are no nodes.
    Ref<Object> FindBestDetector() const;
    /// The nearest node within a million of the car, the later of equals; otherwise the first node.
    Ref<Ridu2017Taxi1TrafficDetector> FindNearestDetector() const;
    int GetStatus() const { return status; }

private:
    void OnStart() override { status = kIdle; }
    void OnFrame() override;
    std::vector<Ref<Ridu2017Taxi1TrafficDetector>> Nodes() const;
    Ref<Object> ShowClientWithSpot();
    void LeaveClientStanding();
    bool IsClientOutOfSight() const;
};

std::string_view NameOf(Ridu2017Taxi1TrafficClientManager::Direction direction);

/// A crossing, linked to its neighbours along the scene's axes. It must not be rotated.
class Ridu2017Taxi1TrafficDetector : public Component {
public:
    using Direction = Ridu2017Taxi1TrafficClientManager::Direction;

    Ref<Ridu2017Taxi1TrafficClientManager> clientManager;
    Ref<Object> carBody;
    // Whether there is a neighbour on that side.
    bool left = false, right = false, up = false, down = true;
    Ref<Object> leftTarget, rightTarget, upTarget, downTarget;
    Ref<Object> leftDetector, rightDetector, upDetector, downDetector;
    bool onGameArea = true;  ///< may take a client or a respawn
    bool carIn = false;

    /// Stands the client beside the street; one meant for the right goes left if the car would come from
    /// behind.
    void SetClient(Ref<Object> client, Direction direction) const;
    Ref<Object> GetNextDetector(Direction direction) const;
    /// Where a car at `object1` is heading as it enters the node at `object2`.
    static Direction GetSide(Vec3 object1, Vec3 object2);
    /// Degrees from the first axis toward the second, 0 to 360.
    static float GetAngleTo(Vec2 from, Vec2 to);
    /// Whether it has all four neighbours.
    bool CheckAllDetectors() const { return left && right && up && down; }
    bool IsOnGameArea() const { return onGameArea; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& /*other*/) override { carIn = false; }
    void Stand(Object& client, Direction side) const;
};

/// In the client's template: where the route is computed to, and where its line ends.
class Ridu2017Taxi1TrafficClient : public Component {
public:
    Ref<Ridu2017Taxi1TrafficClientManager> clientManager;
    Ref<Object> gpsTarget;
    Ref<Object> lineTarget;

    Vec3 GetGPSTargetPosition() const { return gpsTarget->Position(); }
    Vec3 GetLineTargetPosition() const { return lineTarget->Position(); }
};

class Ridu2017TaxiCar : public Component {};

}  // namespace kerb
