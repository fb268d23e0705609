#pragma once

#include "career/dispatch/client_grid.h"
#include "platform/scene/event.h"

namespace kerb {

class CarsCreator : public Component {
public:
    static void CreateCar(Ref<Object> detector, Ridu2017Taxi1TrafficClientManager::Direction direction);
    static void KillAllCars();
};

}  // namespace kerb
