#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/time/sequence.h"
#include "shared/car_shop_prefab.h"

namespace kerb {

class Camera;
class Ridu2017CarLights;
class Ridu2017CarPrefab;
class Ridu2017GuiCarShop;
class Ridu2017TireController;

/// The catalogue and its showroom. There is one player car; choosing a car rebuilds it from that car's model.
class Ridu2017CarManager : public Component {
public:
    static inline Ref<Ridu2017CarManager> INSTANCE;
    static inline bool IsHome = true;    ///< the car stands in its garage
    static inline int visibleCarId = 0;  ///< the catalogue entry in the showroom
    static inline int visibleCarCount = 0;

    std::vector<CarShopPrefab> carPrefabNames;  ///< the catalogue; the first is the starting car
    bool reset = false;                         ///< clears every bought flag at the start

    // Where the car is put
    Ref<Object> homePoint, homePointTaxi_1, homePointBus_1;
    Ref<Object> carTargetPosition;  ///< after a choice at a dealer

    // The player's car and the parts of it that a rebuild moves or replaces
    Ref<Object> playerCar;
    Ref<Object> playerCarBody;  ///< the parent of the body mesh
    Ref<Object> playerCarBodyMesh;
    Ref<Object> playerCarBodyDoor;
    Ref<Object> playerCarBodyTurbo1, playerCarBodyTurbo2;
    Ref<Object> playerCarClient, playerCarClientOut;
    Ref<Object> playerCarFuelPistol;
    Ref<Object> carColliderObject;  ///< the solid body, with the crash handler
    /// The trigger by which spots, pickups and traffic know the car. It lasts through rebuilds, so that
    /// whatever it has entered also sees it leave.
    Ref<Object> carPresence;
    Ref<Ridu2017TireController> tireController;
    Ref<Ridu2017CarLights> carLights;
    Ref<Ridu2017CarPrefab> carPrefab;  ///< of the model last used
    Ref<Object> clientPath;
    MaterialPtr darkMaterial;  ///< paints a locked car

    // The showroom
    Ref<Object> shopCamera;
    Ref<Object> shopCar;     ///< the loaded model
    Ref<Object> carPositon;  ///< where a loaded model is placed
    Ref<Object> gui3d, phoneGui, hudGui;
    Ref<Ridu2017GuiCarShop> guiCarShop;
    Ref<Object> carCovered;  ///< the dealer's spot that opened it
    std::string carName;     ///< the car shown, or to be loaded next
    float carPrice = 0, carSpeed = 0, carFuel = 0, carCondition = 0;

    Ref<Camera> carScreenShotCamera;  ///< optional; photographs each loaded model
    TexturePtr carScreenShot;

    // The catalogue

    /// -1 for an unknown name.
    int GetCarId(std::string_view name) const;
    static int GetCarIdp(std::string_view name) { return INSTANCE->GetCarId(name); }
    /// The first car for an unknown id.
    static CarShopPrefab GetCarDataById(int id);
    static int GetCarsCount() { return static_cast<int>(INSTANCE->carPrefabNames.size()); }

    // Changing cars

    /// Rebuilds the car in the next frame. `locked` paints it dark in the first career.
    void LoadHomeCar(const std::string& name, bool locked);
    void UnlockAndChange(const std::string& name) { LoadHomeCar(name, false); }
    /// Loads the model of `carName`. A later load takes the place of one that has not finished.
    Sequence loadFromResourcesFolder(bool isHome, bool isLocked);
    /// Rebuilds the player's car from the loaded model, if there is one.
    void ChangeCar(bool isLocked);
    void SetDarkMaterial();

    void SetHomePosition();
    /// Puts the car at `carTargetPosition`.
    void SetPosition();
    void SetCarTargetPosition(Ref<Object> target) { carTargetPosition = target; }
    void UnlockRigidbody();
    void UpdateCameraPosition();

    static TexturePtr RTImage(const Camera& camera);
    TexturePtr GetCarScreenshot() const { return carScreenShot; }

    // The showroom

    void ShowShop(Ref<Object> spot, const std::string& carCodeName, float price, float speed, float fuel,
                  float condition);
    void HideShop();
    /// Replaces the model on the stand.
    void ShowCar(const std::string& carCodeName, float price, float speed, float fuel, float condition);
    static void ShowNextCar() { INSTANCE->Browse(1); }
    static void ShowPrevCar() { INSTANCE->Browse(-1); }
    static void KillAnimation();
    void ShowCar();
    void HideCar();
    void ShowCarLensFlares() { SetFlaresEnabled(true); }
    void UnlockGui();

    void ShowBack() { TurnShownCar(145, "4"); }
    void ShowDoor() { TurnShownCar(-180, "5"); }
    void ShowStartPosition() { TurnShownCar(35, "6"); }
    void OpenDoor();
    void RotationComplete(const std::string& n);

private:
    void OnCreate() override;
    void OnStart() override;
    static void StoreAsBought(const CarShopPrefab& car);
    void Photograph(Ref<Object> model);

    void AcquireAtDealer();
    Ref<Ridu2017CarPrefab> ReplaceBody();
    void ReplaceDoor(const Ridu2017CarPrefab& body);
    void MoveMarkers(const Ridu2017CarPrefab& body);
    void ReplaceTyres(const Ridu2017CarPrefab& body);
    void ReplaceCollisionBody(const Ridu2017CarPrefab& body);
    void PlaceRebuiltCar(bool isLocked);

    void LoadForShowroom(const CarShopPrefab& car, bool isNext);
    void PresentShownCar();
    void Browse(int step);
    void SetCityViewsActive(bool active);
    void SetFlaresEnabled(bool enabled);
    void TurnShownCar(float yaw, const std::string& turnName);

    Sequence loading;
};

/// A developer's control that makes the dealers' cars unbought again.
class Ridu2017CoveredCarsManager : public Component {
public:
    std::vector<std::string> carsName;

    /// Also quits the game.
    void ResetCars();
};

}  // namespace kerb
