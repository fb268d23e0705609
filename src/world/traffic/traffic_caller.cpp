/*
 * Rotates through the zones on a timer, one at most being on; an empty `zones` throws at the first
 * turn.
 */
#include "world/traffic/traffic_caller.h"

#include "platform/physics/physics.h"

namespace kerb {

void TrafficCaller::OnStart() {
    Every(turnTime, turnTime, [this] { CallNext(); });
}

void TrafficCaller::CallNext() {
    zones.at(turn)->SetActive(false);
    turn = (turn + 1) % zones.size();
    zones[turn]->SetActive(Length(car->velocity) < slowSpeed);
}

}  // namespace kerb
