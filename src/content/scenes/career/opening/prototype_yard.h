// The first design of the opening, for developers to try beside the game's own.
#pragma once

#include "platform/scene/object.h"

namespace kerb {

class TaxiStartScene;

/// A passenger who walks round `car` to its rear right door when told, and a driver beside it whose look the
/// switcher picks.
Ref<TaxiStartScene> AddOpeningPrototype(Ref<Object> car, Ref<Object> parent);

}  // namespace kerb
