#include "content/models/people/people.h"
#include "content/scenes/career/opening/prototype_yard.h"
#include "opening/avatar.h"
#include "opening/prototype/prototype_scene.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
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

/// The prototype as the developer panel lays it out beside a car, with the driver's choices it reads.
struct Yard {
    Ref<TaxiStartScene> scene;

    Yard() {
        Scenes::BuildWhole([this] {
            const Ref<Object> root = NewObject("Yard");
            const auto avatar = root->Add<PlayerCustomise>();
            avatar->prefs = root->Add<PlayerCustomisePrefs>();
            scene = AddOpeningPrototype(root->AddChild("Car", {10, 0, 20}), root);
        });
    }

    /// The figure that shows at the driver's place, which should be the only one.
    Ref<Object> ShownDriver() const {
        const Ref<Object> man = scene->_driver->FindDeep("Man");
        const Ref<Object> woman = scene->_driver->FindDeep("Woman");
        EXPECT_NE(man->IsActive(), woman->IsActive());
        return man->IsActive() ? man : woman;
    }
};

testing::AssertionResult IsNearUv(Vec2 actual, Vec2 expected) {
    return IsNear(Vec3(actual, 0), Vec3(expected, 0));
}

/// The mean colour of the cell of a 3 × 3 atlas whose bottom left corner lies at `corner` in uv.
Color CellColor(const Bitmap& atlas, Vec2 corner) {
    const int cell = atlas.width / 3;
    const int left = static_cast<int>(std::lround(corner.x * 3)) * cell;
    const int top = (2 - static_cast<int>(std::lround(corner.y * 3))) * cell;
    Vec4 sum(0);
    for (int y = top; y < top + cell; ++y) {
        for (int x = left; x < left + cell; ++x) {
            const Color color = ToColor(atlas.At(x, y));
            sum += Vec4(color.r, color.g, color.b, color.a);
        }
    }
    const Vec4 mean = sum / static_cast<float>(cell * cell);
    return {mean.x, mean.y, mean.z, mean.w};
}

TEST(OpeningPrototype, TheDriverWearsTheAtlasCellOfEachChoiceAndEachCellIsAnotherLook) {
    const Yard yard;
    TaxiStartSceneDrivers& drivers = *yard.scene->_drivers;
    const Material& material = *drivers._material;
    EXPECT_TRUE(IsNearUv(material.uvScale, Vec2(1.0f / 3)));  // one cell

    using Press = std::function<void()>;
    const Press next = [&] { drivers.SetNextSkin(); };
    const Press previous = [&] { drivers.SetPreviousSkin(); };
    const Press gender = [&] { drivers.SetNextGender(); };
    constexpr float a = 0.3333f, b = 0.6666f;
    const struct {
        Press press;
        bool isMale;
        Vec2 cell;
    } kSteps[] = {{[] {}, true, {a, b}},
                  {next, true, {0, b}},
                  {next, true, {b, b}},
                  {next, true, {0, a}},
                  {gender, false, {b, a}},
                  {next, false, {a, a}},
                  {next, false, {0, 0}},
                  {next, false, {a, 0}},
                  {next, false, {b, a}},
                  {previous, false, {a, 0}},
                  {[&] { drivers.ShowSkin(7); }, false, {b, a}},
                  {[&] { drivers.ShowSkin(2); }, false, {0, 0}},
                  {gender, true, {0, a}},
                  {previous, true, {b, b}},
                  {[&] { yard.scene->ShowFamale(); }, false, {0, 0}}};

    ASSERT_TRUE(material.texture);
    const Bitmap atlas = material.texture->Read();
    std::vector<Color> looks;
    for (size_t step = 0; step < std::size(kSteps); ++step) {
        kSteps[step].press();
        PlayFrames();
        EXPECT_TRUE(IsNearUv(material.uvOffset, kSteps[step].cell)) << "after step " << step;
        const Ref<Object> shown = yard.ShownDriver();
        EXPECT_EQ(shown->name, kSteps[step].isMale ? "Man" : "Woman") << "after step " << step;
        EXPECT_EQ(shown->Get<SkinnedMeshRenderer>()->materials.at(0), drivers._material);
        looks.push_back(CellColor(atlas, material.uvOffset));
    }

    EXPECT_EQ(CellColor(atlas, {b, 0}).a, 0) << "the cell that no one wears is blank";
    for (size_t i = 0; i < looks.size(); ++i) {
        EXPECT_EQ(looks[i].a, 1) << "step " << i << " wears a blank cell";
        for (size_t j = 0; j < i; ++j) {
            const bool isSameCell = kSteps[i].cell == kSteps[j].cell;
            const float apart =
                Distance(Vec3(looks[i].r, looks[i].g, looks[i].b), Vec3(looks[j].r, looks[j].g, looks[j].b));
            EXPECT_EQ(apart < 0.015f, isSameCell)
                << "steps " << j << " and " << i << " are " << apart << " apart";
        }
    }
}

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
