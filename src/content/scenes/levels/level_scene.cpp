/*
 * Chooses the active level's plan and puts the level's scene together from it. BuildLevelScene
 * fills one LevelScene step by step, and later steps read what earlier ones stored there, so their
 * order matters. The overlays made here hide themselves while the pause or another screen is up.
 * The star times are worked out from the same level plans.
 */
#include "content/scenes/levels/level_scene.h"

#include "content/scenes/levels/level_builders.h"
#include "content/scenes/levels/level_screens.h"
#include "content/scenes/levels/level_world.h"
#include "content/ui/widgets.h"
#include "levelgame/results/result_screens.h"
#include "levelgame/state/game_settings.h"
#include "levelgame/state/level_core.h"

namespace kerb {
namespace {

// The number of star times made, and so the upper limit for the configured level count.
constexpr int kMostLevels = 24;
constexpr float kNoticeSeconds = 7;

/// Shows its object for a few seconds.
class Notice : public Component {
    void OnStart() override { Destroy(object, kNoticeSeconds); }
};

class DrivingOverlay : public Component {
    void OnLateFrame() override {
        // Only the Canvas is switched, not the object, so this component keeps running and can
        // show the overlay again. It sets the state every frame, so a Canvas disabled from
        // elsewhere would not stay so.
        object->Get<Canvas>()->SetEnabled(!LevelCore::INSTANCE->hudPause->visible &&
                                          !LevelCore::IsScreenDisplay());
    }
};

LevelPlan ActivePlan() {
    if (GameSettings::TIME_TRIAL) return TimeTrialPlan();
    LevelPlan plan = PlanOfLevel(CoreSettings::GetActiveLevel());
    if (GameSettings::MEDICAL_CAR) return plan;
    // The plan is a copy, so the level's own plan keeps its mission. The briefing goes with the
    // mission, and level 0's takes its place.
    plan.mission = Mission::None;
    plan.briefing = PlanOfLevel(0).briefing;
    return plan;
}

/// What a good driver loses at one stop, in seconds.
int SecondsFor(Mission mission) {
    switch (mission) {
        case Mission::None: return 0;
        case Mission::Freight: return 28;
        case Mission::Cannon: return 20;
        case Mission::Rescue: return 42;
        case Mission::BuildingSite:
        case Mission::Harvest: return 14;
        default: return 7;
    }
}

}  // namespace

Ref<Object> AddDrivingOverlay(Ref<Object> parent, std::string name) {
    Ref<Object> canvas = NewCanvas(std::move(name), CanvasOrder::kHud, parent);
    canvas->Add<DrivingOverlay>();
    return canvas;
}

Ref<Object> AddNotice(const LevelScene& scene, std::string_view words, NoticeSpan span) {
    const Ref<Object> canvas = AddDrivingOverlay(scene.hud, "Notice");
    const Ref<Image> plate = AddPlate(canvas, "Plate", At(Anchor::kTop, {0, -96}, {540, 40}), Theme::kGlass);
    AddLabel(plate->object, std::string(words), Stretched({18, 0}), Sized(Theme::kHeading, 18));
    if (span == NoticeSpan::kAFewSeconds) canvas->Add<Notice>();
    return canvas;
}

void BuildLevelScene() {
    LevelScene scene{.plan = ActivePlan()};
    AddLevelWorld();
    scene.core = NewObject("Level")->AddChild("Level Core")->Add<LevelCore>();
    scene.core->SetStartRank(kRankLevelCore);
    scene.core->HUD = scene.hud = NewObject("HUD");
    scene.core->object->Add<Live>();
    AddLevelScreens(scene.hud);

    // The windbreak, the route and the radar need the car, and the radar needs the compass that
    // the route makes.
    AddLevelVehicle(scene);
    AddWindbreak(scene.car);
    AddLevelRoute(scene);
    AddLevelCameras(scene);
    AddLevelControls(scene);
    AddLevelRadar(scene);
    AddMission(scene);
    AddLevelTraffic(scene);
    AddNotice(scene, scene.plan.briefing);
}

std::vector<int> LevelStarTimes() {
    constexpr int kSecondsForALeg = 8;
    constexpr int kSecondsToGetGoing = 6;
    std::vector<int> times;
    for (int level = 0; level < kMostLevels; ++level) {
        const LevelPlan& plan = PlanOfLevel(level);
        int goodDrive = kSecondsToGetGoing;
        for (int leg = 1; leg < std::ssize(plan.moves); ++leg) {
            goodDrive += kSecondsForALeg + (plan.HasMissionOn(leg) ? SecondsFor(plan.mission) : 0);
        }
        // Half of a good drive, as three stars allow twice this. Four moves with one rescue give 6
        // + 3 * 8 + 42 = 72, so 36 is stored. An odd sum is rounded down.
        times.push_back(goodDrive / 2);
    }
    return times;
}

}  // namespace kerb
