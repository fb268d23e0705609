/*
 * Puts together the set of animation clips that a figure can play, chosen by role and sex.
 * Repertoire looks for the set among those already baked and, if it is missing, has Rehearse pick
 * the groups of clips that suit the role. The groups go through one Rehearsal, which bakes each
 * motion at once for the size of that figure and gathers the clips until Finish hands them over.
 * Clips and events are known by plain strings, so a name changed here must also change wherever it
 * is asked for.
 */
#include "content/models/people/motion/repertoire.h"

#include <map>

#include "content/models/people/motion/motions.h"

namespace kerb::figure {
namespace {

// Each is timed to the door that it opens: a client's swings in 0.5 s and shuts in 0.7 s, the driver's takes
// 1 s each way, and that of a level's taxi stands open from 1.7 s to 4.2 s.
constexpr Boarding kClientBoarding{0.4f, 1.05f, 1.45f, 1.85f, 2.2f, 2.5f, 3.2f};
constexpr Boarding kDriverBoarding{0.35f, 1.25f, 1.7f, 2.1f, 2.5f, 2.85f, 3.8f};
constexpr Boarding kBystanderBoarding{0.5f, 1.9f, 2.5f, 3.1f, 3.6f, 4.1f, 4.7f};

/// No hat fits under a car's roof, so it is tucked away as the head ducks, and back as the head comes out.
AnimationTrack HatTrack(float wornAt, float goneAt) {
    AnimationTrack track{.target = "Hat", .scales = {{wornAt, kOne}, {goneAt, Vec3(0.5f)}}};
    // The keys have to run forward in time. Getting out passes 1.4 and 1.1, so after the swap the
    // hat is at half size at 1.1 s and whole again at 1.4 s.
    if (goneAt < wornAt) std::ranges::reverse(track.scales);
    return track;
}

/// Collects the clips of one role.
class Rehearsal {
public:
    Rehearsal(Role role, Sex figureSex) : sex(figureSex), size(SizeOf(role, figureSex)) {}

    // Motions are written for the unscaled skeleton; the size comes in here, while baking.
    void Add(AnimationClip clip, const Motion& motion, RootTurn rootTurn = RootTurn::No) {
        clips.push_back(Bake(std::move(clip), motion, size, rootTurn));
    }
    void Loop(std::string name, float period, const Motion& motion, std::vector<AnimationEvent> events = {}) {
        Add({.name = std::move(name), .length = period, .loops = true, .events = std::move(events)}, motion);
    }
    // A cycle holds two steps half a period apart, so a period of 1 s fires Run at 0 and at 0.5 s.
    // The pace is passed on unscaled, because Bake multiplies it by the size.
    void Stride(std::string name, const Gait& gait) {
        Add({.name = std::move(name),
             .length = gait.period,
             .loops = true,
             .events = {{0, "Run"}, {gait.period / 2, "Run"}},
             .pace = gait.pace},
            Striding(gait, sex));
    }
    // Negative degrees turn left. The yaw goes to the root instead of the hips, so the figure
    // still faces the new way when idle takes over. The end event falls on the last moment of the
    // clip.
    void Turn(std::string name, float degrees, float seconds, std::string endEvent) {
        Add({.name = std::move(name),
             .length = seconds,
             .events = {{seconds, std::move(endEvent)}},
             .next = "idle"},
            Turning(degrees, seconds), RootTurn::Yes);
    }
    // The clip lasts exactly until the door is shut. The hat shrinks from footInside to ducked, so
    // footInside has to be the earlier of the two, or HatTrack would make the hat grow instead.
    void Board(std::string name, const Boarding& times, const Motion& motion) {
        Add({.name = std::move(name),
             .length = times.doorShut,
             .tracks = {HatTrack(times.footInside, times.ducked)},
             .events = {{times.handOnDoor, "StartDoorOpen"},
                        {times.settled, "StartDoorClose"},
                        {times.doorShut, "DoorClosed"}}},
            motion);
    }
    // Makes a pair, such as leftCarry and rightCarry, from one pose. It goes past Add because an
    // overlay holds only rotations, which do not depend on the figure's size.
    void Overlay(const std::string& what, const ArmPose& arm, LimbBone firstBone) {
        clips.push_back(ArmOverlay("left" + what, kLeftSide, arm, firstBone));
        clips.push_back(ArmOverlay("right" + what, kRightSide, arm, firstBone));
    }
    // Moves the clips out, so this has to be the last call on a Rehearsal.
    AnimationSetPtr Finish() { return MakeAnimations(std::move(clips)); }

private:
    Sex sex;
    float size;
    std::vector<AnimationClip> clips;
};

// Clips are handed over in the order in which they were added: a walker's begin with walk, the
// others' with idle.
void AddEverydayClips(Rehearsal& rehearsal, bool isWalker) {
    if (isWalker) rehearsal.Stride("walk", kBriskWalk);
    rehearsal.Loop("idle", kIdlePeriod, Idling());
    if (!isWalker) rehearsal.Stride("walk", kStroll);
    rehearsal.Stride("run", kRun);
    rehearsal.Loop("wave", kWavePeriod, Waving());
    rehearsal.Turn("turn 180 left", -180, 1.2f, "Turn180LeftComplete");
}

void AddClientClips(Rehearsal& rehearsal) {
    rehearsal.Turn("turn 90 left", -90, 0.6f, "Turn90LeftComplete");
    rehearsal.Turn("turn 90 right", 90, 0.7f, "Turn90RightComplete");
    rehearsal.Turn("Turn 180", 180, 1, "Turn180LeftComplete");
    // The length is given twice, to the clip and to the motion, because a Motion does not carry
    // its own duration. The two numbers must agree.
    rehearsal.Add({.name = "stepping up", .length = 0.7f, .next = "idle"}, Stepping(true, 0.7f));
    rehearsal.Add({.name = "stepping down", .length = 0.45f, .next = "idle"}, Stepping(false, 0.45f));
    rehearsal.Board("carSitLow Mirror", kClientBoarding, GettingIn(kClientBoarding, kRightSide));
    // This door takes 0.7 s to shut, so StartDoorClose comes that long before the end, and the
    // door is shut as GetOffFromCarEnd fires.
    rehearsal.Add({.name = "GetOffFromCar",
                   .length = kGettingOutSeconds,
                   .tracks = {HatTrack(1.4f, 1.1f)},
                   .events = {{0, "GetOffFromCar"},
                              {0.1f, "StartDoorOpen"},
                              {kGettingOutSeconds - 0.7f, "StartDoorClose"},
                              {kGettingOutSeconds, "GetOffFromCarEnd"}}},
                  GettingOut(), RootTurn::Yes);
}

void AddWorkClips(Rehearsal& rehearsal) {
    rehearsal.Loop("axe", kWorkPeriod, Chopping(), {{kAxeBlowTime, "PlayAxe"}});
    rehearsal.Loop("saw", kWorkPeriod, Sawing());
    rehearsal.Loop("extinguish", kWorkPeriod, Spraying());
    rehearsal.Loop("dig", kWorkPeriod, Digging());
    // Three pulls share one loop because each fires an event of its own. Repeat folds the time
    // back into a single pull: at 1.5 periods the motion is asked for its stance at 0.5.
    rehearsal.Loop("wrench", 3 * kWorkPeriod,
                   [pull = Wrenching()](float time) { return pull(Repeat(time, kWorkPeriod)); },
                   {{0, "WrenchLong"}, {kWorkPeriod, "WrenchMedium"}, {2 * kWorkPeriod, "WrenchShort"}});
    rehearsal.Loop("lie", kIdlePeriod, Lying());
}

ArmPose Curled(ArmPose arm, float curl) {
    arm.curl = curl;
    return arm;
}

void AddDriverClips(Rehearsal& rehearsal) {
    // Once the door is open the game slides the driver's root to the seat, so the clip takes that much back.
    rehearsal.Board("carSitLow", kDriverBoarding,
                    [gettingIn = GettingIn(kDriverBoarding, kLeftSide)](float time) {
                        // StartDoorOpen fires at handOnDoor and the door needs 1 s to open, so the
                        // slide starts 1 s later. Halfway through its 1.5 s, the stance is set
                        // back by half of SeatFromDoor.
                        const float slideStart = kDriverBoarding.handOnDoor + 1;
                        return gettingIn(time).Placed(-SeatFromDoor(kLeftSide) *
                                                      InverseLerp(slideStart, slideStart + 1.5f, time));
                    });
    rehearsal.Overlay("Carry", Curled(Hanging(-1, 12, 5), 0.95f), kUpperArm);
    rehearsal.Overlay("Hold", Curled(Hanging(-4, 12, 92), 0.62f), kUpperArm);
}

AnimationSetPtr Rehearse(Role role, Sex sex) {
    Rehearsal rehearsal(role, sex);
    if (role == Role::ScooterRider) {
        rehearsal.Loop("idle", kIdlePeriod, RidingScooter(sex == Sex::Woman));
    } else if (role == Role::CockpitDriver) {
        Stance atTheWheel = Seated();
        atTheWheel.leftArm = atTheWheel.rightArm = Curled(Hanging(45, 10, 50), 0.85f);
        // Even a pose that never moves needs a length above zero, or Bake could not space its
        // keys. 0.1 s gives four equal ones.
        rehearsal.Loop("idle", 0.1f, [=](float) { return atTheWheel; });
        // Starting at the fingers leaves the arm itself to the idle clip, so the hand opens where
        // it is.
        rehearsal.Overlay("Open", Curled(atTheWheel.leftArm, 0.15f), kFingers);
    } else {
        AddEverydayClips(rehearsal, role == Role::Walker);
    }
    if (role == Role::Client) AddClientClips(rehearsal);
    if (role == Role::Bystander)
        rehearsal.Board("carSitLow", kBystanderBoarding, GettingIn(kBystanderBoarding, kRightSide));
    if (role == Role::Tradesman) AddWorkClips(rehearsal);
    if (role == Role::Driver) AddDriverClips(rehearsal);
    return rehearsal.Finish();
}

}  // namespace

float SizeOf(Role role, Sex sex) {
    // The opening scene shows the male driver at nine tenths of the scale it gives the female one.
    return role == Role::Driver && sex == Sex::Man ? 1 / 0.9f : Stature(sex);
}

AnimationSetPtr Repertoire(Role role, Sex sex) {
    static std::map<std::pair<Role, Sex>, AnimationSetPtr> baked;
    // A new entry starts out null, which marks the set as not yet baked. Later calls for the same
    // role and sex return the pointer stored here.
    AnimationSetPtr& set = baked[{role, sex}];
    if (!set) set = Rehearse(role, sex);
    return set;
}

}  // namespace kerb::figure
