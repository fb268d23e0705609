/*
 * Plays frames of a sixtieth of a second and checks when sequences, delayed calls and tweens end,
 * and what cuts them short. Waiter supplies the sequences, and a table of interruptions is run
 * against all three kinds of wait at once. The remaining tests pin down exact frames, the order
 * within a long frame, faults, and the values that tweens pass through.
 */
#include "platform/time/loop.h"
#include "support/play.h"

namespace kerb {
namespace {

class Waiter : public Component {
public:
    // Runs up to its first wait as soon as it is called, so the count is 1 before any frame. The
    // shared pointer is copied into the coroutine, which keeps the number alive as long as either
    // side needs it.
    Sequence Count(std::shared_ptr<int> count) {
        ++*count;
        co_await Seconds(1);
        ++*count;
    }

    Sequence Chain(std::shared_ptr<int> count) {
        co_await Count(count);
        *count *= 10;
    }

    Sequence Stumble() {
        co_await NextFrame();
        Ref<Object>()->SetActive(false);
    }
};

struct Interruption {
    const char* name;
    void (*happen)(Waiter&);
    bool sequenceGoesOn;
    bool callIsMade;
    bool tweenEnds;
};

// Inactivity, even for an instant, ends sequences but not calls or tweens; disabling ends none of
// them. The stopped time stands last because the loop does not set the scale back.
constexpr Interruption kInterruptions[] = {
    {"nothing", [](Waiter&) {}, true, true, true},
    {"disabled", [](Waiter& waiter) { waiter.SetEnabled(false); }, true, true, true},
    {"inactive", [](Waiter& waiter) { waiter.object->SetActive(false); }, false, true, true},
    {"inactive for an instant",
     [](Waiter& waiter) {
         waiter.object->SetActive(false);
         waiter.object->SetActive(true);
     },
     false, true, true},
    {"component destroyed", [](Waiter& waiter) { Destroy(&waiter); }, false, false, false},
    {"object destroyed", [](Waiter& waiter) { Destroy(waiter.object); }, false, false, false},
    {"time stopped", [](Waiter&) { Time::SetScale(0); }, false, false, false},
};

TEST(Waits, EndOrGoOnAsTheirOwnerFares) {
    for (const Interruption& interruption : kInterruptions) {
        SCOPED_TRACE(interruption.name);
        const Ref<Waiter> waiter = NewObject("waiter")->Add<Waiter>();
        const auto count = std::make_shared<int>(0);
        bool wasCalled = false;
        bool hasArrived = false;
        waiter->Count(count);
        waiter->After(1, [&] { wasCalled = true; });
        // The callback belongs to the waiter, so destroying just the component silences it
        // although the moved object lives on.
        TweenPosition(waiter->object, kUp, 1).Then(waiter, [&] { hasArrived = true; });
        EXPECT_EQ(*count, 1);

        Play(0.5f);
        interruption.happen(*waiter);
        Play(1);
        EXPECT_EQ(*count == 2, interruption.sequenceGoesOn);
        EXPECT_EQ(wasCalled, interruption.callIsMade);
        EXPECT_EQ(hasArrived, interruption.tweenEnds);
    }
}

TEST(Waits, EndOnTheFrameTheyAreDueAndInOrderInALongFrame) {
    const Ref<Waiter> waiter = NewObject("waiter")->Add<Waiter>();
    const auto count = std::make_shared<int>(0);
    waiter->Chain(count);
    // 59 frames are just short of a second. The 60th ends the inner sequence, making 2, and the
    // outer one resumes a frame later, making 20.
    PlayFrames(59);
    EXPECT_EQ(*count, 1);
    PlayFrames();
    EXPECT_EQ(*count, 2);
    PlayFrames();
    EXPECT_EQ(*count, 20);

    std::string order;
    waiter->After(0.05f, [&] { order += "never"; });
    waiter->CancelCalls();
    waiter->After(0.08f, [&] { order += "b"; });
    waiter->After(0.02f, [&] { order += "a"; });
    // Both calls fall due within this single frame; they run by due time and not in the order they
    // were added.
    Loop::Frame(0.1);
    EXPECT_EQ(order, "ab");
}

TEST(Waits, AFaultEndsOnlyItsSequence) {
    const Sequence sequence = NewObject("waiter")->Add<Waiter>()->Stumble();
    EXPECT_TRUE(sequence.IsRunning());
    PlayFrames(3);
    EXPECT_FALSE(sequence.IsRunning());
    ExpectFaults(1);
}

TEST(Loop, AStallCostsFiveStepsAtMost) {
    Loop::Frame(30);
    EXPECT_EQ(Time::StepCount(), 5);
}

TEST(Tween, ReadsItsStartWhenTheDelayEndsAndEasesOut) {
    const Ref<Object> box = NewObject("box");
    TweenPosition(box, {20, 0, 0}, 1).Delay(1);
    Play(0.5f);
    box->SetPosition({10, 0, 0});
    Play(1);
    // The start is read at 1 second, when the box is at 10. Half a second later the ease-out has
    // covered three quarters of the way: 10 + 0.75 * 10 = 17.5.
    EXPECT_TRUE(IsNear(box->Position(), {17.5f, 0, 0}, 0.01f));
    Play(0.5f);
    EXPECT_EQ(box->Position(), Vec3(20, 0, 0));

    TweenScale(box, Vec3(2), 0);
    EXPECT_EQ(box->LocalScale(), Vec3(2));
}

TEST(Tween, TurnsTheShortWay) {
    const Ref<Object> door = NewObject("door");
    TweenLocalRotation(door, Vec3{0, 300, 0}, 1).Ease(Ease::Linear);
    Play(0.5f);
    // From 0 to 300 the short way is -60, so halfway is -30, read as 330.
    EXPECT_NEAR(door->LocalEuler().y, 330, 0.1f);
}

TEST(Tween, AShakeStaysWithinItsStrengthAndLeavesNoOffset) {
    const Ref<Object> body = NewObject("body", kUp);
    TweenShake(body, 1, {.strength = 0.5f});
    float farthest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        PlayFrames();
        farthest = std::max(farthest, Distance(body->Position(), kUp));
    }
    // The lower bound shows that the body really shook, the upper one of 0.51 that it kept to its
    // strength.
    EXPECT_NEAR(farthest, 0.45f, 0.06f);
    EXPECT_TRUE(IsNear(body->Position(), kUp));
}

}  // namespace
}  // namespace kerb
