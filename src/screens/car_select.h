#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/time/ease.h"
#include "platform/time/sequence.h"

namespace kerb {

class Image;
class Ridu2017BusV1Gameplay;
class Ridu2017CarManager;
class Ridu2017GameCore;
class Ridu2017GUI3D;
class Ridu2017GUIHUD;
class Ridu2017GUIStartNewCar;
class Ridu2017Key;
class Ridu2017TaxiV1Gameplay;
class Rigidbody;
class StartSceneUICarSelect;
class TaxiStartSceneCarSelectAnalytics;
class TaxiStartSceneUICounter;
class WeatherSystem;

/// The shudder and the sound of the starter, and a second later of the running engine.
void TurnEngineOver();

/// The garage, where a shift begins: the player pages through the cars, takes one and starts its engine.
class Ridu2017GUIStartCarSelect : public Component {
public:
    static inline Ref<Ridu2017GUIStartCarSelect> INSTANCE;

    Ref<Ridu2017Key> key;
    Ref<Image> backImage;  ///< covers the return to the garage; optional
    Ref<Rigidbody> carRigidbody;
    Ref<Ridu2017CarManager> carManager;
    std::vector<std::string> carPrefabNames;     ///< the catalogue; at least one
    std::vector<std::string> carAvaliableNames;  ///< those on offer here
    Ref<Object> startEngineButton;               ///< the dispatcher's career only
    Ref<Object> engineImage;
    Ref<Object> lockedIcon;
    Ref<Object> walletLabel;
    Ref<Ridu2017GameCore> gameCore;
    Ref<Ridu2017GUI3D> gui3D;
    Ref<Ridu2017GUIHUD> HUD;
    int carId = 0;
    int carCount = 0;
    int carUnlockedCount = 0;  ///< in the dispatcher's career, so many from the first may be driven
    std::string activeCarName;

    // An older set of controls, which stays hidden.
    Ref<Object> selectPanel;
    Ref<Object> selectPanelLeftArrow;
    Ref<Object> selectPanelRightArrow;
    Ref<Object> selectPanelCaptionV1;
    Ref<Object> selectPanelCaption;
    Ref<Object> prevCarButton;
    Ref<Object> nextCarButton;

    Ref<Object> speedBar;
    Ref<Object> fuelBar;
    Ref<Object> healtBar;
    Ref<Ridu2017TaxiV1Gameplay> taxiV1Gameplay;
    Ref<Ridu2017BusV1Gameplay> busV1Gameplay;
    Ref<Object> cameras;
    Ref<Ridu2017GUIStartNewCar> newCarInfo;
    Ref<WeatherSystem> weatherSystem;
    bool isNewCar = false;  ///< a bus route has unlocked a car in this run
    Ref<StartSceneUICarSelect> _startSceneUICarSelect;
    Ref<TaxiStartSceneUICounter> _carCounter;
    Ref<TaxiStartSceneCarSelectAnalytics> _carAnalytics;

    static Ref<Object> GetObject() { return INSTANCE->object; }

    void Show();
    /// Back from a bus route to the garage, with the car it has unlocked.
    void ShowNewCar();
    void ShowNewCarAd();
    void ShowHome() {}
    void HideHud();

    // The list

    void InitAnalytics();
    void CheckAvaliableCars();
    /// Lists only the first car and those that are bought.
    void UpdateAvaliableCars();
    /// In the dispatcher's career this also shows the start button or the padlock.
    bool CheckCarAvailable(int id);
    bool CheckCarIsAvailable(int id) const { return id < carUnlockedCount; }
    void ShowCarStatistic(const std::string& carName);

    // The player's choice. Paging ends once a car is taken.

    void LoadNextCar() { Page(1); }
    void LoadPrevCar() { Page(-1); }
    void UnlockCar();
    /// These two refuse a car that may not be driven, and a second press.
    bool SelectCar();
    bool RunCarEngine();
    void StartEngine();
    void StartCarEngine();

private:
    enum class Stage { Choosing, Taken, Starting };

    void OnStart() override;
    const std::string& ShownCar() const { return carAvaliableNames.at(carId); }
    void OfferCars(std::vector<std::string> names);
    void Page(int step);
    bool CanStart();
    void FadeControls();
    void LeaveGarage();
    Sequence HandOverToDriving();

    Stage stage = Stage::Choosing;
};

}  // namespace kerb
