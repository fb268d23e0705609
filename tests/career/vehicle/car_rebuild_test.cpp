/*
 * Checks that the player's car can be swapped for another model without leftovers, lost state or
 * broken links. Models are loaded by name through the car manager, which rebuilds the body on the
 * player's vehicle. The tests compare the vehicle before and after, load models that are unknown
 * or lack parts, and change cars at a dealer as a player would. Names come from the catalogue by
 * id, so they hold for whichever edition runs.
 */
#include "career/jobs/car_covered.h"
#include "career/state/car_settings.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/car_damage.h"
#include "career/vehicle/car_lights.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/car_prefab.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/resources.h"
#include "platform/store/store.h"
#include "support/shift.h"

namespace kerb {
namespace {

using Catalogue = Ridu2017CarManager;

std::string CarName(int id) { return Catalogue::GetCarDataById(id).name; }

// Runs a tenth of a second so that the load can finish before the caller looks at the car. To have
// one request overtake another, call LoadHomeCar directly instead.
void Load(Player& player, const std::string& name, bool isLocked = false) {
    Catalogue::INSTANCE->LoadHomeCar(name, isLocked);
    player.Run(0.1f);
}

// Counts the object, its components and, in turn, those of its children, so one object or
// component left behind changes the total.
size_t CountParts(const Object& whole) {
    size_t parts = 1 + whole.Components().size();
    for (const auto& child : whole.Children()) parts += CountParts(*child);
    return parts;
}

TEST(CarRebuild, LeavesNothingOfEarlierCarsButTheirBrokenLamps) {
    Player player({.edition = "taxi-1"});
    GoToGarage(player);
    const Catalogue& catalogue = *Catalogue::INSTANCE;
    // Includes inactive parts, since a dark material left on a hidden one would show up later.
    const auto darkParts = [&] {
        return std::ranges::count_if(
            PlayerVehicle()->GetAllInChildren<MeshRenderer>(Inactive::Include), [&](const auto& part) {
                return std::ranges::count(part->materials, catalogue.darkMaterial) > 0;
            });
    };
    // Taken before the lamp is broken, so neither the break nor the rebuilds may add a part.
    const size_t parts = CountParts(*PlayerVehicle());
    catalogue.carLights->BrokeLight(CarLightType::TailLightBrakeL);

    for (int id = 1; id < Catalogue::GetCarsCount(); ++id) {
        // Loaded as locked, which paints the car dark; loading the first car unlocked afterwards
        // must leave no dark part.
        Load(player, CarName(id), true);
        EXPECT_GT(darkParts(), 4);
    }
    Load(player, CarName(0));
    EXPECT_EQ(darkParts(), 0);
    EXPECT_EQ(CountParts(*PlayerVehicle()), parts);
    EXPECT_EQ(ObjectsCalled("PlayerCarCollider").size(), 1u);
    EXPECT_EQ(FindAll<Ridu2017CarCollider>().size(), 1u);
    // The broken lamp is remembered outside the model, so it must still be broken on the new body,
    // and its twin still whole.
    EXPECT_TRUE(catalogue.carLights->LampOf(CarLightType::TailLightBrakeL).crash->IsActive());
    EXPECT_FALSE(catalogue.carLights->LampOf(CarLightType::TailLightBrakeR).crash->IsActive());
}

TEST(CarRebuild, OnlyTheLatestLoadOfAModelThatExistsChangesTheCar) {
    Player player;
    GoToGarage(player);
    const Ref<Object> body = Catalogue::INSTANCE->playerCarBodyMesh;
    const LogRecorder log;

    // No frame runs between these requests. The last one replaces the others, and since its model
    // does not exist the body stays the same and a single error is logged.
    Catalogue::INSTANCE->ChangeCar(false);
    Catalogue::INSTANCE->LoadHomeCar(CarName(1), false);
    Load(player, "Hovercraft");
    EXPECT_EQ(log.Count("Prefab not found"), 1);
    EXPECT_EQ(Catalogue::INSTANCE->playerCarBodyMesh, body);
}

TEST(CarRebuild, AModelWithoutItsOptionalPartsStillCarriesAClient) {
    Player player;
    GoToGarage(player);
    const auto model = Resources::LoadModel("Car_" + CarName(0))->GetInChildren<Ridu2017CarPrefab>();
    // Copies the first car and strips it of a door, a pipe, lamps and the client's path, so the
    // rest is still a working car.
    Resources::RegisterModel("Car_Bare", [&](Ref<Object> root) {
        const auto bare = Copy(model->object, root)->Get<Ridu2017CarPrefab>();
        bare->door.body = bare->exhaustPipe2 = nullptr;
        bare->lights->lights = {};
        bare->lights->trunkLights = {};
        bare->clientPath->SetActive(false);
    });
    Load(player, "Bare");
    StartEngine(player);
    // Proves that the bare model is in use; otherwise the ride below would show nothing.
    ASSERT_FALSE(Catalogue::INSTANCE->playerCarBodyDoor);
    PickUpClient(player);
    Ridu2017CarSettings::SetFuelPercent(1);
    DeliverClient(player);
}

TEST(CarRebuild, AnUnknownStoredCarMeansTheFirst) {
    // Both players must use the same folder, or the second would not find the unknown name.
    InAnEarlierLaunch([] {
        Player player({.dataDir = ScratchFolder()});
        player.Run(1);
        Store::SetText(kPlayerCarKey, "Hovercraft");
    });
    Player player({.dataDir = ScratchFolder()});
    GoToGarage(player);
    // The store is corrected as well, not just the car in use.
    EXPECT_EQ(Store::GetText(kPlayerCarKey), CarName(0));
    EXPECT_EQ(Catalogue::INSTANCE->carName, CarName(0));
}

TEST(CarRebuild, WorksAtADealerWhileTheBodyIsHiddenByTheCockpitView) {
    Player player;
    StartShift(player);
    player.Tap("Camera");
    const Ref<Ridu2017CarCovered> dealer = FindFirst<Ridu2017CarCovered>();
    player.Place(dealer->object->Position(), dealer->object->Euler().y);
    player.TapWhenReady("Next");
    player.TapWhenReady("Select");
    player.Run(2);
    EXPECT_EQ(Store::GetText(kPlayerCarKey), CarName(1));
    EXPECT_TRUE(IsNear(PlayerVehicle()->Position(), dealer->carTransform->Position(), 1));
    EXPECT_TRUE(Ridu2017CameraMenager::CameraInside());

    player.TapWhenReady("Camera");
    player.SetKey("Space", true);
    player.Run(0.2f);
    // Lamps and lens flare belong to the new body, so they must have been linked again to the
    // brake and to the outside camera.
    EXPECT_TRUE(Catalogue::INSTANCE->carLights->LampOf(CarLightType::TailLightBrakeR).on->IsActive());
    EXPECT_TRUE(IsNear(PlayerVehicle()->GetInChildren<Ridu2017CarLensFlare>()->object->Forward(),
                       Ridu2017CameraMenager::INSTANCE->cameraOutside->Forward(), 0.05f));
}

}  // namespace
}  // namespace kerb
