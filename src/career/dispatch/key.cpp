/*
 * Stores the unlocked count, the key parts and the progress points under names that begin with the
 * application's identifier. Values are written as given and brought into range when read. An
 * unlock raises the count first and may then look up a car by its place in the list, pass its name
 * to the car manager and store it as the player's car.
 */
#include "career/dispatch/key.h"

#include "career/dispatch/bus_routes.h"
#include "career/state/edition.h"
#include "career/vehicle/car_manager.h"
#include "platform/device/application.h"
#include "platform/device/log.h"
#include "platform/store/store.h"

namespace kerb {
namespace {

std::string UnlockedCarsKey() { return Application::identifier + "_Unlocked_Cars"; }
std::string KeyPartKey() { return Application::identifier + "_Key_Part"; }
std::string ProgressPointsKey() { return Application::identifier + "_Progress_Points"; }

}  // namespace

void Ridu2017KeySettings::OnStart() {
    gameName = GetGameName();
    gameCodeName = GetGameCodeName();
    SetGameCars();
    LogWarning("GetUnlockedCarCount {}", GetUnlockedCarCount());
    LogWarning("GetCarCount {}", GetCarCount());
}

int Ridu2017KeySettings::GetUnlockedCarCount() {
    // The upper bound is held at 1 or more, because an empty list would otherwise put it below the
    // lower bound, which std::clamp does not allow.
    return std::clamp(Store::GetInt(UnlockedCarsKey(), 1), 1, std::max(1, CountWithAllUnlocked()));
}

void Ridu2017KeySettings::UnlockCar(int idp) { Store::SetInt(UnlockedCarsKey(), idp); }

bool Ridu2017KeySettings::IsAllCarUnlocked() { return GetUnlockedCarCount() >= CountWithAllUnlocked(); }

// A count of taxis leaves one car out: six taxis are all unlocked at 5, six buses at 6.
int Ridu2017KeySettings::CountWithAllUnlocked() { return IsBusEdition() ? GetCarCount() : GetCarCount() - 1; }

int Ridu2017KeySettings::GetKeyPartId() const {
    return std::clamp(Store::GetInt(KeyPartKey()), 0, kKeyParts - 1);
}

void Ridu2017KeySettings::SetKeyPartId(int idp) { Store::SetInt(KeyPartKey(), idp); }

void Ridu2017KeySettings::SetGameCars() {
    const std::optional<GameName> edition = EditionOf(Application::identifier);
    // An empty optional equals neither edition, so for an unknown identifier carList stays as it
    // was.
    if (edition == GameName::Taxi_1) carList = carListTaxi1;
    if (edition == GameName::Bus_1) carList = carListBus1;
}

const std::vector<std::string>& Ridu2017KeySettings::GetCarsList() {
    // Lets callers ask for the list before OnStart has run; while the list is empty, each call
    // tries to fill it again.
    if (!CheckCarListIsOk()) SetGameCars();
    return carList;
}

std::string Ridu2017KeySettings::GetCarName(int carId) {
    return GetCarsList().at(static_cast<size_t>(carId));
}

std::string Ridu2017KeySettings::GetGameName() { return Application::productName; }

std::string Ridu2017KeySettings::GetGameCodeName() { return Application::identifier; }

bool Ridu2017Key::IsAllCarUnlocked() const {
    Log("GetUnlockedCarCount: {} GetCarCount: {}", GetUnlockedCarCount(), settings->GetCarCount());
    return settings->IsAllCarUnlocked();
}

void Ridu2017Key::UnlockNextCar(bool changeCar) {
    const int count = GetUnlockedCarCount() + 1;
    settings->UnlockCar(count);
    if (changeCar) ChangeCar(count);
}

void Ridu2017Key::ChangeCar(int carId) {
    // The name comes first: at() throws for a place outside the list, before the car or the stored
    // choice has changed.
    const std::string name = settings->GetCarName(carId);
    carManager->UnlockAndChange(name);
    Store::SetText(kPlayerCarKey, name);
}

void Ridu2017Key::ResetAllSettings() { Store::RemoveAll(); }

float Ridu2017ProgressManagerSettings::GetProgressPoints() const {
    return std::max(Store::GetFloat(ProgressPointsKey()), 0.0f);
}

void Ridu2017ProgressManagerSettings::SetProgressPoints(float points) {
    Store::SetFloat(ProgressPointsKey(), points);
}

float Ridu2017ProgressManager::GetStepPoints() const {
    const auto unlocked = static_cast<size_t>(key->GetUnlockedCarCount());
    // Counts past the table use its last entry: with the default figures, 1 gives 1000, while 5
    // and 7 both give 25000. OnStart must have filled the table, since at() throws on an empty
    // one.
    return carProgressStepPoints.at(std::min(unlocked, carProgressStepPoints.size() - 1));
}

int Ridu2017ProgressManager::GetBusStopCount() const { return busRouteManager->GetStopCount(); }
int Ridu2017ProgressManager::GetBusClientCount() const { return busRouteManager->GetClientCount(); }
int Ridu2017ProgressManager::GetBusCollisionCount() const { return busRouteManager->GetCollisionCount(); }
float Ridu2017ProgressManager::GetBusTotalTime() const { return busRouteManager->GetTotalTime(); }
float Ridu2017ProgressManager::GetBusRealTime() const { return busRouteManager->GetRealTime(); }

}  // namespace kerb
