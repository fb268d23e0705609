// What the town's editions keep of the player's progress: the cars unlocked, and the way to the next.
// Nothing is cached: every value is read from the store and written to it.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace kerb {

class Ridu2017BusRouteManager;
class Ridu2017CarManager;

class Ridu2017KeySettings : public Component {
public:
    static constexpr int kKeyParts = 5;

    std::vector<std::string> carList;  ///< this edition's cars, in the order they are unlocked
    std::vector<std::string> carListTaxi1;
    std::vector<std::string> carListBus1;
    std::string gameName;
    std::string gameCodeName;
    int keyPartId = 0;

    /// The buses that may be driven; of the taxis, one more than this may be.
    int GetUnlockedCarCount();
    void UnlockCar(int idp);
    bool IsAllCarUnlocked();
    int GetKeyPartId() const;
    void SetKeyPartId(int idp);
    void ResetSettings() { UnlockCar(1); }

    void SetGameCars();
    const std::vector<std::string>& GetCarsList();
    std::string GetCarName(int carId);
    int GetCarCount() { return static_cast<int>(GetCarsList().size()); }
    bool CheckCarListIsOk() const { return !carList.empty(); }

    static std::string GetGameName();
    static std::string GetGameCodeName();

private:
    void OnStart() override;
    int CountWithAllUnlocked();
};

/// Five deliveries make a key, and a key unlocks the next car.
class Ridu2017Key : public Component {
public:
    Ref<Ridu2017CarManager> carManager;
    int keyPartCount = Ridu2017KeySettings::kKeyParts;
    Ref<Ridu2017KeySettings> settings;

    std::vector<std::string> GetAvailableCars() const { return settings->GetCarsList(); }
    int GetUnlockedCarCount() const { return settings->GetUnlockedCarCount(); }
    bool IsAllCarUnlocked() const;
    void UnlockNextCar(bool changeCar);
    /// Puts the player into the car at that place in the list.
    void ChangeCar(int carId);

    int GetKeyPartId() const { return settings->GetKeyPartId(); }
    void SetKeyPartId(int idp) { settings->SetKeyPartId(idp); }

    void ResetSettings() { settings->ResetSettings(); }
    /// Deletes every stored setting of the game.
    void ResetAllSettings();
};

class Ridu2017ProgressManagerSettings : public Component {
public:
    /// The points that the next bus takes, by the number of buses unlocked.
    std::vector<float> busProgressStepPoints{0, 1000, 5000, 10000, 15000, 25000};

    float GetProgressPoints() const;
    void SetProgressPoints(float points);
    const std::vector<float>& GetProgressStepPoints() const { return busProgressStepPoints; }
    static std::string GetGameName() { return Ridu2017KeySettings::GetGameName(); }
    static std::string GetGameCodeName() { return Ridu2017KeySettings::GetGameCodeName(); }
};

/// The points toward the next bus, and the route's figures from which the summary makes them.
class Ridu2017ProgressManager : public Component {
public:
    std::vector<float> carProgressStepPoints;
    Ref<Ridu2017ProgressManagerSettings> settings;
    Ref<Ridu2017Key> key;
    Ref<Ridu2017BusRouteManager> busRouteManager;

    float GetUserPoints() const { return settings->GetProgressPoints(); }
    void SetProgressPoints(float points) { settings->SetProgressPoints(points); }
    float GetStepPoints() const;

    int GetBusStopCount() const;
    int GetBusClientCount() const;
    int GetBusCollisionCount() const;
    float GetBusTotalTime() const;
    float GetBusRealTime() const;

private:
    void OnStart() override { carProgressStepPoints = settings->busProgressStepPoints; }
};

}  // namespace kerb
