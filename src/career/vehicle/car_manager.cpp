// The catalogue, and the loading of its models.
#include "career/vehicle/car_manager.h"

#include "platform/core.h"
#include "platform/device/application.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/store/store.h"
#include "shared/layers.h"

namespace kerb {

void Ridu2017CarManager::OnCreate() {
    for (const CarShopPrefab& car : carPrefabNames) StoreAsBought(car);
}

void Ridu2017CarManager::OnStart() {
    // Must be set before GetCarsCount(), which reads the catalogue through it.
    INSTANCE = this;
    visibleCarCount = GetCarsCount();
    if (reset) {
        for (const CarShopPrefab& car : carPrefabNames) Store::SetBool(CarBoughtKey(car.name), false);
    }
    const std::string& first = carPrefabNames.at(0).name;
    // Comes after the reset, so the starting car is owned even then. The catalogue must hold at
    // least one car, or `at(0)` above throws.
    Store::SetBool(CarBoughtKey(first), true);
    // A stored name that the catalogue does not know, or a missing one, is replaced by the
    // starting car.
    if (GetCarId(Store::GetText(kPlayerCarKey)) < 0) Store::SetText(kPlayerCarKey, first);
    shopCamera->SetActive(false);
}

void Ridu2017CarManager::StoreAsBought(const CarShopPrefab& car) {
    Store::SetBool(CarBoughtKey(car.name), true);
    Store::SetFloat(CarKey(car.name, "_speed"), car.speed);
    Store::SetFloat(CarKey(car.name, "_fuel"), car.fuel);
    Store::SetFloat(CarKey(car.name, "_condition"), car.condition);
}

int Ridu2017CarManager::GetCarId(std::string_view name) const {
    // With duplicate names the first entry wins.
    const auto car = std::ranges::find(carPrefabNames, name, &CarShopPrefab::name);
    return car == carPrefabNames.end() ? -1 : static_cast<int>(car - carPrefabNames.begin());
}

CarShopPrefab Ridu2017CarManager::GetCarDataById(int id) {
    return INSTANCE->carPrefabNames.at(id >= 0 && id < GetCarsCount() ? static_cast<size_t>(id) : 0);
}

void Ridu2017CarManager::LoadHomeCar(const std::string& name, bool locked) {
    carName = name;
    carCovered = nullptr;
    // The running sequence reads `carName` only after its first wait, so it must be stopped or it
    // could load the new name as well.
    loading.Stop();
    loading = loadFromResourcesFolder(true, locked);
}

Sequence Ridu2017CarManager::loadFromResourcesFolder(bool isHome, bool isLocked) {
    co_await NextFrame();
    const Ref<Object> model = Resources::LoadModel("Car_" + carName);
    // Leaving here keeps the player's car as it was, since nothing has been replaced yet.
    if (!model) {
        LogWarning("Prefab not found");
        co_return;
    }
    Log("Prefab loaded");
    if (carScreenShotCamera) Photograph(model);

    shopCar = Copy(model, carPositon->Parent());
    // Hidden until it is placed; in the home case it serves only as the source of parts for
    // ChangeCar().
    shopCar->SetActive(false);
    shopCar->SetLocalPosition(carPositon->LocalPosition());
    shopCar->SetLocalScale(carPositon->LocalScale());
    if (isHome) {
        ChangeCar(isLocked);
        // The member is cleared together with the model, so that later code does not take a
        // destroyed model for a loaded one.
        Destroy(std::exchange(shopCar, nullptr));
    } else {
        PresentShownCar();
    }
}

void Ridu2017CarManager::Photograph(Ref<Object> model) {
    // Works on a copy, so the position, scale and layer set for the picture do not touch the
    // loaded model, which is copied again for the stand.
    const Ref<Object> sitter = Copy(model, carPositon->Parent());
    sitter->SetLocalPosition(kZero);
    sitter->SetLocalRotation(kNoRotation);
    sitter->SetLocalScale(Vec3(1.1f));
    sitter->SetLayerOfTree(kLayerPortrait);
    carScreenShot = RTImage(*carScreenShotCamera);
    sitter->SetActive(false);
    Destroy(sitter);
}

TexturePtr Ridu2017CarManager::RTImage(const Camera& camera) { return camera.Photograph(); }

void Ridu2017CoveredCarsManager::ResetCars() {
    Log("ResetCars");
    // Uses this component's own list of names rather than the catalogue, so cars missing from the
    // list keep their flags.
    for (const std::string& name : carsName) Store::SetBool(CarBoughtKey(name), false);
    Application::RequestQuit();
}

}  // namespace kerb
