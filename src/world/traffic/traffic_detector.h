#pragma once

#include <span>

#include "platform/scene/object.h"

namespace kerb {

class Ridu2017TrafficLineGenerator;

/// One of a row of triggers along a road. As the player comes near it offers the place to a client, or else
/// to a pickup and to a traffic car or a pedestrian. Rides end at detectors too.
class Ridu2017TrafficDetector : public Component {
public:
    Ref<Object> line;    ///< the road
    float distance = 0;  ///< from the start of a four-lane road, or from the forward end of a two-lane road
    float lastTime = 0;  ///< game time of the last offer
    bool debug = false;  ///< asks for a car as soon as it starts
    bool car = true;
    bool npc = true;
    bool client = true;  ///< also makes it a respawn point and a destination
    bool trash = true;
    Ref<Object> bonusObject;
    Ref<Object> activeClient;  ///< whose destination this is
    Ref<Ridu2017TrafficLineGenerator> lineGenerator;

    bool CreateCar(bool test);
    /// Puts the client's spot on the right pavement, as the destination of a ride.
    void SetClientMeta(Ref<Object> clientObject);
    /// Moves that spot across the road if the route, given by its corners, arrives on the other side.
    void UpdateMetaPosition(std::span<const Vec3> route);

private:
    static constexpr float kOfferInterval = 10;  ///< seconds

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void Offer();
    bool HasFourLanes() const;
};

}  // namespace kerb
