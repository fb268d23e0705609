#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kerb {

class Rigidbody;

/// Street detectors answer only when they are entered, so the streets round a waiting car would run empty.
/// While the car is slow, this switches a few triggers on in turn, and each enters its detectors anew.
class TrafficCaller : public Component {
public:
    Ref<Rigidbody> car;
    std::vector<Ref<Object>> zones;  ///< inactive
    float slowSpeed = 12;            ///< units a second
    float turnTime = 2.6f;           ///< seconds; a round must outlast the rest that a detector takes

private:
    void OnStart() override;
    void CallNext();

    size_t turn = 0;
};

}  // namespace kerb
