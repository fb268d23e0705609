// How each catalogue car drives, on a proving ground far from the city.
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/state/game_core.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/car.h"
#include "career/vehicle/car_clocks.h"
#include "career/vehicle/car_damage.h"
#include "career/vehicle/car_lights.h"
#include "career/vehicle/cockpit.h"
#include "career/vehicle/drift_camera.h"
#include "career/vehicle/hands.h"
#include "content/scenes/city/street_plan.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "shared/layers.h"
#include "support/shift.h"

namespace kerb {
namespace {

using Consumables = Ridu2017CarSettings;

// The ground reaches from -600 to 600 along z, so a car starting here has 1100 ahead of it and 100
// behind.
constexpr Vec3 kStart{3000, 0, -500};

// The size is the full extent, so a block centred at -1 with a height of 2 has its top at 0, where
// the car starts. Blocks stay for the rest of the test; nothing here takes them away.
void AddBlock(Vec3 center, Vec3 size, int layer) {
    const Ref<Object> block = NewObject("Block", center);
    block->SetLayer(layer);
    block->Add<Collider>(Collider::Box{.size = size});
}

template <class T>
Ref<T> TheOnly(std::string_view className) {
    // Takes the first object of that name. With none, at() throws and the test fails here instead
    // of on an empty reference later.
    return ObjectsCalled(className).at(0)->Get<T>();
}

struct ProvingGround : testing::Test {
    // Picks a car by turning the garage pages that many times, then lays the ground and moves the
    // car onto it. Whatever uses `car` needs this call first.
    void TakeCar(int index) {
        GoToGarage(player);
        for (int page = 0; page < index; ++page) {
            player.TapWhenReady("Next");
            player.Run(1);
        }
        StartEngine(player);
        car = PlayerVehicle();
        AddBlock({kStart.x, -1, 0}, {1200, 2, 1200}, kLayerGround);
        BackToStart();
    }

    void BackToStart() {
        // Keys a trial left held are let go first, or the car would drive off again as soon as it
        // was placed.
        for (const char* key : {"Up", "Down", "Right", "Left Shift"}) player.SetKey(key, false);
        player.Run(1);
        player.Place(kStart, 0);
        // Gives the car time to come to rest on its wheels before a trial measures anything.
        player.Run(1.5f);
    }

    /// A wall across the way, with its face so far from the car's middle; behind it if negative.
    void AddWall(float distance) {
        // The wall is half a unit thick, so its middle goes a quarter further out to leave the
        // face at the distance asked for: 150 gives 150.25, and -20 gives -20.25.
        AddBlock(kStart + Vec3{0, 5, distance + std::copysign(0.25f, distance)}, {80, 10, 0.5f},
                 kLayerBuilding);
    }

    static float Shown() { return Ridu2017Car::speed; }
    // The car starts at heading 0, so z is the way ahead, x the drift to the side and y the height
    // above the ground.
    Vec3 Travelled() const { return car->Position() - kStart; }

    Player player;
    Ref<Object> car;
};

// Runs the trials below with the car whose garage page is the parameter. Each trial expects the
// car at rest at the start and may leave keys held, since the caller cleans up between them.
struct EveryCar : ProvingGround, testing::WithParamInterface<int> {
    void SetUp() override { TakeCar(GetParam()); }

    void ReachesItsThreeSpeedsInAStraightLine() {
        player.SetKey("Up", true);
        EXPECT_TRUE(player.RunUntil([] { return Shown() > 50; }, 2));
        player.Run(5);
        EXPECT_NEAR(Shown(), 100, 1);
        // The first tap brings the limit down to 60 with the throttle still held. The second lifts
        // it again, without which the boost could not reach 150.
        player.Tap("Limiter");
        player.Run(4);
        EXPECT_NEAR(Shown(), 60, 1);
        player.Tap("Limiter");
        player.Hold("Left Shift", 4);
        EXPECT_NEAR(Shown(), 150, 3);
        // Measured after all three speeds, so it bounds the drift of the whole run.
        EXPECT_NEAR(Travelled().x, 0, 1.5f);
    }

    void BrakesAndReverses() {
        player.Hold("Up", 4);
        const float brakingFrom = Travelled().z;
        player.SetKey("Down", true);
        EXPECT_TRUE(player.RunUntil([] { return Shown() < 3; }, 3));
        const float stoppedAt = Travelled().z;
        EXPECT_LT(stoppedAt - brakingFrom, 35);
        // The key stays down after the stop, and the same key now reverses. Gear 0 is the one the
        // car must show while it backs away.
        player.Run(3);
        EXPECT_EQ(Ridu2017Car::gear, 0);
        EXPECT_LT(Travelled().z, stoppedAt - 15);
    }

    void TakesAStreetCornerAtForty() {
        // Holds the speed with an on-off throttle, so it must be called at each poll; left alone,
        // the key would stay as last set.
        const auto holdForty = [this] { player.SetKey("Up", Shown() < 40); };
        // The comma runs the throttle at each poll and hands on just the distance as the answer.
        ASSERT_TRUE(player.RunUntil([&] { return holdForty(), Travelled().z > 40; }, 10));
        const Vec3 entry = car->Position();
        float leastUpright = 1;
        float leastAligned = 1;
        player.SetKey("Right", true);
        const auto hasTurned = [&] {
            holdForty();
            leastUpright = std::min(leastUpright, car->Up().y);
            // The cosine of the angle between where the car points and where it moves. The limit
            // of 0.94 allows a slide of about 20 degrees; the 0.99 for uprightness allows a lean
            // of about 8.
            leastAligned =
                std::min(leastAligned, Dot(car->Forward(), Normalized(car->Get<Rigidbody>()->velocity)));
            // A negative z means that the car has turned through more than 90 degrees.
            return car->Forward().z < 0;
        };
        EXPECT_TRUE(player.RunUntil(hasTurned, 3));
        EXPECT_GT(Shown(), 34);
        EXPECT_LT(car->Position().z - entry.z, 18);
        EXPECT_GT(leastUpright, 0.99f);
        EXPECT_GT(leastAligned, 0.94f);
    }

    void MountsAKerb() {
        constexpr float kKerb = StreetPlan::kKerbHeight;
        // Centred at ground level and twice the kerb's height, the block sticks out by exactly one
        // kerb. It begins 5 ahead of the start and ends at 45.
        AddBlock(kStart + Vec3{0, 0, 25}, {20, 2 * kKerb, 40}, kLayerGround);
        player.Hold("Up", 1);
        // Brakes on top of the block, so that the height is read with the car standing on it.
        player.Hold("Space", 2);
        EXPECT_GT(Travelled().z, 8);
        EXPECT_NEAR(Travelled().y, kKerb, 0.05f);
        // Climbing a kerb must not be taken for a crash.
        EXPECT_EQ(Consumables::GetCondition(), 100);
    }

    void StopsAtAWallOnFullNitro() {
        AddWall(200);
        player.SetKey("Left Shift", true);
        ASSERT_TRUE(player.RunUntil([this] { return Travelled().z > 190; }, 10));
        EXPECT_GT(Shown(), 140);
        // Written as the opposite of good behaviour, so a position that is not a number also
        // counts as bad: comparisons with it are false.
        const auto misbehaves = [this] { return !(Travelled().z < 199 && Travelled().y < 1.5f); };
        // Expected to run the full four seconds, which covers the impact and what follows: no
        // passing through the wall, no climbing it.
        EXPECT_FALSE(player.RunUntil(misbehaves, 4)) << ToText(Travelled());
        EXPECT_GT(car->Up().y, 0.95f);
    }
};

TEST_P(EveryCar, PassesItsRoadTest) {
    // The order matters, since blocks stay once added. The first three trials need an empty plain;
    // the kerb comes next, and the wall, which closes the way at 200, must be last.
    for (const auto trial :
         {&EveryCar::ReachesItsThreeSpeedsInAStraightLine, &EveryCar::BrakesAndReverses,
          &EveryCar::TakesAStreetCornerAtForty, &EveryCar::MountsAKerb, &EveryCar::StopsAtAWallOnFullNitro}) {
        (this->*trial)();
        BackToStart();
    }
}

// The upper end is left out, so the cars are 0 to 5.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryCar, testing::Range(0, 6));

TEST_F(ProvingGround, TheKeysDoNotDriveTheCarOutOfTheGarage) {
    GoToGarage(player);
    const Vec3 parked = PlayerVehicle()->Position();
    player.Hold("Up", 1);
    player.Hold("Left Shift", 1);
    EXPECT_TRUE(IsNear(PlayerVehicle()->Position(), parked, 0.05f));
}

TEST_F(ProvingGround, TheChaseCameraTrailsSmoothlyAndSwingsRoundInReverse) {
    TakeCar(0);
    const Ref<Object> camera = Ridu2017CameraMenager::INSTANCE->cameraOutside;
    player.SetKey("Up", true);
    // Long enough to reach a steady speed, at which the offset between camera and car should
    // hardly change from frame to frame.
    player.Run(6);
    // Frames and steps do not keep time, and that must not show as the car jittering in the picture.
    const auto drawnOffset = [&] { return camera->DrawPosition() - car->DrawPosition(); };
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = drawnOffset();
        PlayFrames();
        ASSERT_TRUE(IsNear(drawnOffset(), before, 0.05f));
    }
    // In the car's own space negative z is behind, so the camera trails by more than 8.
    EXPECT_LT(car->ToLocal(camera->Position()).z, -8);

    player.SetKey("Up", false);
    player.SetKey("Down", true);
    // Runs all seven seconds, in which the car brakes and then reverses. A camera passing over the
    // roof would at some moment look down at more than about 45 degrees.
    EXPECT_FALSE(player.RunUntil([&] { return camera->Forward().y < -0.7f; }, 7))
        << "round, not over the roof";
    EXPECT_GT(car->ToLocal(camera->Position()).z, 8);
}

TEST_F(ProvingGround, TheHandsTurnTheWheelWithTheSteering) {
    TakeCar(0);
    player.Tap("Camera");
    ASSERT_TRUE(Ridu2017CameraMenager::CameraInside());
    const Ref<hands> driver = TheOnly<hands>("hands");
    player.Run(0.1f);
    const Vec3 grip = driver->rightIkTarget->LocalPosition();
    player.Hold("Right", 2.5f);
    // An exact match is fair because the wheel has reached its stop by now. After three seconds
    // without a key it must be back at exactly zero.
    EXPECT_EQ(driver->steerangle, 340);
    EXPECT_FALSE(IsNear(driver->rightIkTarget->LocalPosition(), grip, 0.1f));
    player.Run(3);
    EXPECT_EQ(driver->steerangle, 0);
    EXPECT_TRUE(IsNear(driver->rightIkTarget->LocalPosition(), grip));
}

/// Whether `camera` draws `thing` on the screen now.
bool Shows(const Camera& camera, const Object& thing) {
    // A camera with a target draws into that instead of onto the screen, and one whose mask lacks
    // the thing's layer leaves it out.
    if (!camera.IsRunning() || camera.target || !(camera.layers & MaskOf(thing.Layer()))) return false;
    // Tests just the thing's position, not its outline. A z above 0 means in front of the camera;
    // 0 to 1 spans the picture both ways.
    const Vec3 at = camera.WorldToViewport(thing.Position());
    return at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

/// The sets of dials whose speedometer some camera draws on the screen now.
std::vector<Ref<Ridu2017CarClocks>> DialsOnScreen() {
    std::vector<Ref<Ridu2017CarClocks>> found;
    for (const Ref<Object>& holder : ObjectsCalled("Ridu2017CarClocks")) {
        const Ref<Ridu2017CarClocks> dials = holder->Get<Ridu2017CarClocks>();
        const auto showsHand = [&](const Ref<Object>& camera) {
            return Shows(*camera->Get<Camera>(), *dials->speedHand);
        };
        // A hidden hand does not count even where a camera looks at its place.
        if (dials->speedHand->IsActive() && std::ranges::any_of(ObjectsCalled("Camera"), showsHand))
            found.push_back(dials);
    }
    return found;
}

TEST_F(ProvingGround, EachViewShowsOneSetOfDialsAndItsLampBlinks) {
    TakeCar(0);
    // Low enough for the fuel lamp to blink, which the loop needs.
    Consumables::SetFuelPercent(0.3f);
    for (const bool inside : {false, true}) {
        // The view starts outside and a single tap goes in, so the outside round must come first.
        if (inside) player.Tap("Camera");
        player.Run(0.5f);
        ASSERT_EQ(Ridu2017CameraMenager::CameraInside(), inside);
        const std::vector<Ref<Ridu2017CarClocks>> dials = DialsOnScreen();
        ASSERT_EQ(dials.size(), 1) << "two sets would cover each other";
        if (inside) {
            EXPECT_TRUE(Shows(*Ridu2017GameCoreObjects::activeCamera, *dials[0]->speedHand))
                << "in the cockpit the car's own dials show, behind the wheel";
        }
        const Ref<Object> lamp = dials[0]->fuelLedIndicator;
        // The lamp blinks, so the test waits for a lit moment and checks the picture at once,
        // before it goes out.
        EXPECT_TRUE(player.RunUntil([&] { return lamp->IsActive(); }, 3));
        EXPECT_TRUE(std::ranges::any_of(ObjectsCalled("Camera"), [&](const Ref<Object>& camera) {
            return Shows(*camera->Get<Camera>(), *lamp);
        }));
    }
}

// Goes out, in and out again with the screen's dials switched off, then on. The choice must
// outlive the visit to the cockpit, where the switch has no say.
TEST_F(ProvingGround, TheDialsSwitchRestsInTheCockpitAndKeepsTheScreensDialsAsTheyWere) {
    TakeCar(0);
    player.Tap("Dials");
    player.Run(0.5f);
    ASSERT_TRUE(DialsOnScreen().empty());

    player.Tap("Camera");
    player.Run(0.5f);
    EXPECT_EQ(DialsOnScreen().size(), 1) << "the car's own dials show whatever the switch says";
    EXPECT_FALSE(player.CanTap("Dials")) << "a press there would change nothing that can be seen";

    player.Tap("Camera");
    player.Run(0.5f);
    EXPECT_TRUE(DialsOnScreen().empty()) << "the screen's dials stay as the player left them";
    player.Tap("Dials");
    player.Run(0.5f);
    EXPECT_EQ(DialsOnScreen().size(), 1);
}

TEST_F(ProvingGround, CrashesAfterTheFirstCostConditionShakeTheCameraAndBreakLamps) {
    TakeCar(0);
    AddWall(150);
    // Close behind the start, for the crash in reverse. The wall in front leaves 150 to gather
    // speed.
    AddWall(-20);
    const Ref<ObjectShake> shake = TheOnly<ObjectShake>("ObjectShake");
    // Drives with one key until the camera shakes, then puts the car back. False means that no
    // shake came within seven seconds.
    const auto crash = [&](const char* key) {
        player.SetKey(key, true);
        const bool hasShaken = player.RunUntil([&] { return shake->isActive; }, 7);
        BackToStart();
        return hasShaken;
    };
    const Ref<Ridu2017CarCollider> body = car->GetInChildren<Ridu2017CarCollider>();
    player.SetKey("Up", true);
    // The first hit just clears the flag and costs nothing, so it has to be used up before the
    // crashes that count.
    ASSERT_TRUE(player.RunUntil([&] { return !body->isFirst; }, 7));
    EXPECT_EQ(Consumables::GetCondition(), 100);
    // Moved off at once, because BackToStart lets a second pass before it places the car, and that
    // second would be spent against the wall.
    player.Place(kStart, 0);
    BackToStart();

    EXPECT_TRUE(crash("Up"));
    EXPECT_LE(Consumables::GetCondition(), 95);
    const Ref<Ridu2017CarLights> lights = car->Get<Ridu2017CarLights>();
    // The crash in front must leave the rear lamp whole; the one in reverse then breaks it. Damage
    // follows the side that was hit.
    EXPECT_FALSE(lights->LampOf(CarLightType::TailLightBrakeL).isBroken);
    EXPECT_TRUE(crash("Down"));
    EXPECT_TRUE(lights->LampOf(CarLightType::TailLightBrakeL).isBroken);
}

TEST_F(ProvingGround, TheRedFlashEndsInTheCockpitViewToo) {
    TakeCar(0);
    const Ref<ObjectShake> shake = TheOnly<ObjectShake>("ObjectShake");
    player.Tap("Camera");
    shake->Shake(20);
    // Half a second is enough for the flash to end, and the cockpit view must not keep it alive.
    player.Run(0.5f);
    EXPECT_FALSE(shake->redEffect->IsActive());
}

TEST_F(ProvingGround, AWornCarSmokesAndItsLampsBlinkUntilItIsMended) {
    TakeCar(0);
    const float fuel = Consumables::GetFuel();
    player.Run(10);
    // Standing with the engine on costs 0.4 units a second: 4 in ten seconds.
    EXPECT_NEAR(Consumables::GetFuel(), fuel - 4, 0.05f);

    const Ref<Ridu2017CarClocks> dials = TheOnly<Ridu2017CarClocks>("Ridu2017CarClocks");
    // One lit and one dark moment, each within three seconds, make a blink. A lamp that stays on
    // fails as surely as one that stays off.
    const auto blinks = [&](Ref<Object> lamp) {
        return player.RunUntil([&] { return lamp->IsActive(); }, 3) &&
               player.RunUntil([&] { return !lamp->IsActive(); }, 3);
    };
    const Ref<ParticleEmitter> smoke = car->Get<Ridu2017CarDestroyManager>()->smokeEmiter;
    // The baseline for a sound car: no blink through three seconds and no smoke. Without it, the
    // checks below could pass for a car that smokes and blinks at all times.
    EXPECT_FALSE(blinks(dials->fuelLedIndicator) || smoke->IsEmitting());

    Consumables::SetCondition(30);
    Consumables::SetFuelPercent(0.3f);
    EXPECT_TRUE(blinks(dials->fuelLedIndicator));
    EXPECT_TRUE(blinks(dials->conditionIndicator));
    EXPECT_TRUE(smoke->IsEmitting());

    Consumables::SetCondition(100);
    // Mending must stop the smoke almost at once, with no wait for a slow check.
    player.Run(0.1f);
    EXPECT_FALSE(smoke->IsEmitting());
}

TEST(Restart, BringsBackWalletFuelAndConditionAsTheyWereAtQuitting) {
    InAnEarlierLaunch([] {
        Player player({.dataDir = ScratchFolder()});
        StartShift(player);
        // A debt, so that a negative wallet is shown to survive as well.
        Ridu2017DataStore::WALLET = -42;
        Consumables::SetFuelPercent(0.5f);
        // The launch ends straight after this, with no time played, so the values must be kept
        // without help from later frames.
        Consumables::SetCondition(61);
    });
    Player player({.dataDir = ScratchFolder()});
    GoToGarage(player);
    const GameState state = ReadState();
    EXPECT_EQ(state.wallet, -42);
    // Half a tank was set as a share and is read back in units: the tank holds 80.
    EXPECT_EQ(state.fuel, 40);
    EXPECT_EQ(state.condition, 61);
}

}  // namespace
}  // namespace kerb
