// A few roads in the void, with the city's own cars and walkers and a stand-in for the player's car.
#pragma once

#include "content/layer_matrix.h"
#include "content/scenes/city/street_cast.h"
#include "platform/physics/physics.h"
#include "shared/layers.h"
#include "support/play.h"
#include "world/people/pedestrians.h"
#include "world/traffic/lane.h"
#include "world/traffic/line_generator.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_detector.h"
#include "world/traffic/traffic_manager.h"

namespace kerb {

// The constructor leaves a running manager and a parked player, but no road. Tests lay roads with
// Straight and then call Spawn or the manager for cars.
struct TestStreets {
    using Road = Ref<Ridu2017TrafficLineGenerator>;
    using Car = Ref<Ridu2017TrafficCarL>;

    // A road that starts at kZero has its lanes at negative x, so the player stands clear of it
    // until a test moves it.
    static constexpr Vec3 kBystander{60, 0, 50};

    TestStreets() {
        // Comes before the first collider, so that none is made under other layer rules.
        ApplyLayerMatrix();
        player = NewObject("Player", kBystander);
        player->Add<Rigidbody>(Rigidbody::kKinematic);
        // The same box is added twice: as a trigger that reports overlaps, and on the body's layer
        // as a solid that can be run into.
        AddToPlayer("PlayerCarCollider", kLayerPlayer, Collider::Box{{3, 2, 7}, kUp});
        AddToPlayer("Body", kLayerPlayerBody, Collider::Box{{3, 2, 7}, kUp}, Collider::kSolid);

        manager = NewObject("Traffic")->Add<Ridu2017TrafficManager>();
        manager->playerCar = player;
        using Manager = Ridu2017TrafficManager;
        // One template fills all eight slots, so a test gets the same car whichever slot the
        // manager picks.
        const Ref<Object> saloon = LaneCarTemplate(TrafficKind::Saloon, 10);
        for (const auto prefab : {&Manager::npcCar1Prefab, &Manager::npcCar2Prefab, &Manager::npcCar3Prefab,
                                  &Manager::npcCar4Prefab, &Manager::npcCar5Prefab, &Manager::npcCar6Prefab,
                                  &Manager::npcCar7Prefab, &Manager::npcCar8Prefab}) {
            (*manager).*prefab = saloon;
        }
        CastWalkers(*manager->object->Add<Ridu2017TrafficNPCMenager>());
        // Gives the new components a frame before a test asks for cars.
        PlayFrames();
    }

    void AddToPlayer(std::string name, int layer, Collider::Shape shape,
                     Collider::Response response = Collider::kTrigger) const {
        const Ref<Object> part = player->AddChild(std::move(name));
        part->SetLayer(layer);
        part->Add<Collider>(std::move(shape), response);
    }

    /// Runs north from `start`, which is on its right edge.
    Road Straight(float length, bool isFourLine = false, Vec3 start = kZero) const {
        // The road hangs under the manager's object, which is also where Cars looks.
        const Road road = manager->object->AddChild("Road", start)->Add<Ridu2017TrafficLineGenerator>();
        // Both fields have to be set before CreateLines, which lays the lanes from them.
        road->isFourLine = isFourLine;
        road->length = length;
        road->CreateLines();
        return road;
    }

    std::vector<Car> Cars() const { return manager->object->GetAllInChildren<Ridu2017TrafficCarL>(); }

    /// A car in the kerbside northbound lane.
    Car Spawn(Road road, float along) const {
        // The kerbside lane, at x = -3.75 for a road from kZero, is number 4 of four or number 2
        // of two.
        Ridu2017TrafficManager::NewCar(LaneName(road->isFourLine ? 4 : 2), road->object, along, false);
        PlayFrames();
        // The newest car comes last. If the manager refused the spot, this is an earlier car
        // instead, and back() must not be called with none, so the first spot has to be free.
        return Cars().back();
    }

    Ref<Object> player;
    Ref<Ridu2017TrafficManager> manager;
};

}  // namespace kerb
