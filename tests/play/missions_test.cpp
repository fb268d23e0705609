// The sixteen levels, won and lost with the player's controls.
#include <set>

#include "levelgame/car/level_car.h"
#include "levelgame/controls/steer_wheel.h"
#include "levelgame/missions/conveyor.h"
#include "levelgame/missions/fire.h"
#include "levelgame/route/compass.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/game_settings.h"
#include "levelgame/state/level_core.h"
#include "levelgame/state/user_settings.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "playtest/commands.h"
#include "playtest/level_player.h"
#include "shared/layers.h"
#include "support/level_run.h"

namespace kerb {
namespace {

// Indices from nought, as OpenLevel and GetLevelStar take them. The menu's buttons show one more:
// kTaxi is Level 3 there.
enum Level { kPlain = 0, kTaxi = 2, kAmbulance = 5, kFreight = 7, kHarvest = 8, kCannon = 9 };

// The game starts with the fixture, but car is empty until Open has been called. Open fetches it
// again each time, so a test that opens several levels does not hold on to the car of the one
// before.
struct Levels : testing::Test {
    void Open(int level) {
        OpenLevel(player, level);
        car = PlayerVehicle();
    }
    // Static, so that it can be handed to RunUntil as a condition without a lambda.
    static bool HasFailed() { return LevelCore::INSTANCE->levelFailed; }
    // A length without a sign: a car rolling backwards has a positive speed too.
    float Speed() const { return Length(car->Get<Rigidbody>()->velocity); }
    // The second tap on the same button resumes. The frames played at the end let the level take
    // that up before the caller looks at it.
    void PauseAndResume() {
        player.Tap("Pause");
        player.Run(1);
        player.Tap("Pause");
        PlayFrames();
    }

    Player player{{.edition = "levels"}};
    Ref<Object> car;
};

/// Drives with two thumbs, on the arrows and the accelerator. It starts a left turn early, as one must.
class ArrowDriver {
public:
    // Build it after the level has been opened: the car and the pedal's place are looked up once,
    // here, and kept.
    explicit ArrowDriver(Player& player) : pedal(player.WhereIs("Accelerate")) {}

    // To be called again and again while the car drives. Each call picks the lane to follow, aims
    // at a point ahead on it and sets both thumbs. With no goal left it returns early and leaves
    // the thumbs as they were.
    void Steer() {
        const Ref<Object> next = car->GetInChildren<Compass>()->Goal();
        if (!next) return;
        if (!lane) lane = next;
        // The product is near 0 when the next lane runs straight on, 1 for a right-angled right
        // turn and -1 for a left one. Below -0.5 the road bends left by more than 30 degrees.
        const bool isLeft = Dot(next->Forward(), lane->Right()) < -0.5f;
        // The local x is how far the car still is to the side of the next lane's line. Before a
        // left turn the lane changes at less than 27, otherwise at less than 11: at 20 to the
        // side, a left turn has begun and a right turn has not. Straight on, x is near 0 and the
        // next lane is taken at once.
        if (std::abs(next->ToLocal(car->Position()).x) < (isLeft ? 27 : 11)) lane = next;

        // The aim lies on the lane's middle line, 9 ahead of the point level with the car, so
        // being off the line turns into a steering angle. A car at local x 3 and z 20 aims at x 0
        // and z 29; if it heads along the lane, that is about 18 degrees to the left.
        const Vec3 aim = lane->ToWorld(kForward * (lane->ToLocal(car->Position()).z + 9));
        const float turn = DeltaAngle(car->Euler().y, YawOf(aim - car->Position()));
        const Rect arrows = HUD_SteerWheel::INSTANCE->ArrowArea();
        // A quarter of the width from the centre is the middle of the left or the right half;
        // copysign picks the half by the sign of the turn.
        const Vec2 arrow = arrows.Center() + Vec2{std::copysign(arrows.width / 4, turn), 0};
        // Within 3 degrees the thumb is lifted, which keeps the car from swinging from side to
        // side on a straight.
        Press(kLeftThumb, std::abs(turn) > 3, arrow);
        // Above a speed of 11 the accelerator is let go and the car rolls until it is slower
        // again; this driver never brakes.
        Press(kRightThumb, Length(car->Get<Rigidbody>()->velocity) < 11, pedal);
    }

private:
    // The values index isDown, and one is added to make the finger numbers 1 and 2, so the thumbs
    // don't disturb each other.
    enum Thumb { kLeftThumb, kRightThumb };

    // Turns a wish into the right touch event by comparing it with the thumb's last state: newly
    // wanted is a touch down, still wanted a move, no longer wanted a touch up, and a thumb that
    // stays up sends nothing. A thumb can thus slide from one arrow to the other without being
    // lifted.
    void Press(Thumb thumb, bool isWanted, Vec2 place) {
        const bool wasDown = std::exchange(isDown[thumb], isWanted);
        if (isWanted)
            wasDown ? InputFeed::TouchMove(thumb + 1, place) : InputFeed::TouchDown(thumb + 1, place);
        if (wasDown && !isWanted) InputFeed::TouchUp(thumb + 1, place);
    }

    Ref<Object> car = PlayerVehicle();
    Ref<Object> lane;  ///< the waypoint whose lane it keeps to
    Vec2 pedal;
    bool isDown[2]{};
};

// WithParamInterface rather than TestWithParam, because Levels already derives from testing::Test.
struct EveryLevel : Levels, testing::WithParamInterface<int> {};

TEST_P(EveryLevel, CanBeWonWithAStar) {
    Open(GetParam());
    // The message tells a level that was failed from one in which the player got nowhere.
    ASSERT_TRUE(WinLevel(player)) << (HasFailed() ? "failed at " : "stuck at ") << ToText(car->Position());
    EXPECT_GE(UserSettings::GetLevelStar(GetParam()), 1) << LevelClock::GetTime() << " s";
}

// Range leaves out its end, so the levels run from 0 to 15.
INSTANTIATE_TEST_SUITE_P(Sixteen, EveryLevel, testing::Range(0, 16));

TEST_F(Levels, TheClockWaitsForThePedalAndAPauseHoldsClockAndCar) {
    Open(kPlain);
    // A pause before the first touch of the pedal must not start the clock either.
    PauseAndResume();
    player.Run(1);
    EXPECT_EQ(LevelClock::GetTime(), 0);

    InputFeed::TouchDown(1, player.WhereIs("Accelerate"));
    player.Run(3);
    InputFeed::TouchUp(1, {0, 0});
    // Speed and place are taken just before the pause. If the car drove on through its one second
    // at more than 5, it would be further off than the 1 allowed below.
    const float speed = Speed();
    const Vec3 place = car->Position();
    EXPECT_GT(speed, 5);
    PauseAndResume();
    // Three seconds of driving; had the pause counted, the clock would be near 4.
    EXPECT_NEAR(LevelClock::GetTime(), 3, 0.1f);
    EXPECT_TRUE(IsNear(car->Position(), place, 1));
    EXPECT_NEAR(Speed(), speed, 0.3f);

    InputFeed::TouchDown(1, player.WhereIs("Brake"));
    EXPECT_TRUE(player.RunUntil([this] { return Speed() < 0.1f; }, 2.5f));
}

TEST_F(Levels, TheEngineIsSilentForAsLongAsThePauseLasts) {
    Open(kPlain);
    const Ref<AudioSource> engine = SoundClass::INSTANCE->sources[SoundAssets::kEngineIdle];
    // Each pass taps Pause once: the first pauses the level and silences the engine, the second
    // resumes it and the sound is back.
    for (const bool isRunning : {false, true}) {
        player.Tap("Pause");
        PlayFrames();
        EXPECT_EQ(engine->IsPlaying(), isRunning);
    }
}

TEST_F(Levels, WheelArrowsAndTiltEachSteer) {
    // Gathers speed straight ahead, then steers for a second with the accelerator released. The
    // result is the heading as a signed angle from 0, positive to the right: a yaw of 350 comes
    // back as -10. This relies on the level starting with the car at heading 0.
    const auto turnWith = [this](int steering, const std::function<void()>& steer) {
        // Set before Open, so that the level starts with this way of steering.
        GameSettings::STEERING_TYPE = steering;
        Open(kPlain);
        player.Hold("Up", 1.5f);
        steer();
        player.Run(1);
        // Lifts the finger, or the next level would be opened with it still down.
        InputFeed::ReleaseAll();
        return DeltaAngle(0, car->Euler().y);
    };
    const auto dragWheelClockwise = [] {
        InputFeed::TouchDown(1, {197, 380});
        // The wheel gets to see the grip before the finger moves.
        PlayFrames();
        InputFeed::TouchMove(1, {340, 600});
    };
    EXPECT_GT(turnWith(GameSettings::kSteerByWheel, dragWheelClockwise), 3);
    EXPECT_LT(turnWith(GameSettings::kSteerByButtons, [] { InputFeed::TouchDown(1, {80, 620}); }), -5);
    EXPECT_GT(turnWith(GameSettings::kSteerByButtons, [] { InputFeed::TouchDown(1, {260, 620}); }), 15);
    EXPECT_LT(turnWith(GameSettings::kSteerByTilt, [] { InputFeed::SetTilt({-0.7f, 0, 0}); }), -3);
}

TEST_F(Levels, TheFirstLevelCanBeWonByTheArrowsAlone) {
    GameSettings::STEERING_TYPE = GameSettings::kSteerByButtons;
    Open(kPlain);
    ArrowDriver driver(player);
    // The condition does the driving: RunUntil keeps asking it, and each time the thumbs are set
    // anew. It ends with either result screen, which is why failure is checked separately
    // afterwards.
    const auto driveToTheEnd = [&driver] {
        driver.Steer();
        return LevelCore::IsScreenDisplay();
    };
    ASSERT_TRUE(player.RunUntil(driveToTheEnd, 200)) << "stuck at " << ToText(car->Position());
    EXPECT_FALSE(HasFailed()) << ToText(car->Position());
    EXPECT_GE(UserSettings::GetLevelStar(kPlain), 1) << LevelClock::GetTime() << " s";
}

TEST_F(Levels, TheCamerasTakeTurnsAndTheRearViewComesBack) {
    Open(kPlain);
    // Above 0.8 the camera looks within about 37 degrees of the car's own direction; the rear view
    // is far outside that.
    const auto looksAhead = [this] { return Dot(Camera::Main()->object->Forward(), car->Forward()) > 0.8f; };
    for (const int expected : {1, 2, 3}) {
        player.Tap("Camera");
        EXPECT_EQ(UserSettings::GetCamType(), expected);
        EXPECT_TRUE(looksAhead());
    }
    player.Tap("Rear view");
    // While the rear view is on, a tap on Camera must neither turn the view forward nor move on
    // from camera 3, as the checks after the second Rear view show.
    player.Tap("Camera");
    EXPECT_FALSE(looksAhead());
    player.Tap("Rear view");
    EXPECT_EQ(UserSettings::GetCamType(), 3);
    EXPECT_TRUE(looksAhead());
}

TEST_F(Levels, ATaxiStopHoldsTheClockAndGivesTheCarBack) {
    Open(kTaxi);
    // The car is inactive for as long as the stop lasts, which is how the tests here recognise
    // one.
    ASSERT_TRUE(PlayLevelUntil(player, [this] { return !car->IsActive(); }));
    const float clock = LevelClock::GetTime();
    const Vec3 place = car->Position();
    EXPECT_FALSE(player.CanTap("Pause"));
    // Not back after 4.7 s, but back after 0.3 s more: the stop lasts just under five seconds. The
    // clock is compared before it ends and must run again after it.
    EXPECT_FALSE(player.RunUntil([this] { return car->IsActive(); }, 4.7f));
    EXPECT_EQ(LevelClock::GetTime(), clock);
    player.Run(0.3f);
    EXPECT_TRUE(PlayerHasControl());
    EXPECT_TRUE(IsNear(car->Position(), place, 0.1f));
    EXPECT_GT(LevelClock::GetTime(), clock);
}

// The window loses the focus during the stop, and the player comes back and resumes while the passenger is
// still getting in, or only once the car has been given back under the pause screen.
struct AStopUnderAPause : Levels, testing::WithParamInterface<float> {};

TEST_P(AStopUnderAPause, HoldsTheClockUntilTheStopHasEndedAndThePlayerHasResumed) {
    // One second of it is spent holding Up below, so the window is without focus for the rest.
    // With 2 the player resumes in the middle of the stop; with 7 the stop of about five seconds
    // has already ended.
    const float resumeAfter = GetParam();  // seconds into the stop
    Open(kTaxi);
    ASSERT_TRUE(PlayLevelUntil(player, [this] { return !car->IsActive(); }));
    const float clock = LevelClock::GetTime();
    RunCommand(player, "blur");
    player.Run(resumeAfter - 1);
    RunCommand(player, "focus");
    const Vec3 place = car->Position();
    // The focus is back but Resume has not been tapped, so the accelerator must move neither the
    // car nor the clock.
    player.Hold("Up", 1);
    EXPECT_EQ(LevelClock::GetTime(), clock);
    EXPECT_TRUE(IsNear(car->Position(), place, 0.05f)) << "the car drove under the pause screen";
    player.TapWhenReady("Resume");
    // Returns at once in the late case, and waits for the rest of the stop in the early one.
    ASSERT_TRUE(player.RunUntil([this] { return car->IsActive(); }, 5));
    EXPECT_EQ(LevelClock::GetTime(), clock);
    player.Run(1);
    EXPECT_GT(LevelClock::GetTime(), clock + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(ResumedEarlyOrLate, AStopUnderAPause, testing::Values(2.0f, 7.0f));

TEST_F(Levels, CargoPausesWithTheLevelAndFailsItWhenDropped) {
    Open(kFreight);
    const Ref<Conveyor> conveyor = Conveyor::INSTANCE;
    // All three pieces are loaded and the truck is moving fast, so the pause catches the load
    // under way.
    ASSERT_TRUE(PlayLevelUntil(player, [&] { return conveyor->detectCount == 3 && Speed() > 8; }));
    PauseAndResume();
    // Braking hard must not throw the load off; only tipping it here, away from the dump, may fail
    // the level.
    player.Hold("Down", 3);
    ASSERT_FALSE(HasFailed());
    player.Tap("Dump");
    EXPECT_TRUE(player.RunUntil(HasFailed, 5));
}

struct FreightLevel : Levels, testing::WithParamInterface<int> {
    // Getting the focus back does not resume the level; that takes the tap on Resume.
    void LoseFocusAndResume() {
        RunCommand(player, "blur");
        player.Run(1);
        RunCommand(player, "focus");
        player.TapWhenReady("Resume");
        PlayFrames();
    }
};

// A pause freezes the load, which parts it from what it lies on, and resuming makes those contacts anew. The
// level is paused every few tenths of a second, by the button and by the window's focus: with the load on the
// bed, while it is loaded in the bay, while it is tipped, and while a piece already lies in the dump.
TEST_P(FreightLevel, IsWonThroughAPauseAtEveryStage) {
    Open(GetParam());
    const Ref<DumpSpot> dump = FindFirst<DumpSpot>();
    const Ref<Car> truck = car->Get<Car>();
    // The order of the questions matters: the bed is still tipped when the first piece lies in the
    // dump, so the counter is asked first. The hay level has no conveyor and passes over the two
    // loading stages, even while the truck is out of the player's control.
    const auto stage = [&] {
        if (dump->counter > 0) return "in the dump";
        if (truck->topJointTarget == Car::kTipped) return "tipped";
        const Ref<Conveyor> conveyor = Conveyor::INSTANCE;
        if (conveyor && !PlayerHasControl()) return "in the bay";
        return conveyor && !conveyor->isActive ? "before loading" : "on the bed";
    };
    std::set<std::string> stages;
    int pauses = 0;
    {
        LevelPlayer person(player);
        // At most 36000 frames, ten minutes at sixty a second, so a stuck truck ends the loop and
        // fails the checks below.
        for (int frame = 1; frame < 60 * 600 && !LevelCore::IsScreenDisplay(); ++frame) {
            person.Act();
            PlayFrames();
            // Every 23rd frame is about 0.4 s of play. A level that is already paused is left
            // alone.
            if (frame % 23 != 0 || LevelCore::PAUSE) continue;
            stages.insert(stage());
            // Odd pauses go by the focus and even ones by the button, unless the button can't be
            // tapped just then, in which case the focus serves again.
            ++pauses % 2 == 0 && player.CanTap("Pause") ? PauseAndResume() : LoseFocusAndResume();
        }
    }
    EXPECT_TRUE(LevelCore::INSTANCE->levelEnd) << ToText(car->Position());
    EXPECT_FALSE(HasFailed()) << stage();
    EXPECT_EQ(dump->counter, DumpSpot::kPieces);
    std::set<std::string> everyStage{"on the bed", "tipped", "in the dump"};
    if (GetParam() == kFreight) everyStage.insert({"before loading", "in the bay"});
    // Equality works both ways: it fails when a stage was never paused in, and also when the hay
    // level reports a stage of loading.
    EXPECT_EQ(stages, everyStage);
}

INSTANTIATE_TEST_SUITE_P(TipperAndHay, FreightLevel, testing::Values(kFreight, kHarvest));

TEST_F(Levels, ATruckThatChargesIntoTheBayAskewIsStillLoaded) {
    Open(kFreight);
    // Sets the truck 1.5 to the side before it drives straight into the bay without any steering.
    car->Translate({1.5f, 0, 0});
    player.SetKey("Up", true);
    EXPECT_TRUE(player.RunUntil([] { return Conveyor::INSTANCE->detectCount == 3; }, 25));
    // Up is still held, so once the barrier is open the truck pulls away by itself.
    player.Run(3);
    EXPECT_FALSE(HasFailed());
    EXPECT_GT(Speed(), 3) << "the barrier has opened";
}

TEST_F(Levels, TheWagonsContactFailsTheLevel) {
    Open(kHarvest);
    // Put at the wagon's side while the truck stands still: no key is pressed, so it is the
    // contact alone that fails the level.
    const Ref<Object> post = NewObject("Post", FindFirst<Wagon>()->object->ToWorld({1.7f, 1, 0}));
    post->SetLayer(kLayerProp);
    post->Add<Collider>(Collider::Box{.size = {0.5f, 0.5f, 0.5f}});
    EXPECT_TRUE(player.RunUntil(HasFailed, 1));
}

TEST_F(Levels, TheWagonsRunningGearStaysLevelWhileItsBedTips) {
    Open(kHarvest);
    const Ref<Object> wagon = FindFirst<Wagon>()->object;
    const Ref<Object> bed = wagon->Find("truck_top");
    const Ref<Object> chassis = wagon->Find("Chassis");
    ASSERT_TRUE(bed && chassis);
    // The y of an up vector is the cosine of the tilt: below cos 20, about 0.94, the bed has
    // tipped by more than 20 degrees. The chassis must stay above cos 5, about 0.996.
    ASSERT_TRUE(PlayLevelUntil(player, [&] { return bed->Up().y < std::cos(Radians(20)); }));
    EXPECT_GT(chassis->Up().y, std::cos(Radians(5))) << "the drawbar would dig into the road";
    EXPECT_TRUE(bed->Find("Shell")) << "the planks tip with the load";
}

TEST_F(Levels, ALandmineFailsTheLevelAndTheScreenWaitsForTheBlast) {
    Open(kAmbulance);
    const Ref<Object> mine = FindObject("landmine");
    // Starts 6 behind the mine and facing the way it faces, so that holding Up is enough to drive
    // over it.
    player.Place(Flat(mine->Position() - mine->Forward() * 6.0f), mine->Euler().y);
    player.SetKey("Up", true);
    ASSERT_TRUE(player.RunUntil(HasFailed, 4));
    EXPECT_TRUE(GameSettings::LANDMINE_EXPLODE);
    // Together the two waits pin the screen to between 1.9 and 2.2 s after the failure.
    EXPECT_FALSE(player.RunUntil([this] { return player.CanTap("Restart"); }, 1.9f));
    EXPECT_TRUE(player.RunUntil([this] { return player.CanTap("Restart"); }, 0.3f));
}

TEST_F(Levels, AfterTheCannonAPauseDoesNotFreezeTheTruckForGood) {
    Open(kCannon);
    const Ref<WaterCannon> cannon = FindFirst<WaterCannon>();
    ASSERT_TRUE(PlayLevelUntil(player, [&] { return cannon->isActive; }));
    PauseAndResume();
    // Resuming must restore what was there before the pause: the player is still at the cannon, so
    // the truck stays held. After the cannon the same pause must leave the truck free.
    EXPECT_FALSE(PlayerHasControl());
    ASSERT_TRUE(PlayLevelUntil(player, [&] { return !cannon->isActive; }));
    PauseAndResume();
    EXPECT_TRUE(PlayerHasControl());
}

// A player who looked away at the hand-over still finds the advice, also after a pause, and is offered no
// camera button, nor does the camera key work, as neither could change what is seen behind the cannon's own
// view. The truck's driver has the buttons back, and the advice is gone.
TEST_F(Levels, WhileTheCannonIsMannedItsAdviceStaysAndTheCameraButtonsStandAside) {
    Open(kCannon);
    const Ref<WaterCannon> cannon = FindFirst<WaterCannon>();
    ASSERT_TRUE(PlayLevelUntil(player, [&] { return cannon->isActive; }));
    // Advice that faded after a few seconds would be gone by now.
    player.Run(10);
    PauseAndResume();
    EXPECT_TRUE(player.Reads("hold Water"));
    EXPECT_FALSE(player.CanTap("Camera"));
    EXPECT_FALSE(player.CanTap("Rear view"));
    const int camera = UserSettings::GetCamType();
    player.SetKey("E", true);
    // The key is down for two frames, enough for a press to be noticed.
    PlayFrames(2);
    player.SetKey("E", false);
    EXPECT_EQ(UserSettings::GetCamType(), camera) << "the key changed the camera behind the cannon's view";

    ASSERT_TRUE(PlayLevelUntil(player, [&] { return !cannon->isActive; }));
    PlayFrames();
    EXPECT_FALSE(player.Reads("hold Water"));
    EXPECT_TRUE(player.CanTap("Camera"));
    EXPECT_TRUE(player.CanTap("Rear view"));
}

/// Degrees that the cannon must still turn to the right to point straight at the fire.
float TurnToFire(const WaterCannon& cannon, const Fire& fire) {
    // Height is left out. With the barrel at yaw 10 and the fire at 40 the result is 30; it
    // shrinks as the cannon turns right and is negative once it has passed the fire.
    const Object& barrel = *cannon.vertical;
    return DeltaAngle(YawOf(barrel.Forward()), YawOf(fire.object->Position() - barrel.Position()));
}

// The fires lie to the right of the parked truck. The jet counts where it is seen to pour into the flames,
// a few degrees beside their middle, and not where it plainly passes them by.
TEST_F(Levels, AtTheCannonThePlayerIsToldWhatToDoAndTheJetPutsOutTheFlamesItPoursInto) {
    Open(kCannon);
    const Ref<WaterCannon> cannon = FindFirst<WaterCannon>();
    ASSERT_TRUE(PlayLevelUntil(player, [&] { return cannon->isActive; }));
    PlayFrames();
    EXPECT_TRUE(player.Reads("hold Water"));

    const std::vector<Ref<Fire>> fires = FindAll<Fire>();
    // The smallest turn is the first fire reached when turning right. This holds because no fire
    // lies to the left, where the turn would be negative and win.
    const Ref<Fire> nearest = *std::ranges::min_element(
        fires, std::less{}, [&](const Ref<Fire>& fire) { return TurnToFire(*cannon, *fire); });
    // Water stays pressed through both passes, so that only the aim differs between them.
    InputFeed::TouchDown(7, player.WhereIs("Water"));
    // A plain miss first, then the flames' edge.
    for (const auto [degreesOff, isOut] : {std::pair{9.5f, false}, {5.5f, true}}) {
        // The cannon turns only to the right here, which is why the larger angle has to come
        // first. It stops as soon as no more than 9.5, then 5.5 degrees remain, and the jet has
        // three seconds at each.
        player.SetKey("Right", true);
        ASSERT_TRUE(player.RunUntil([&] { return TurnToFire(*cannon, *nearest) <= degreesOff; }, 3));
        player.SetKey("Right", false);
        player.Run(3);
        EXPECT_EQ(nearest->Extinguished(), isOut) << TurnToFire(*cannon, *nearest) << " degrees off";
    }
    // The other fires must still burn: the jet puts out only what it is aimed at.
    EXPECT_EQ(std::ranges::count_if(fires, &Fire::Extinguished), 1);
}

TEST_F(Levels, ATimeTrialCountsDownEarnsTimeAndHoldsAtZero) {
    player.Run(0.2f);
    // Set before Open, which then lays out the trial's markers and starts the clock at 60.
    GameSettings::TIME_TRIAL = true;
    Open(kPlain);
    const Ref<Compass> compass = car->GetInChildren<Compass>();
    EXPECT_EQ(compass->activeWaypoint.size(), Compass::kTrialPoints);
    EXPECT_EQ(LevelClock::GetTime(), 60);
    ASSERT_TRUE(PlayLevelUntil(player, [&] { return compass->activeWeypointId == 4; }));
    // The clock runs down on the way, so the markers must have given back more than the 30 s
    // between the two readings, and the time driven as well.
    EXPECT_GT(LevelClock::GetTime(), 90);
    // Far longer than the time left, so a clock that ran on past nought would show.
    player.Hold("Down", 150);
    EXPECT_EQ(LevelClock::GetTime(), 0);
}

TEST_F(Levels, ATimeTrialCanBeDrivenToItsEnd) {
    player.Run(0.2f);
    GameSettings::TIME_TRIAL = true;
    Open(kPlain);
    const Ref<Compass> compass = car->GetInChildren<Compass>();
    // It takes longer than the player's patience for one level.
    ASSERT_TRUE(PlayLevelUntil(player, [&] { return compass->activeWeypointId == 42; }));
    // Takes over from marker 42 and drives the rest; the trial must end in a win like an ordinary
    // level.
    ASSERT_TRUE(WinLevel(player)) << "at marker " << compass->activeWeypointId;
    player.TapWhenReady("Restart");
}

}  // namespace
}  // namespace kerb
