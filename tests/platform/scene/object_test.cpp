/*
 * Builds small scenes of objects, plays frames and checks the outcome: which hooks ran and in what
 * order, what a load, a destroy or a copy leaves behind, and where objects stand and turn. The
 * components below act from inside the frame; Diarist reports through one shared diary, while
 * Careless counts for itself. Loads and destroys take effect only as frames are played, so checks
 * stand on both sides of PlayFrames.
 */
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/time/loop.h"
#include "support/play.h"

namespace kerb {
namespace {

using Diary = std::vector<std::string>;
Diary diary;

/// Writes its hooks into the diary.
class Diarist : public Component {
public:
    bool hidesAtStart = false;
    Ref<Object> friendOf;
    Ref<Diarist> partner;
    Event<> rung;
    int rings = 0;

    void Ring() { ++rings; }

private:
    void Note(const char* hook) { diary.push_back(object->name + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnStart() override {
        Note("start");
        if (hidesAtStart) object->SetActive(false);
    }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
};

/// Goes through its reference every frame, empty or not.
class Careless : public Component {
public:
    Ref<Object> target;
    int framesBegun = 0;
    int framesFinished = 0;

private:
    void OnFrame() override {
        ++framesBegun;
        // An empty reference faults here and ends the hook, so framesFinished falls one behind for
        // each fault.
        target->Rotate({0, 1, 0});
        ++framesFinished;
    }
};

class Cruiser : public Component {
    void OnStep() override { object->Translate({0, 0, 50 * Time::Delta()}); }
};

Diary TakeDiary() { return std::exchange(diary, {}); }

TEST(Scene, IsCreatedWholeThenStartedInOrderOfRankAndHierarchy) {
    Scenes::BuildWhole([] {
        const Ref<Object> parent = NewObject("parent");
        NewObject("early")->Add<Diarist>()->SetStartRank(-1);
        parent->AddChild("child")->Add<Diarist>();
        parent->Add<Diarist>()->hidesAtStart = true;
        EXPECT_TRUE(diary.empty());
    });
    EXPECT_EQ(TakeDiary(), (Diary{"early create", "parent create", "child create"}));

    Loop::Frame(0.02);
    // The parent hides itself in its start, which comes before the child's. The child still
    // starts, but neither gets a step or a frame; the object ranked -1 gets both.
    EXPECT_EQ(TakeDiary(), (Diary{"early start", "parent start", "child start", "early step", "early frame",
                                  "early late"}));
}

TEST(Scene, LoadsBetweenFramesAndKeepsOnlyItsSurvivors) {
    Scenes::Register("first", [] {
        Scenes::KeepAcrossLoads(NewObject("survivor"));
        NewObject("mortal");
    });
    Scenes::Register("extra", [] { NewObject("annex"); });
    Scenes::Register("second", [] { NewObject("newcomer"); });

    Scenes::Load("first");
    Scenes::Load("extra", LoadMode::Additive);
    EXPECT_FALSE(FindObject("mortal"));
    PlayFrames();
    EXPECT_TRUE(FindObject("mortal") && FindObject("annex"));
    EXPECT_EQ(Scenes::ActiveName(), "first");

    // Scenes count from 0 in the order of registering, so 2 is second. This load is not additive:
    // mortal and annex go, and survivor and newcomer make up the two live objects.
    Scenes::Load(2);
    PlayFrames();
    EXPECT_TRUE(FindObject("survivor") && FindObject("newcomer"));
    EXPECT_EQ(LiveObjectCount(), 2);
    EXPECT_FALSE(Scenes::IsLoaded("extra"));
}

TEST(Destroy, TakesTheTreeAtTheEndOfTheFrameAndMayBeAskedTwice) {
    const Ref<Object> parent = NewObject("parent");
    const Ref<Diarist> child = parent->AddChild("child")->Add<Diarist>();
    Destroy(child->object);
    Destroy(parent);
    Destroy(parent);
    EXPECT_TRUE(parent && child);

    PlayFrames();
    EXPECT_FALSE(parent || child);
    EXPECT_EQ(std::ranges::count(diary, "child destroy"), 1);
    // A new object may take over the freed storage; the old references must stay empty and not
    // come to life on it.
    NewObject("takes the free slot")->Add<Diarist>();
    EXPECT_FALSE(parent || child);
}

TEST(Ref, AnEmptyOneCostsOneHookAndTheGameGoesOn) {
    const Ref<Careless> careless = NewObject("careless")->Add<Careless>();
    careless->target = NewObject("target");
    const Ref<Careless> careful = NewObject("careful")->Add<Careless>();
    careful->target = careful->object;

    // The target lives to the end of the first frame, so that hook finishes. In frames 2 and 3 the
    // reference is empty: 3 begun, 1 finished, 2 faults, while careful runs on in the same frames.
    Destroy(careless->target);
    PlayFrames(3);
    EXPECT_EQ(careless->framesBegun, 3);
    EXPECT_EQ(careless->framesFinished, 1);
    EXPECT_EQ(careful->framesFinished, 3);
    ExpectFaults(2);
}

TEST(Copy, PointsReferencesAndListenersIntoTheCopyAndKeepsTheOthers) {
    const Ref<Object> outsider = NewObject("outsider");
    const Ref<Object> model = BuildTemplate("model", [&](Ref<Object> root) {
        const Ref<Diarist> top = root->Add<Diarist>();
        top->partner = root->AddChild("part", {1, 2, 3})->Add<Diarist>();
        top->friendOf = outsider;
        top->rung.Add(top->partner, &Diarist::Ring);
    });
    PlayFrames();
    EXPECT_TRUE(diary.empty());

    const Ref<Diarist> copy = Copy(model)->Get<Diarist>();
    copy->rung.Raise();
    EXPECT_EQ(TakeDiary(), (Diary{"model(Clone) create", "part create"}));
    // The partner and the listener lead inside the copied tree, so they move to the copy's part;
    // friendOf leads outside and stays. A listener still tied to the model would have counted the
    // ring there.
    EXPECT_EQ(copy->partner->object->Parent(), copy->object);
    EXPECT_EQ(copy->friendOf, outsider);
    EXPECT_EQ(copy->partner->rings, 1);
    EXPECT_EQ(model->Get<Diarist>()->partner->rings, 0);
}

TEST(Copy, OfAnInactiveObjectStartsOnlyWhenActivated) {
    const Ref<Object> original = NewObject("original");
    original->SetActive(false);
    original->Add<Diarist>();
    const Ref<Object> copy = Copy(original);
    PlayFrames(2);
    EXPECT_TRUE(diary.empty());

    copy->SetActive(true);
    PlayFrames();
    EXPECT_EQ(diary.at(1), "original(Clone) start");
}

TEST(Object, KeepsItsWorldPoseUnderANewParent) {
    const Ref<Object> parent = NewObject("parent", {10, 0, 0}, {0, 90, 0});
    parent->SetLocalScale(Vec3(3));
    const Ref<Object> child = NewObject("child", {16, 3, 0});
    child->SetParent(parent);

    // The offset is (6, 3, 0) in the world. A yaw of 90 lays the parent's forward along world x,
    // so the 6 becomes z, and dividing by the scale of 3 gives (0, 1, 2). The yaw is 0 - 90, read
    // as 270.
    EXPECT_TRUE(IsNear(child->LocalPosition(), {0, 1, 2}));
    EXPECT_TRUE(IsNear(child->LocalEuler(), {0, 270, 0}));
    EXPECT_TRUE(IsNear(child->Scale(), kOne));
    parent->Translate({0, 0, 1});
    // Translate goes along the parent's own forward, here world x, and is not multiplied by its
    // scale: 16 becomes 17.
    EXPECT_TRUE(IsNear(child->Position(), {17, 3, 0}));
}

TEST(Object, TurnsLeftHandedAndReadsItsAnglesBack) {
    EXPECT_TRUE(IsNear(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(IsNear(Euler(90, 0, 0) * kForward, -kUp));
    // At a pitch of 90 or 270, yaw and roll turn about the same axis, so many pairs give one
    // rotation; there the roll reads back as 0.
    for (const Vec3 angles : {Vec3{20, 300, 45}, Vec3{350, 10, 200}, Vec3{90, 40, 0}, Vec3{270, 180, 0}}) {
        EXPECT_TRUE(IsNear(EulerAngles(Euler(angles)), angles, 0.05f));
    }
    // The same rotation can be written (60, 150, 180). The object hands back the angles it was
    // given, with -30 wrapped to 330.
    const Ref<Object> object = NewObject("over the top", kZero, {120, -30, 0});
    EXPECT_TRUE(IsNear(object->Euler(), {120, 330, 0}));
}

TEST(Object, MovedInStepsIsDrawnEvenlyBetweenThem) {
    const Ref<Object> seat = NewObject("car")->Add<Cruiser>()->object->AddChild("seat");
    PlayFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = seat->DrawPosition().z;
        PlayFrames();
        // 50 units a second at 60 frames a second is about 0.833 a frame, however the steps fall
        // among the frames.
        EXPECT_NEAR(seat->DrawPosition().z - before, 50.0f / 60, 1e-3f);
    }
}

}  // namespace
}  // namespace kerb
