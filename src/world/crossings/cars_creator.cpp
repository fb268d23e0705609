/*
 * Puts a single traffic car on the road ahead of the player. CreateCar() first drops a car that
 * was left far behind, then turns a detector and a direction into a probe position, looks for the
 * crossing point nearest to it, and copies the next prefab there. carOnCity is the shared state:
 * while it is set, no second car is made, and KillAllCars() clears it.
 */
#include "world/crossings/cars_creator.h"

#include "platform/core.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "world/crossings/cross_point.h"
#include "world/crossings/crossing_car.h"

namespace kerb {
namespace {

constexpr float kFarthestFromPlayer = 150;
constexpr float kFarthestFromProbe = 10;

/// The oncoming lane beyond a street node, in its frame; by Direction.
constexpr Vec3 kProbes[] = {{0, 0, 0},
                            {-2.9f, -0.55f, -0.24f},
                            {2.9f, -0.55f, 0.24f},
                            {-0.24f, -0.55f, 2.9f},
                            {0.24f, -0.55f, -2.9f}};

}  // namespace

void CarsCreator::OnStart() {
    // Markers that help to lay the points out.
    for (const auto& marker : object->GetAllInChildren<MeshRenderer>(Inactive::Include)) Destroy(marker);
    for (const auto& handle : CollidersOf<Collider::Sphere>(*object, Inactive::Include)) Destroy(handle);
    carIdp = static_cast<size_t>(Random().Int(0, static_cast<int>(carPrefabs.size()) - 2));
}

void CarsCreator::CreateCar(Ref<Object> detector, Direction direction) {
    // A car at exactly 150 units still counts as near and is kept. KillAllCars() empties
    // carOnCity, so the check below lets a replacement through in the same call.
    if (carOnCity && Distance(carOnCity->Position(), playerCar->Position()) > kFarthestFromPlayer)
        KillAllCars();
    if (carOnCity || carPrefabs.empty()) return;

    Log("CreateCar: {}/{}  direction: {}", detector->Parent()->name, detector->name, NameOf(direction));
    // The offset is in the detector's own frame, so ToWorld() turns it along with the street node.
    const auto point = FindPointAt(detector->ToWorld(kProbes[static_cast<int>(direction)]));
    if (!point) return;
    Log("CreateCar Find Cross: {}/{}", point->object->Parent()->name, point->object->name);
    carOnCity = Copy(GetCarPrefab(), point->object->Position(), kNoRotation);
    // The start point must be set before the car is activated, because the car's OnStart() reads
    // it to pick its first segment.
    carOnCity->Get<Vadu2018TrafficCar>()->startPoint = point;
    carOnCity->SetParent(cars);
    carOnCity->SetActive(true);
}

Ref<Vadu2018TrafficCrossPoint> CarsCreator::FindPointAt(Vec3 probe) const {
    const auto points = object->GetAllInChildren<Vadu2018TrafficCrossPoint>(Inactive::Include);
    const auto distance = [probe](const auto& point) { return Distance(point->object->Position(), probe); };
    const auto nearest = std::ranges::min_element(points, {}, distance);
    // The end test comes first, since with no points there is nothing to dereference. A point
    // exactly 10 units away is still accepted.
    return nearest != points.end() && distance(*nearest) <= kFarthestFromProbe ? *nearest : nullptr;
}

Ref<Object> CarsCreator::GetCarPrefab() {
    carPrefab = carPrefabs.at(carIdp);
    // Wraps round to the first prefab: with three of them, index 2 is followed by 0. The modulo
    // needs a list that isn't empty, which CreateCar() checks beforehand.
    carIdp = (carIdp + 1) % carPrefabs.size();
    return carPrefab;
}

void CarsCreator::KillAllCars() {
    if (!carOnCity) return;
    // The car frees its points while it can still be reached; the exchange then clears carOnCity
    // as the object is destroyed.
    carOnCity->Get<Vadu2018TrafficCar>()->UnlockStreet();
    Destroy(std::exchange(carOnCity, nullptr));
}

}  // namespace kerb
