#pragma once

#include <vector>

#include "career/dispatch/client_grid.h"

namespace kerb {

class Vadu2018TrafficCrossPoint;

/// Keeps one traffic car coming toward the player. The crossing points lie below it.
class CarsCreator : public Component {
public:
    using Direction = Ridu2017Taxi1TrafficClientManager::Direction;

    Ref<Object> playerCar;
    std::vector<Ref<Object>> carPrefabs;  ///< used in turn
    size_t carIdp = 0;
    Ref<Object> carPrefab;  ///< the one used last
    Ref<Object> cars;       ///< holds the car
    Ref<Object> carOnCity;

    /// Starts a car beyond the street node that the player is heading for, unless the last is still near.
    void CreateCar(Ref<Object> detector, Direction direction);
    void KillAllCars();
    Ref<Object> GetCarPrefab();

private:
    void OnStart() override;
    Ref<Vadu2018TrafficCrossPoint> FindPointAt(Vec3 probe) const;
};

}  // namespace kerb
