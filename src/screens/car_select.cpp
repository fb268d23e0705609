/*
 * Runs the garage from the first list of cars until the drive takes over. OnStart() hides the
 * controls and puts off building the list; Show() opens the choice, and `stage` then goes to
 * Starting, with or without Taken in between. `carId` is an index into `carAvaliableNames`, so
 * OfferCars() sets both together. With GameIsEngineV2() a car may be driven if the store marks it
 * as bought, otherwise if its id is below the unlocked count. After StartEngine() a chain of timed
 * steps ends by switching this object off.
 */
#include "screens/car_select.h"

#include "career/dispatch/bus_body.h"
#include "career/dispatch/bus_gameplay.h"
#include "career/dispatch/key.h"
#include "career/dispatch/taxi_gameplay.h"
#include "career/state/car_settings.h"
#include "career/state/edition.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/state/settings.h"
#include "career/state/sound_manager.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/drift_camera.h"
#include "career/vehicle/gui_3d.h"
#include "opening/garage_panel.h"
#include "platform/device/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/store/store.h"
#include "platform/ui/widget.h"
#include "screens/conventions.h"
#include "screens/hud.h"
#include "screens/new_car_banner.h"
#include "screens/widgets.h"
#include "services/ad_mediation.h"
#include "services/ads.h"
#include "services/statistics/car_select_analytics.h"
#include "services/statistics/pro_analytics.h"
#include "services/stats.h"
#include "world/weather.h"

namespace kerb {
namespace {

using CarSelect = Ridu2017GUIStartCarSelect;
using StatBar = Ridu2017HudCarStatBar;

bool IsBought(const std::string& carName) { return Store::GetBool(CarBoughtKey(carName)); }

void ReportChoice(std::string_view action, std::string_view carName) {
    ProAnalytics::SendEvent(fmt::format("PlayerCustomise:CarSelect:{}:{}", action, carName));
}

}  // namespace

void TurnEngineOver() {
    if (const Ref<Camera> camera = Camera::Main()) {
        TweenShake(camera->object, 3, {.strength = 0.035f, .vibrato = 10, .randomness = 0});
    }
    Ridu2017SoundManager::PlayStartCarEngine(0);
    Ridu2017SoundManager::PlayCarEngine(1);
}

void CarSelect::OnStart() {
    if (!INSTANCE) INSTANCE = this;
    if (Ridu2017GameSwitch::GameIsEngineV2()) {
        Destroy(selectPanelCaptionV1);
    } else {
        // Puts the V1 caption under the common name and destroys the other, so FadeControls() need
        // not ask which career is running.
        Destroy(std::exchange(selectPanelCaption, selectPanelCaptionV1));
    }
    for (const Ref<Object>& bar : {speedBar, fuelBar, healtBar}) bar->Get<StatBar>()->Hide(0, 0);
    SetActive({selectPanel, prevCarButton, nextCarButton, lockedIcon, speedBar, fuelBar, healtBar}, false);

    activeCarName = Store::GetText(kPlayerCarKey, carPrefabNames.at(0));
    // Written back so that UpdateAvaliableCars(), which reads the key without a default, finds a
    // name on a first run too.
    Store::SetText(kPlayerCarKey, activeCarName);
    After(0.1f, &CarSelect::CheckAvaliableCars);
    InitAnalytics();
    object->SetActive(false);
}

void CarSelect::InitAnalytics() {
    std::vector<int> isLocked;
    for (const std::string& name : carPrefabNames) isLocked.push_back(IsBought(name) ? 0 : 1);
    _carAnalytics->InitData(carPrefabNames, isLocked);
}

// The active car's place in the new list wins; if it is not listed, `carId` is only cut to fit, so
// 5 becomes 2 in a list of three. The list must not be empty: `carId` would become -1, on which
// ShownCar() throws.
void CarSelect::OfferCars(std::vector<std::string> names) {
    carAvaliableNames = std::move(names);
    carCount = static_cast<int>(carAvaliableNames.size());
    carId = std::min(carId, carCount - 1);
    for (int id = 0; id < carCount; ++id) {
        if (carAvaliableNames[id] == activeCarName) carId = id;
    }
}

void CarSelect::CheckAvaliableCars() {
    if (Ridu2017GameSwitch::GameIsEngineV2()) {
        OfferCars(carPrefabNames);
    } else {
        const bool isTaxi = Ridu2017EngineSettings::GetGameName() == GameName::Taxi_1;
        // Taxi_1 counts one car more: with 2 unlocked the count is 3, and CheckCarIsAvailable()
        // accepts ids 0 to 2.
        carUnlockedCount = key->GetUnlockedCarCount() + (isTaxi ? 1 : 0);
        OfferCars(key->GetAvailableCars());
    }
    carManager->LoadHomeCar(ShownCar(), false);
    _carAnalytics->CarIsShow(carId, true);
    ShowCarStatistic(ShownCar());
}

void CarSelect::UpdateAvaliableCars() {
    activeCarName = Store::GetText(kPlayerCarKey);
    std::vector<std::string> owned = carPrefabNames;
    // Starts past the first car, which stays whether bought or not, so the catalogue must hold at
    // least one name. Order is kept: if only the third of three is bought, the first and third
    // remain, with ids 0 and 1.
    owned.erase(std::remove_if(owned.begin() + 1, owned.end(), std::not_fn(IsBought)), owned.end());
    OfferCars(std::move(owned));
    Log("UpdateAvaliableCars name:{} carId: {} carAvaliableNames[carId]: {}", activeCarName, carId,
        ShownCar());
    ShowCarStatistic(ShownCar());
}

bool CarSelect::CheckCarAvailable(int id) {
    if (Ridu2017GameSwitch::GameIsEngineV2()) return IsBought(carAvaliableNames.at(id));
    const bool isAvailable = CheckCarIsAvailable(id);
    startEngineButton->SetActive(isAvailable);
    lockedIcon->SetActive(!isAvailable);
    return isAvailable;
}

void CarSelect::ShowCarStatistic(const std::string& carName) {
    const auto show = [&](Ref<Object> bar, const char* suffix, float firstTaxiRating) {
        const float rating =
            carName == "NYC_Taxi" ? firstTaxiRating : Store::GetFloat(CarKey(carName, suffix));
        bar->Get<StatBar>()->SetProgress(rating / StatBar::kFullRating, 0.5f, 0);
    };
    show(speedBar, "_speed", 2);
    show(fuelBar, "_fuel", 2);
    show(healtBar, "_condition", 3);
}

void CarSelect::Show() {
    Ridu2017Stats::SendNewEvent("Screen - CarSelect - Show");
    stage = Stage::Choosing;
    // Hidden before CheckCarAvailable() is called below, which outside V2 shows the start button
    // again for a car that may be driven.
    SetActive({startEngineButton, walletLabel}, false);
    _startSceneUICarSelect->ShowPanel();
    _startSceneUICarSelect->SetCarStatus(CheckCarAvailable(carId));
    _carCounter->SetId(carId + 1, carCount);
    _carCounter->Show(0);
}

void CarSelect::Page(int step) {
    if (stage != Stage::Choosing || carCount == 0) return;
    Ridu2017SoundManager::PlayButtonSound1();
    // Adding `carCount` keeps the sum from going negative: with five cars, one step back from 0
    // gives (0 - 1 + 5) % 5 = 4. The test above rules out a division by 0 while there is no list.
    carId = (carId + step + carCount) % carCount;

    const bool isAvailable = CheckCarAvailable(carId);
    carManager->LoadHomeCar(ShownCar(), !isAvailable);
    ShowCarStatistic(ShownCar());
    _startSceneUICarSelect->SetCarStatus(isAvailable);
    _carCounter->SetId(carId + 1, carCount);
    _carAnalytics->CarIsShow(carId, isAvailable);
}

void CarSelect::UnlockCar() {
    // IsBought() reads this mark, so in V2 CheckCarAvailable() accepts the car from now on;
    // `carUnlockedCount` stays as it was.
    Store::SetBool(CarBoughtKey(ShownCar()), true);
    ReportChoice("UnlockElement", ShownCar());
    _carAnalytics->CarIsUnlock(carId);
    Ads2023::ShowInterstitial();
}

bool CarSelect::SelectCar() {
    if (stage != Stage::Choosing || !CheckCarAvailable(carId)) return false;
    // From here Page() and a second SelectCar() are refused, while CanStart() still agrees.
    stage = Stage::Taken;
    _carAnalytics->CarIsSelect(carId);
    ReportChoice("SelectElement", ShownCar());
    _carCounter->Hide(0);
    return true;
}

bool CarSelect::CanStart() { return stage != Stage::Starting && CheckCarAvailable(carId); }

bool CarSelect::RunCarEngine() {
    if (!CanStart()) return false;
    ReportChoice("StartEngine", ShownCar());
    StartEngine();
    return true;
}

void CarSelect::StartEngine() {
    if (!CanStart()) return;
    // Set before the timed steps begin, so that another press fails in CanStart() while they run.
    stage = Stage::Starting;
    Ridu2017CarManager::IsHome = false;
    carRigidbody->SetKinematic(false);
    FadeControls();

    // OnStart() and UpdateAvaliableCars() read this name to open on the car last driven.
    Store::SetText(kPlayerCarKey, ShownCar());
    Ridu2017Stats::SendNewEvent("StartEngine");
    Ridu2017Stats::SendNewEvent("StartEngine - " + ShownCar());
    Ridu2017Stats::SendNewEvent("Screen - CarSelect - StartEngine");

    Ridu2017CarSettings::carStatus = CarStatus::Run;
    Ridu2017CarSettings::OnEngine();
    Ridu2017AdManager::StartAgressive();
    if (!Ridu2017GameSwitch::GameIsEngineV2()) taxiV1Gameplay->StartGame();
    LeaveGarage();
}

void CarSelect::FadeControls() {
    SetActive({prevCarButton, nextCarButton, startEngineButton}, false);
    for (const Ref<Object>& part :
         {selectPanel, selectPanelLeftArrow, selectPanelRightArrow, selectPanelCaption}) {
        FadeTo(part, 0, 0.5f);
    }
    for (const Ref<Object>& bar : {speedBar, fuelBar, healtBar}) bar->Get<StatBar>()->Hide(0.5f, 0);
    // The wallet and the engine image wait 1.5 seconds, so they leave after the fades above, which
    // last 0.5.
    SlideUp(walletLabel, kWalletLift, 0.5f, 1.5f);
    TweenScale(engineImage, kCollapsed, 1).Ease(Ease::OutQuint).Delay(1.5f);
}

/// The engine turns over when the camera has reached its place behind the car.
void CarSelect::LeaveGarage() {
    const Ref<DriftCamera> chase = cameras->GetInChildren<DriftCamera>(Inactive::Include);
    if (!Ridu2017GameSwitch::GameIsEngineV2()) chase->StartFollowing();
    switch (Ridu2017EngineSettings::GetGameName()) {
        case GameName::Bus_1:
            busV1Gameplay->busAnimator = carRigidbody->object->GetInChildren<Ridu2017CarBusAnimator>();
            carRigidbody->object->GetInChildren<Ridu2017CarBusCamera>()->SetCameraGamePlayPosition();
            After(1.5f, &CarSelect::StartCarEngine);
            // Both waits begin together, so the ad is asked for 1.5 seconds after the engine turns
            // over.
            if (isNewCar) After(3, &CarSelect::ShowNewCarAd);
            break;
        case GameName::Taxi_2:
        case GameName::DrivingSimulator:
            chase->GoToStartPosition();
            After(2.5f, &CarSelect::StartCarEngine);
            break;
        default: StartCarEngine();
    }
}

void CarSelect::StartCarEngine() {
    TurnEngineOver();
    weatherSystem->TurnOn();
    HandOverToDriving();
}

Sequence CarSelect::HandOverToDriving() {
    co_await Seconds(3);
    gui3D->object->SetActive(true);
    gui3D->ShowGUI();
    HUD->object->SetActive(true);
    if (!isNewCar) {
        HUD->Show(Ridu2017UserSettings::STEERING_TYPE);
    } else if (IsBusEdition()) {
        busV1Gameplay->EndOfTheRouteReset();
    }

    co_await Seconds(1);
    gameCore->StartGame();
    object->SetActive(false);
}

void CarSelect::ShowNewCar() {
    key->UnlockNextCar(false);
    carUnlockedCount = key->GetUnlockedCarCount();
    // The newest car is the last unlocked one: a count of 3 gives id 2, which
    // CheckCarIsAvailable() accepts because the count was refreshed first.
    carId = carUnlockedCount - 1;
    isNewCar = true;

    Ridu2017CarManager::IsHome = true;
    Ridu2017SoundManager::PauseCarEngine();
    carRigidbody->SetKinematic(true);
    carManager->LoadHomeCar(ShownCar(), !CheckCarAvailable(carId));
    // Must follow CheckCarAvailable(), which may just have shown the button; Show() asks again
    // after 4 seconds.
    startEngineButton->SetActive(false);

    if (backImage) {
        backImage->color.a = 1;
        // Ends at 1.2 + 0.5 = 1.7 seconds, just when the new car's panel is shown.
        TweenAlpha(backImage, 0, 0.5f).Delay(1.2f);
    }
    After(1.7f, [this] { newCarInfo->Show(); });
    After(4, &CarSelect::Show);
}

void CarSelect::ShowNewCarAd() { Ridu2017ADS::ShowFullScreenAd("New Car Screen - start engine", true); }

void CarSelect::HideHud() {
    Ridu2017GameCore::StartHome();
    carManager->SetPosition();
}

}  // namespace kerb
