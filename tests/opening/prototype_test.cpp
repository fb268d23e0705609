#include "content/models/people/people.h"
#include "opening/avatar.h"
#include "opening/prototype/prototype_scene.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "shared/start_animation.h"
#include "support/play.h"

namespace kerb {
namespace {

/// A ring of four waypoints round a car, the last of them at its rear right door.
struct Prototype {
    Ref<Object> root;
    Ref<TaxiCarPathfinding> paths;
    Ref<TaxiStartScene> scene;

    Prototype() {
        Scenes::BuildWhole([this] {
            root = NewObject("Prototype");
            paths = root->Add<TaxiCarPathfinding>();
            paths->_startPoint = root->AddChild("Start");
            paths->_doorBackRight = root->AddChild("Door", {2, 0, -1});
            for (const Vec3 place : {Vec3(0, 0, 5), Vec3(-2, 0, 0), Vec3(0, 0, -4), kZero})
                paths->_points.push_back(root->AddChild("Point", place));
            for (size_t i = 0; i < 4; ++i) {
                const auto point = paths->_points[i]->Add<TaxiCarPathfindingPoint>();
                point->_isDoor = i == 3;
                point->_nextPoint = paths->_points[(i + 1) % 4];
                point->_previousPoint = paths->_points[(i + 3) % 4];
            }
            root->Add<TaxiClientSettings>();
            scene = root->Add<TaxiStartScene>();
            scene->_playerCustomise = root->Add<PlayerCustomise>();
            scene->_playerCustomise->prefs = root->Add<PlayerCustomisePrefs>();
            scene->_pathfinding = paths;
            scene->_player = root->AddChild("Passenger", {0, 0, 6});
            BuildClientBody(scene->_player, 0);
            scene->_player->Add<StartAnimation>();
        });
    }
};

TEST(OpeningPrototype, ThePassengerRunsTheShorterWayRoundAndArrivesOnce) {
    const Prototype prototype;
    const LogRecorder log;
    prototype.scene->GoToCar();
    EXPECT_EQ(prototype.scene->_player->Get<Animator>()->State(), "run");
    Play(3);
    EXPECT_TRUE(IsNear(prototype.scene->_player->Position(), {2, 0, -1}, 0.1f));
    EXPECT_EQ(log.Count("ClientOnDoorComplete"), 1);
}

TEST(OpeningPrototype, AChainWithoutADoorEndsTheSearch) {
    const Prototype prototype;
    prototype.paths->_points.back()->Get<TaxiCarPathfindingPoint>()->_isDoor = false;
    prototype.scene->GoToCar();
    Play(1);
    EXPECT_FALSE(prototype.scene->_movePath->IsActive());
    EXPECT_TRUE(IsNear(prototype.scene->_player->Position(), {0, 0, 6}));
}

}  // namespace
}  // namespace kerb
