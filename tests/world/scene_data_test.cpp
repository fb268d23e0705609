// Scene data that lacks a list, a size or a length: the component says so once and plays on without it.
#include "career/state/edition.h"
#include "platform/physics/collider.h"
#include "support/play.h"
#include "world/day_clock.h"
#include "world/people/walker_source.h"
#include "world/traffic/line_generator.h"
#include "world/traffic/traffic_light.h"
#include "world/trash.h"

namespace kerb {
namespace {

TEST(SceneData, ADayWithoutALengthStaysWhereItIs) {
    // Declared before the objects, so that it also catches what they log while they are built. No
    // test here calls ExpectFaults, so these complaints must not count as faults.
    LogRecorder log;
    const Ref<Object> sky = NewObject("Sky");
    sky->Add<Ridu2017EngineSettings>();
    const auto clock = sky->Add<Ridu2017DayNightCycle>();
    clock->isActive = true;
    clock->dayTime = 0;
    // These are 180 frames, so a count of 1 below shows that the message is not repeated with
    // each.
    Play(3);
    EXPECT_EQ(clock->hour, 12);
    EXPECT_EQ(log.Count("a day needs a length"), 1);
}

TEST(SceneData, ALightWithoutASizeSwitchesItselfOff) {
    LogRecorder log;
    const Ref<Object> box = NewObject("Flat Light");
    // The zero depth is the missing size. The lamps below hold a second defect: two greens against
    // one yellow and one red.
    box->SetLocalScale({30, 6, 0});
    box->Add<Collider>(Collider::Box{}, Collider::kTrigger);
    const auto light = box->Add<Ridu2017TrafficLight>();
    light->lightModule4 = box->Add<Ridu2017TrafficLightModule>();
    light->lightModule4->lightGreen = {box->AddChild("Green"), box->AddChild("Green 2")};
    light->lightModule4->lightYellow = {box->AddChild("Yellow")};
    light->lightModule4->lightRed = {box->AddChild("Red")};
    Play(2);
    EXPECT_FALSE(light->IsEnabled());
    EXPECT_EQ(log.Count("Flat Light has no size"), 1);
    EXPECT_GE(log.Count("lacks yellow or red lamps"), 1);
}

TEST(SceneData, ACurveWithoutAResolutionLaysNoLanes) {
    LogRecorder log;
    const Ref<Object> piece = NewObject("Curve");
    const auto road = piece->Add<Ridu2017TrafficLineGenerator>();
    // The helper is in place, so the resolution is the one thing the curve lacks.
    road->helper = piece->AddChild("Helper", {-18.75f, 0, 0});
    road->resolution = 0;
    road->CreateCourve();
    PlayFrames();
    // The one child is the helper; a lane would have added another.
    EXPECT_EQ(piece->Children().size(), 1u);
    EXPECT_EQ(log.Count("resolution above 0"), 1);
}

TEST(SceneData, SourcesWithoutTemplatesHandOutNothing) {
    LogRecorder log;
    const auto walkers = NewObject("Walkers")->Add<WalkerSource>();
    const auto trash = NewObject("Trash")->Add<Ridu2017TrashMenager>();
    const Ref<Object> detector = NewObject("Detector");
    PlayFrames();

    // Both sources answer with an empty reference, so a caller has to test what it gets.
    EXPECT_FALSE(walkers->GetNPC());
    EXPECT_FALSE(trash->GetRandomTrash());
    // Takes the detector as the parent for the trash, so its having no children afterwards proves
    // that nothing was made.
    Ridu2017TrashMenager::CreateTrash(detector);
    PlayFrames();
    EXPECT_TRUE(detector->Children().empty());
    EXPECT_EQ(log.Count("has no walker templates"), 1);
    EXPECT_EQ(log.Count("has no trash"), 1);
    EXPECT_EQ(log.Count("needs four super trash objects"), 1);
}

}  // namespace
}  // namespace kerb
