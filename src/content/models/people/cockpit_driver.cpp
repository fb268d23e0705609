#include "content/models/people/cockpit_driver.h"

#include "content/models/people/body/body.h"
#include "content/models/people/figure.h"
#include "content/models/people/wardrobe.h"
#include "platform/animation/animator.h"

namespace kerb {
namespace {

using namespace figure;

/// From the hub to the point between the shoulders, in the figure's units.
constexpr Vec3 kShouldersFromHub{0, 0.1f, -0.47f};

/// A place for a wrist. Its z runs along the fingers, and its y out of the back of the hand.
struct Grip {
    float angle;  ///< for the right hand, clockwise from the top of the wheel
    bool isOnRim;
};

/// The resting grip; letting go, then the grip, of a turn to the hand's own side; the same for the other way.
constexpr Grip kGrips[] = {{78, true}, {120, false}, {180, true}, {40, false}, {0, true}};

std::array<Ref<Object>, 5> AddGrips(Ref<Object> hub, Side side, float radius) {
    std::array<Ref<Object>, 5> targets;
    for (size_t i = 0; i < targets.size(); ++i) {
        const Grip& grip = kGrips[i];
        const Vec3 outward = Euler(0, grip.angle * static_cast<float>(side), 0) * kForward;
        const Vec3 wrist =
            grip.isOnRim ? outward * (radius + 0.026f) + kUp * 0.085f : outward * (radius / 2) + kUp * 0.17f;
        targets[i] = hub->AddChild(side == kLeftSide ? "Left Grip" : "Right Grip", wrist);
        targets[i]->SetLocalRotation(LookRotation(-kUp, outward));
    }
    return targets;
}

Reach ReachFor(Ref<Object> body, Side side, Ref<Object> goal, Ref<Object> hint) {
    // At rest a hand's fingers point down, and its back to its own side.
    const Quat twist = Inverse(LookRotation(-kUp, kRight * static_cast<float>(side)));
    return {
        .hand = body->FindDeep(BoneName(BoneOf(kHand, side))), .goal = goal, .hint = hint, .twist = twist};
}

}  // namespace

CockpitDriver AddCockpitDriver(Ref<Object> cockpit, Ref<Object> wheel, float rimRadius) {
    const Look look = Dressed(Sex::Man, {.top = 2});
    CockpitDriver driver{.body = cockpit->AddChild("Driver")};
    const Ref<SkinnedMeshRenderer> skin =
        Assemble(driver.body, Role::CockpitDriver, Sex::Man, HeadlessMesh(look), MaterialOf(look));
    skin->castsShadow = false;
    skin->tint = kWhite.Shaded(0.8f);  // The roof would shade them.
    driver.body->SetLocalScale(Vec3(kPersonScale));
    const Vec3 shoulders = cockpit->ToLocal(skin->bones[BoneOf(kUpperArm, kRightSide)]->Position());
    driver.body->SetLocalPosition(cockpit->ToLocal(wheel->Position()) + kShouldersFromHub * kPersonScale -
                                  shoulders * Vec3(0, 1, 1));

    const Ref<Object> hub = wheel->AddChild("Grips");
    hub->SetLocalScale(driver.body->Scale() / wheel->Scale());
    driver.leftTargets = AddGrips(hub, kLeftSide, rimRadius / kPersonScale);
    driver.rightTargets = AddGrips(hub, kRightSide, rimRadius / kPersonScale);
    driver.leftHint = driver.body->AddChild("Left Elbow Hint", {-0.5f, 0.4f, -0.1f});
    driver.rightHint = driver.body->AddChild("Right Elbow Hint", {0.5f, 0.4f, -0.1f});
    driver.body->Get<Animator>()->reaches = {
        ReachFor(driver.body, kLeftSide, driver.leftTargets[0], driver.leftHint),
        ReachFor(driver.body, kRightSide, driver.rightTargets[0], driver.rightHint)};
    return driver;
}

}  // namespace kerb
