// The player's driver, who is seen close up.
#pragma once

#include "content/models/people/people.h"

namespace kerb {

class PlayerCustomise;
class PlayerCustomiseData;

/// A template at scale 1. Besides the everyday states it knows "carSitLow", for the car's left side.
Ref<Object> DriverTemplate(Sex sex);

/// Gives `data` the two layered materials and the tables of accessories.
void StockWardrobe(PlayerCustomiseData& data);

/// Keeps the shape of the driver's hair and clothes to the designs that `avatar` has chosen, and the arms in
/// the cockpit likewise. `cockpitBody` may be empty.
void AddTailor(Ref<PlayerCustomise> avatar, Ref<Object> cockpitBody);

}  // namespace kerb
