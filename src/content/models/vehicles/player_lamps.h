#pragma once

#include "content/models/vehicles/coachwork/coachwork.h"

namespace kerb {

class Ridu2017CarPrefabLights;

/// Adds "Lights" to a catalogue model: every lamp lit, unlit and broken, and the triggers that break them.
Ref<Ridu2017CarPrefabLights> AddPlayerLamps(Ref<Object> car, Coachwork& coach);
/// Lights the road ahead by night.
void AddHeadlampBeam(Ref<Object> parent, const Bounds& body);

}  // namespace kerb
