/*
 * Exercises the parts of the level missions on their own, in scenes built from bare colliders and
 * without a level around them. Messages sent by scripted lists end up in an inbox component that
 * records them in order. Time is played in steps or seconds, so several tests depend on exact
 * waits.
 */
#include "levelgame/missions/fire.h"
#include "levelgame/missions/freight.h"
#include "levelgame/missions/loop_cars.h"
#include "levelgame/missions/loop_people.h"
#include "platform/physics/physics.h"
#include "platform/render/particles.h"
#include "support/play.h"

namespace kerb {
namespace {

// Records each message as name and text with a bar between them, and returns true to mark it as
// handled.
struct Inbox : Component {
    bool OnMessage(const Message& message) override {
        heard.push_back(message.name + "|" + message.text);
        return true;
    }

    std::vector<std::string> heard;
};

// Makes a body that physics does not push and that sets off triggers where it is placed.
Ref<Object> AddVisitor(const std::string& name, Vec3 place) {
    const Ref<Object> visitor = NewObject(name, place);
    visitor->Add<Rigidbody>(Rigidbody::kKinematic);
    visitor->Add<Collider>(Collider::Box{}, Collider::kTrigger);
    return visitor;
}

TEST(ScriptedList, SkipsFaultyEntriesSleepsAndNeverGoesBackBeforeASleep) {
    const Ref<Inbox> inbox = NewObject("Target")->Add<Inbox>();
    const Ref<Object> target = inbox->object;
    const Ref<CollisionAction> list = NewObject("Trigger")->Add<CollisionAction>();
    list->object->Add<Collider>(Collider::Box{}, Collider::kTrigger);
    list->characterName = "Hero";
    // Three entries are faulty: no target, a sleep without a number and an animation without a
    // name. The unknown "Ring,twice" is passed on whole, as a name with empty text.
    list->Then(nullptr, "Lost")
        .Then(target, "Sleep,soon")
        .Then(target, "PlayAnimation")
        .Then(target, "Ring,twice");
    // Only the first argument reaches the target; "ignored" is dropped.
    list->Sleep(1.5f).Then(target, "CrossFadeAnimation,wave,ignored");

    // Stands in the trigger from the start but has the wrong name, so the list must not run for
    // it.
    AddVisitor("Stranger", kZero);
    const Ref<Object> hero = AddVisitor("Hero", kZero);
    Play(1.4f);
    // 1.4 seconds are short of the sleep of 1.5. The exchange empties the inbox, so each check
    // sees only what is new.
    EXPECT_EQ(std::exchange(inbox->heard, {}), std::vector<std::string>{"Ring,twice|"});
    for (int visit = 0; visit < 2; ++visit) {
        Play(0.2f);
        EXPECT_EQ(std::exchange(inbox->heard, {}), std::vector<std::string>{"CrossFadeAnimation|wave"});
        // Switching the hero off and on counts as a new visit. The list then resumes after the
        // sleep, so the second round hears the wave within 0.2 seconds and no ring.
        hero->SetActive(false);
        hero->SetActive(true);
    }
}

TEST(Fire, OutgrowsATrickleButNotAJetAndItsManagerThenRunsOnce) {
    const Ref<Inbox> inbox = NewObject("Target")->Add<Inbox>();
    const Ref<FireMenager> manager = NewObject("Fires")->Add<FireMenager>();
    // This manager passes "Sleep,1" on as an ordinary message instead of waiting.
    manager->Then(inbox->object, "Sleep,1");
    const Ref<Fire> fire = manager->object->AddChild("Fire")->Add<Fire>();
    fire->emiters = {fire->object->Add<ParticleEmitter>()};
    const auto douse = [&](int hits, int stepsBetween) {
        for (int hit = 0; hit < hits; ++hit) {
            PlaySteps(stepsBetween);
            SendMessage(fire->object, {ParticleEmitter::kHitMessage, "", nullptr});
        }
    };
    // 40 hits ten steps apart fail where 25 hits on successive steps succeed, so the rate decides
    // and not the total: the fire recovers between slow hits.
    douse(40, 10);
    EXPECT_FALSE(fire->Extinguished());
    douse(25, 1);
    EXPECT_TRUE(fire->Extinguished());
    Play(2.7f);
    // Exactly one entry shows that the list ran once, and the manager is gone afterwards.
    EXPECT_EQ(inbox->heard, std::vector<std::string>{"Sleep,1|"});
    EXPECT_FALSE(manager);
}

TEST(DumpSpot, CountsEachPieceOnce) {
    const Ref<DumpSpot> dump = NewObject("CheckPoint")->Add<DumpSpot>();
    dump->object->Add<Collider>(Collider::Box{}, Collider::kTrigger);
    const Ref<Cargo> piece = AddVisitor("Rock", kZero)->Add<Cargo>();
    // The piece enters the trigger three times and leaves it twice, yet counts once because the
    // first entry disarms it.
    for (const float height : {0, 5, 0, 5, 0}) {
        piece->object->SetPosition(kUp * height);
        PlaySteps(2);
    }
    EXPECT_EQ(dump->counter, 1);
    EXPECT_FALSE(piece->isActive);
}

/// A rock on the ground, which a piece that has not been tipped must not touch. There is no level to fail.
Ref<Cargo> AddRestingPiece() {
    // Centred at -0.5 and 1 high, the floor has its top at 0, where the rock's lower face starts,
    // so the rock does not fall.
    const Ref<Object> floor = NewObject("Floor", {0, -0.5f, 0});
    floor->Add<Collider>(Collider::Box{.size = {10, 1, 10}});
    const Ref<Object> piece = NewObject("Rock", {0, 0.5f, 0});
    piece->Add<Collider>(Collider::Box{});
    piece->Add<Rigidbody>();
    return piece->Add<Cargo>();
}

TEST(Freight, APieceInTheDumpStaysThereDisarmedAndAtRestThroughPauses) {
    const Ref<Cargo> piece = AddRestingPiece();
    // Disarmed before the first step, because the rock already touches the floor.
    piece->Deactive();
    const Rigidbody& body = *piece->object->Get<Rigidbody>();
    ASSERT_TRUE(PlayUntil([&] { return body.IsSleeping(); }, 5));
    const Vec3 place = piece->object->Position();
    for (int pause = 0; pause < 3; ++pause) {
        piece->Pause();
        // Pausing twice needs only one Resume to undo it, so pauses are not counted.
        piece->Pause();
        Play(0.5f);
        EXPECT_TRUE(body.IsKinematic());
        piece->Resume();
        Play(0.5f);
        EXPECT_FALSE(body.IsKinematic());
        EXPECT_FALSE(piece->isActive) << "the dump's ground would fail the level";
        EXPECT_TRUE(IsNear(piece->object->Position(), place, 0.01f));
    }
}

TEST(Freight, MovesOnAsItDidAndLeavesAKinematicBodyAlone) {
    const Ref<Object> flying = NewObject("Rock", {0, 50, 0});
    flying->Add<Collider>(Collider::Box{});
    Rigidbody& body = *flying->Add<Rigidbody>();
    // Without gravity the velocity stays at 3 along x, which makes the comparison after the pause
    // exact enough.
    body.useGravity = false;
    body.velocity = {3, 0, 0};
    const Ref<Cargo> piece = flying->Add<Cargo>();
    PlaySteps(2);
    piece->Pause();
    body.velocity = {0, 0, 9};  // as a belt sets what lies on it
    // The second Pause must not save the velocity set just above, or the rock would fly off along
    // z.
    piece->Pause();
    PlaySteps(2);
    piece->Resume();
    piece->Resume();
    PlaySteps(2);
    EXPECT_TRUE(IsNear(body.velocity, {3, 0, 0}, 0.05f));
    EXPECT_TRUE(piece->isActive);

    const Ref<Cargo> held = AddVisitor("Rock", {5, 0, 0})->Add<Cargo>();
    held->Pause();
    held->Resume();
    // Resume restores the state found by Pause, so a body that was kinematic before stays so.
    EXPECT_TRUE(held->object->Get<Rigidbody>()->IsKinematic());
}

struct LoopTraffic : testing::Test {
    LoopTraffic() {
        const Ref<Object> model = NewObject("Car");
        // The model is a template: inactive, it neither drives nor collides, and only the
        // generator's copies do.
        model->SetActive(false);
        model->Add<Rigidbody>(Rigidbody::kKinematic);
        model->Add<Collider>(Collider::Box{}, Collider::kTrigger);
        model->Add<SimpleCarAnimator>();
        model->Add<SimpleCarControler>()->carObject = model->AddChild("Look");
        const Ref<Object> nose = model->AddChild("Nose");
        nose->Add<Collider>(Collider::Box{}, Collider::kTrigger);
        nose->Add<PlayerCarDetector>();
        generator->carPrefabs = {model};
        for (const Vec3 corner : {Vec3{0, 0, 0}, Vec3{0, 0, 40}, Vec3{40, 0, 40}, Vec3{40, 0, 0}}) {
            generator->waypoints.push_back(NewObject("Corner", corner));
        }
    }

    // Returns at the first change of position, so it waits the full time only for a car that
    // stands still.
    static bool Moves(const Object& car, float seconds) {
        const Vec3 from = car.Position();
        return PlayUntil([&] { return car.Position() != from; }, seconds);
    }

    // Initialised before the constructor body, which already fills in its templates and corners.
    Ref<CarGenerator> generator = NewObject("Generator")->Add<CarGenerator>();
};

TEST_F(LoopTraffic, WakesInTheCubeRoundsItsLoopAndWaitsForThePlayer) {
    PlayFrames(2);
    Object& car = *generator->object->Children().at(0);
    // Without a cube around it the car stays asleep.
    EXPECT_FALSE(Moves(car, 1));
    AddVisitor("Cube", kZero)->SetLocalScale(Vec3(200));
    for (const Ref<Object>& corner : generator->waypoints) {
        // Checks the corners in their order; a car that skipped one would have to come round again
        // within 30 seconds.
        EXPECT_TRUE(PlayUntil([&] { return Distance(car.Position(), corner->Position()) < 1; }, 30));
    }

    const Ref<Object> player = AddVisitor("CarCollider", car.Position());
    Play(0.1f);
    EXPECT_FALSE(Moves(car, 8));
    player->SetPosition(kUp * 50.0f);
    // After the player leaves, the car waits more than 4.9 seconds and sets off before 6.4.
    EXPECT_FALSE(Moves(car, 4.9f));
    EXPECT_TRUE(Moves(car, 1.5f));
}

TEST_F(LoopTraffic, DoesNothingWithoutTemplatesOrWithTooShortALoop) {
    const Ref<CarGenerator> empty = NewObject("Empty")->Add<CarGenerator>();
    // Copied before the corner is removed below, so this generator has a full loop and lacks only
    // templates, while the other is left with three corners.
    empty->waypoints = generator->waypoints;
    generator->waypoints.pop_back();
    const Ref<Object> walker = NewObject("Walker");
    walker->Add<SimplePeopleAnimator>();
    walker->Add<SimplePeopleControler>()->people1 = walker->AddChild("Placeholder");
    // The second played here also gives both generators time to act before their children are
    // checked.
    EXPECT_FALSE(Moves(*walker, 1));
    EXPECT_TRUE(generator->object->Children().empty() && empty->object->Children().empty() &&
                walker->Children().empty());
}

}  // namespace
}  // namespace kerb
