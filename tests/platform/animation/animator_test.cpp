#include "platform/animation/animator.h"

#include "platform/time/loop.h"
#include "shared/start_animation.h"
#include "support/play.h"

namespace kerb {
namespace {

using Names = std::vector<std::string>;

struct Listener : Component {
    Names heard;

    bool OnMessage(const Message& message) override {
        heard.push_back(message.name + message.text);
        return false;
    }
};

AnimationTrack Slide(float seconds, Vec3 from, Vec3 to) {
    return {.target = "Arm", .positions = {{0, from}, {seconds, to}}};
}

struct Gate {
    Ref<Object> root = NewObject("Gate");
    Ref<Object> arm = root->AddChild("Post")->AddChild("Arm");
    Ref<Listener> listener = root->Add<Listener>();
    Ref<Animator> animator = root->Add<Animator>(MakeAnimations({
        {.name = "shut", .length = 2, .loops = true, .tracks = {Slide(2, kZero, kZero)}},
        {.name = "open",
         .tracks = {Slide(1, kUp, kUp)},
         .events = {{1, "End"}, {0, "Begin"}, {0.5f, "Half", "way"}}},
        {.name = "rattle", .length = 0.1f, .loops = true, .events = {{0.02f, "Tick"}, {0.07f, "Tock"}}},
        {.name = "roll", .loops = true, .pace = 2},
        {.name = "swivel",
         .rootMotion = {.rotations = {{0, kNoRotation}, {1, Euler(0, 90, 0)}}},
         .next = "shut"},
        {.name = "ajar", .length = 0.2f, .tracks = {Slide(1, kRight, kRight)}, .parameter = "isAjar"},
    }));
};

TEST(Animator, FadesOverAFractionOfTheCurrentStateAndFiresEachEventOnce) {
    Gate gate;
    gate.animator->CrossFade("open", 0.4f);
    Play(0.4f);
    EXPECT_TRUE(IsNear(gate.arm->LocalPosition(), {0, 0.5f, 0}, 0.04f));
    Play(3);
    EXPECT_TRUE(IsNear(gate.arm->LocalPosition(), kUp));
    EXPECT_EQ(gate.listener->heard, (Names{"Begin", "Halfway", "End"}));
}

TEST(Animator, ALongFrameFiresEveryRoundInOrderThoughNothingIsDrawn) {
    Gate gate;
    gate.animator->isCosmetic = true;
    gate.animator->speed = 5;
    gate.animator->Play("rattle");
    Loop::Frame(0.05);
    EXPECT_EQ(gate.listener->heard, (Names{"Tick", "Tock", "Tick", "Tock", "Tick"}));
}

TEST(Animator, RootMotionTurnsTheObjectOnlyWhenAskedAndTheNextStateFollows) {
    Gate gate;
    for (const bool applies : {false, true}) {
        gate.animator->applyRootMotion = applies;
        gate.animator->Play("swivel");
        Play(1.5f);
        EXPECT_TRUE(IsNear(gate.root->Forward(), applies ? kRight : kForward));
        EXPECT_EQ(gate.animator->State(), "shut");
    }
}

TEST(Animator, AGaitKeepsUpWithTheGround) {
    Gate gate;
    gate.root->SetLocalScale(Vec3(1.5f));
    gate.animator->Play("roll");
    TweenPosition(gate.root, {0, 0, 18}, 4).Ease(Ease::Linear);
    Play(4);
    EXPECT_NEAR(gate.animator->Progress(), 18 / 1.5f / 2, 0.15f);
}

TEST(Animator, AnOverlayComesAndGoesWithItsBoolAndACopyMovesItsOwnParts) {
    Gate gate;
    PlayFrames();
    const Ref<Object> copy = Copy(gate.root);
    copy->Get<Animator>()->SetBool("isAjar", true);
    Play(0.3f);
    EXPECT_TRUE(IsNear(copy->FindDeep("Arm")->LocalPosition(), kRight));
    EXPECT_TRUE(IsNear(gate.arm->LocalPosition(), kZero));
    copy->Get<Animator>()->SetBool("isAjar", false);
    Play(0.3f);
    EXPECT_TRUE(IsNear(copy->FindDeep("Arm")->LocalPosition(), kZero));
}

TEST(Reach, PutsTheHandOnTheGoalWithTheElbowTowardTheHint) {
    const Ref<Object> elbow = NewObject("Shoulder")->AddChild("Elbow", -kUp);
    const Reach reach{elbow->AddChild("Hand", -kUp), NewObject("Goal", {0, 0, 1.2f}),
                      NewObject("Hint", {5, 0, 0})};
    reach.Apply();
    EXPECT_TRUE(IsNear(reach.hand->Position(), {0, 0, 1.2f}));
    EXPECT_TRUE(IsNear(elbow->Position(), {0.8f, 0, 0.6f}));

    reach.goal->SetPosition({0, 0, 9});
    reach.Apply();
    EXPECT_TRUE(IsNear(reach.hand->Position(), {0, 0, 2}));
}

TEST(StartAnimation, PlaysItsOwnStateAndThoseItIsSent) {
    Gate gate;
    gate.root->Add<StartAnimation>()->animationName = "rattle";
    PlayFrames();
    EXPECT_EQ(gate.animator->State(), "rattle");
    SendMessage(gate.root, {"CrossFadeAnimation", "open", nullptr});
    SendMessage(gate.root, {"PlayAnimation", "no such state", nullptr});
    EXPECT_EQ(gate.animator->State(), "open");
}

}  // namespace
}  // namespace kerb
