/*
 * Sends walkers along test streets and checks where they walk, when they wait, how much they vary
 * and when they are removed. SendWalker supplies the single walkers, while the shoulder test wires
 * up its own managers. Time passes in the Play calls, so expected positions follow from a pace of
 * about 3 units a second. The player's position matters too: a distant player makes walkers go, a
 * near one holds them up.
 */
#include <set>

#include "platform/render/mesh_renderer.h"
#include "world/people/shoulder.h"
#include "world/people/walker.h"
#include "world/test_streets.h"

namespace kerb {
namespace {

using Pedestrians = Ridu2017TrafficNPCMenager;

Ref<Ridu2017NPC> SendWalker(TestStreets::Road road, float along) {
    Pedestrians::CreateNPC(road->AddDetector(along, road->length), road);
    PlayFrames();
    return road->object->GetAllInChildren<Ridu2017NPC>().back();
}

TEST(Walkers, WalkThePavementToItsEndAndBackUntilThePlayerIsFar) {
    TestStreets streets;
    const auto walker = SendWalker(streets.Straight(60), 10);
    const float x = walker->object->Position().x;
    EXPECT_TRUE(x == 2.5f || x == -17.5f) << x;

    Play(2);
    // Going from z = 10 to 4 in two seconds gives the pace of 3. The next eight seconds cover the
    // way to the end, the turn, and the way back beyond 10.
    EXPECT_TRUE(IsNear(walker->object->Position(), {x, 0.34f, 4}, 0.1f));
    EXPECT_TRUE(IsNear(walker->object->Forward(), -kForward));
    Play(8);
    EXPECT_GT(walker->object->Position().z, 10);
    EXPECT_TRUE(IsNear(walker->object->Forward(), kForward));

    streets.player->SetPosition({200, 0, 0});
    PlaySteps(2);
    EXPECT_FALSE(walker);
    EXPECT_EQ(Pedestrians::GeNPCCount(), 0);
}

TEST(Walkers, WaitForTheCarAndFinishATurnTheyWereStoppedIn) {
    TestStreets streets;
    const auto walker = SendWalker(streets.Straight(60), 2);
    ASSERT_TRUE(PlayUntil([&] { return walker->customAnimationIsActive; }, 1));
    streets.player->SetPosition(walker->object->Position());
    Play(4);
    EXPECT_FALSE(walker->customAnimationIsActive);
    EXPECT_LT(walker->object->Position().z, 2);

    streets.player->SetPosition(TestStreets::kBystander);
    Play(1.9f);
    EXPECT_LT(walker->object->Position().z, 2);
    // Getting from below 2 to beyond 5 takes a good second of walking, and the rest of the time
    // goes into finishing the turn.
    Play(2);
    EXPECT_GT(walker->object->Position().z, 5);
}

TEST(Walkers, ComeInSixteenLooks) {
    TestStreets streets;
    const auto road = streets.Straight(60);
    std::set<std::tuple<std::string, float, float>> looks;
    for (int i = 0; i < 20; ++i) {
        const Ref<Object> figure = SendWalker(road, 30)->object;
        const Vec2 offset = figure->GetInChildren<SkinnedMeshRenderer>()->uvOffset;
        looks.emplace(figure->name, offset.x, offset.y);
    }
    // Twenty walkers leave room for just four repeats, which independent random picks would seldom
    // manage.
    EXPECT_EQ(looks.size(), 16U);
}

TEST(Walkers, OneShoulderAtATimeHasAPairThatWalksAlongIt) {
    TestStreets streets;
    const Ref<Object> parent = NewObject("Shoulders");
    CastWalkers(*parent->Add<Ridu2017ShoulderNPCManager>());
    const auto addEastbound = [&](Vec3 start) {
        const auto shoulder = parent->AddChild("Shoulder", start, {0, 90, 0})->Add<Ridu2017ShoulderManager>();
        shoulder->lengthCount = 2;
        shoulder->detector = shoulder->object->AddChild("Detector");
        shoulder->right = shoulder->object->AddChild("Right", {2, 0, 0}, {0, 180, 0});
        shoulder->left = shoulder->object->AddChild("Left", {-32, 0, 30});
        shoulder->Configure();
        return shoulder;
    };
    const auto first = addEastbound({0, 0, 100});
    const auto second = addEastbound({50, 0, 100});

    first->Enter();
    Play(3);
    // The shoulder's yaw of 90 turns the local offset {2, 0, 0} into {0, 0, -2}, so this one
    // starts at {0, 0, 98} and has come 9 units in three seconds. The left one starts at {30, 0,
    // 132} and walks the other way, to x = 21.
    EXPECT_TRUE(IsNear(first->rightNPC->Position(), {9, 0, 98}, 0.2f));
    EXPECT_TRUE(IsNear(first->rightNPC->Forward(), kRight));
    EXPECT_TRUE(IsNear(first->leftNPC->Position(), {21, 0, 132}, 0.2f));

    second->Enter();
    PlayFrames();
    EXPECT_FALSE(first->leftNPC || first->rightNPC);
    streets.player->SetPosition({400, 0, 0});
    PlaySteps(2);
    EXPECT_FALSE(second->leftNPC);
    EXPECT_EQ(Pedestrians::GeNPCCount(), 0);
}

}  // namespace
}  // namespace kerb
