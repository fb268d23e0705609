// The first design of the opening, laid out round the car in the home yard for the developer panel.
#include "content/scenes/career/opening/prototype_yard.h"

#include "content/models/people/driver_atlas.h"
#include "content/models/people/people.h"
#include "opening/avatar.h"
#include "opening/prototype/prototype_scene.h"
#include "shared/start_animation.h"

namespace kerb {
namespace {

/// In the car's frame: the passenger's way round it, from the rear right door to the front and back again.
constexpr Vec3 kRing[] = {{1.9f, 0, 2.9f}, {-1.9f, 0, 2.9f}, {-1.9f, 0, -2.9f}, {1.9f, 0, -2.9f}};
constexpr Vec3 kDoorFrontLeft{-1.6f, 0, 0.4f};
constexpr Vec3 kDoorFrontRight{1.6f, 0, 0.4f};
constexpr Vec3 kDoorBackLeft{-1.6f, 0, -0.9f};
constexpr Vec3 kDoorBackRight{1.6f, 0, -0.9f};
constexpr Vec3 kPassengerPlace{5, 0, -4};
/// Where the driver waits to be chosen, by the tail on the driver's side where the garage's camera sees them,
/// and where the two would wait by their doors.
constexpr Vec3 kDriverPlace{-3.2f, 0, -4.4f};
constexpr float kDriverHeading = -60;  ///< degrees about y from the car's heading: towards the camera
constexpr Vec3 kDriverWaitingPlace{-2.4f, 0, 0.4f};
constexpr Vec3 kPassengerWaitingPlace{2.4f, 0, -0.9f};

/// Shows the prototype's driver of the chosen gender, who wears the look that the switcher picks, and hides
/// the other. The gender may also be chosen elsewhere, by the dressing panels, without the switcher knowing.
class DriverStand : public Component {
public:
    Ref<TaxiStartSceneDrivers> drivers;
    Ref<Object> man, woman;

private:
    void OnFrame() override {
        const bool isMale = drivers->_playerCustomise->prefs->IsMale();
        if (man->IsActiveSelf() == isMale && woman->IsActiveSelf() != isMale) return;
        drivers->UpdateOffset();
        man->SetActive(isMale);
        woman->SetActive(!isMale);
    }
};

Ref<TaxiCarPathfinding> AddWaypoints(Ref<Object> car, Ref<Object> yard) {
    const Ref<Object> holder = yard->AddChild("Waypoints");
    const auto paths = holder->Add<TaxiCarPathfinding>();
    const auto anchor = [&](const char* name, Vec3 place) {
        return holder->AddChild(name, car->ToWorld(place), car->Euler());
    };
    paths->_startPoint = anchor("Start", kPassengerPlace);
    paths->_doorFrontLeft = anchor("Door FL", kDoorFrontLeft);
    paths->_doorFrontRight = anchor("Door FR", kDoorFrontRight);
    paths->_doorBackLeft = anchor("Door BL", kDoorBackLeft);
    paths->_doorBackRight = anchor("Door BR", kDoorBackRight);
    paths->_sitFrontLeft = anchor("Seat FL", kDoorFrontLeft * 0.3f);
    paths->_sitFrontRight = anchor("Seat FR", kDoorFrontRight * 0.3f);
    paths->_sitBackLeft = anchor("Seat BL", kDoorBackLeft * 0.3f);
    paths->_sitBackRight = anchor("Seat BR", kDoorBackRight * 0.3f);
    for (const Vec3 place : kRing) paths->_points.push_back(anchor("Point", place));
    paths->_points.push_back(anchor("Door Point", kDoorBackRight));  // moved to the door in use

    const size_t count = paths->_points.size();
    for (size_t i = 0; i < count; ++i) {
        const auto point = paths->_points[i]->Add<TaxiCarPathfindingPoint>();
        point->_id = static_cast<int>(i);
        point->_isDoor = i == count - 1;
        point->_nextPoint = paths->_points[(i + 1) % count];
        point->_previousPoint = paths->_points[(i + count - 1) % count];
    }
    paths->_route = paths->_points;
    return paths;
}

/// A man and a woman at the driver's place who share the switcher's atlas, of whom one shows at a time.
Ref<Object> AddDriver(Ref<TaxiStartScene> scene, Ref<Object> yard) {
    const Ref<Object> car = scene->_car;
    const Vec3 facing = car->Euler() + Vec3(0, kDriverHeading, 0);
    scene->_driverStartPosition = yard->AddChild("Driver Start", car->ToWorld(kDriverPlace), facing);
    scene->_driverWaitingPosition = yard->AddChild("Driver Waiting", car->ToWorld(kDriverWaitingPlace));
    scene->_playerWaitingPosition = yard->AddChild("Passenger Waiting", car->ToWorld(kPassengerWaitingPlace));

    const Ref<Object> driver = yard->AddChild("Driver", scene->_driverStartPosition->Position(), facing);
    const auto stand = driver->Add<DriverStand>();
    stand->drivers = scene->_drivers;
    stand->man = driver->AddChild("Man");
    stand->woman = driver->AddChild("Woman");
    BuildAtlasDriver(stand->man, Sex::Man, scene->_drivers->_material);
    BuildAtlasDriver(stand->woman, Sex::Woman, scene->_drivers->_material);
    return driver;
}

}  // namespace

Ref<TaxiStartScene> AddOpeningPrototype(Ref<Object> car, Ref<Object> parent) {
    const Ref<Object> yard = parent->AddChild("Opening Prototype");
    const auto settings = yard->Add<TaxiClientSettings>();
    const auto scene = yard->Add<TaxiStartScene>();
    scene->_car = car;
    scene->_pathfinding = AddWaypoints(car, yard);
    scene->_playerCustomise = FindFirst<PlayerCustomise>(Inactive::Include);
    scene->_player = yard->AddChild("Passenger", car->ToWorld(kPassengerPlace));
    BuildClientBody(scene->_player, 0);
    scene->_player->Add<StartAnimation>();

    scene->_drivers = yard->Add<TaxiStartSceneDrivers>();
    scene->_drivers->_material = DriverAtlasMaterial();
    scene->_drivers->_playerCustomise = scene->_playerCustomise;
    scene->_driver = AddDriver(scene, yard);
    return scene;
}

}  // namespace kerb
