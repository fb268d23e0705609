// The dealer's stage, on which one catalogue car at a time is shown.
#include "career/jobs/car_covered.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/car_prefab.h"
#include "career/vehicle/taxi_door.h"
#include "platform/core.h"
#include "platform/render/light.h"
#include "screens/shop/car_shop.h"
#include "world/weather.h"

namespace kerb {

void Ridu2017CarManager::ShowShop(Ref<Object> spot, const std::string& carCodeName, float price, float speed,
                                  float fuel, float condition) {
    WeatherSystem::Pause();
    carCovered = std::move(spot);
    // A negative id is raised to 0, because the wrap-around in Browse relies on visibleCarId being
    // at least 0.
    visibleCarId = std::max(GetCarId(carCodeName), 0);
    SetCityViewsActive(false);
    LoadForShowroom({carCodeName, price, speed, fuel, condition}, false);
}

void Ridu2017CarManager::HideShop() {
    WeatherSystem::Resume();
    // Stopping the load first keeps a car that is still loading from turning up after the stage
    // has closed.
    loading.Stop();
    HideCar();
    SetCityViewsActive(true);
    Log("Ridu2017CarManager HideShop: {}", carCovered ? carCovered->name : "");
    if (carCovered) carCovered->GetInChildren<Ridu2017CarCovered>(Inactive::Include)->UnlockCar();
    // The field is emptied as the car goes, so later calls such as TurnShownCar find null and
    // return.
    Destroy(std::exchange(shopCar, nullptr));
}

void Ridu2017CarManager::SetCityViewsActive(bool active) {
    for (const Ref<Object>& view : {gui3d, phoneGui, hudGui}) view->SetActive(active);
    shopCamera->SetActive(!active);
}

void Ridu2017CarManager::ShowCar(const std::string& carCodeName, float price, float speed, float fuel,
                                 float condition) {
    Destroy(std::exchange(shopCar, nullptr));
    LoadForShowroom({carCodeName, price, speed, fuel, condition}, true);
}

void Ridu2017CarManager::Browse(int step) {
    // Adding the count keeps a step of -1 from going negative: with 10 cars, 0 - 1 + 10 gives 9,
    // and 9 + 1 + 10 wraps to 0. The count must not be zero.
    visibleCarId = (visibleCarId + step + visibleCarCount) % visibleCarCount;
    const CarShopPrefab car = GetCarDataById(visibleCarId);
    ShowCar(car.name, car.price, car.speed, car.fuel, car.condition);
}

void Ridu2017CarManager::LoadForShowroom(const CarShopPrefab& car, bool isNext) {
    carName = car.name;
    carPrice = car.price;
    carSpeed = car.speed;
    carFuel = car.fuel;
    carCondition = car.condition;
    guiCarShop->Show(carPrice, carName, carSpeed, carFuel, carCondition, isNext);
    // An earlier load is stopped before the next one starts, so quick browsing leaves one load
    // running.
    loading.Stop();
    loading = loadFromResourcesFolder(false, false);
}

void Ridu2017CarManager::PresentShownCar() {
    // The end scale is read while the car still has its full size; zeroing it first would make the
    // car grow to nothing. The turn of 755 degrees is two full rounds plus 35. shopCar must be
    // set.
    TweenScale(shopCar, shopCar->LocalScale(), 1).Delay(0.5f).Ease(Ease::OutBack);
    TweenLocalRotation(shopCar, Vec3{0, 755, 0}, 1.2f).Delay(0.5f).Ease(Ease::OutSine).Then(this, [this] {
        RotationComplete("1");
    });
    shopCar->SetLocalScale(kZero);
    ShowCar();
    SetFlaresEnabled(false);
    After(0.6f, &Ridu2017CarManager::ShowCarLensFlares);
    guiCarShop->After(1, &Ridu2017GuiCarShop::StartShowAnimation);
}

void Ridu2017CarManager::KillAnimation() {
    if (INSTANCE->shopCar) StopTweens(INSTANCE->shopCar);
}

void Ridu2017CarManager::ShowCar() {
    if (shopCar) shopCar->SetActive(true);
}

void Ridu2017CarManager::HideCar() {
    if (shopCar) shopCar->SetActive(false);
}

void Ridu2017CarManager::SetFlaresEnabled(bool enabled) {
    if (!shopCar) return;
    for (const Ref<Flare>& flare : shopCar->GetAllInChildren<Flare>()) flare->SetEnabled(enabled);
}

void Ridu2017CarManager::UnlockGui() { guiCarShop->UnlockChange(); }

// The yaw is an absolute heading, so repeating it turns the car no further. turnName is captured
// by value because the callback runs after this method has returned.
void Ridu2017CarManager::TurnShownCar(float yaw, const std::string& turnName) {
    if (!shopCar) return;
    TweenLocalRotation(shopCar, kUp * yaw, 0.5f).Ease(Ease::InSine).Then(this, [this, turnName] {
        RotationComplete(turnName);
    });
}

// A second call reuses the component. Counted from the call, the door opens from 1 to 1.5 seconds
// and closes from 3 to 3.7.
void Ridu2017CarManager::OpenDoor() {
    if (!shopCar) return;
    Ref<Ridu2017TaxiDoor> door = shopCar->Get<Ridu2017TaxiDoor>();
    if (!door) door = shopCar->Add<Ridu2017TaxiDoor>();
    door->SetDoor(shopCar->GetInChildren<Ridu2017CarPrefab>()->door.body);
    door->Open(1);
    door->Close(3);
}

void Ridu2017CarManager::RotationComplete(const std::string& n) { Log("RotationComplete: {}", n); }

}  // namespace kerb
