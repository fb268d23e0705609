// The tools that --dev puts into the career.
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/gui_3d.h"
#include "content/models/markers/car_effects.h"
#include "content/scenes/career/career_scene.h"
#include "content/scenes/career/opening/prototype_yard.h"
#include "content/scenes/city/city_scenery.h"
#include "content/scenes/city/street_navigation.h"
#include "content/ui/widgets.h"
#include "devtools/benchmark.h"
#include "devtools/inspection.h"
#include "devtools/overlay.h"
#include "devtools/scene_helpers.h"
#include "devtools/shortcuts.h"
#include "devtools/toggles.h"
#include "opening/avatar.h"
#include "opening/prototype/prototype_scene.h"
#include "platform/device/embedded.h"
#include "platform/device/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/time/clock.h"
#include "screens/hud.h"
#include "world/crossings/cross_point.h"

namespace kerb {
namespace {

using Column = DeveloperPanel::Column;

constexpr int kLastDriverToLoad = 20;
constexpr float kBenchmarkSpeed = 28;  ///< units a second
constexpr Vec3 kBenchmarkGoal{260, 0, 200};
constexpr uint32_t kHeatColors[] = {0x2F6BFF, 0x3DDC84, 0xFFE14D, 0xFF9A2E, 0xFF3B30};
// A negative amount is spent, a positive one added.
constexpr float kMoneyAmounts[] = {100, 1000, -100, -1000};

// Makes a panel entry that runs `method` on `tool`. The reference is copied into the action and
// followed only at the press, without a check, so the tool must exist by then.
template <class Tool, class Method>
DeveloperPanel::Action Calls(std::string name, Ref<Tool> tool, Method method) {
    return {std::move(name), [tool, method] { std::invoke(method, *tool); }};
}

// Reuses the tool if the holder has one, so that pressing a button again does not pile up copies.
template <class Tool>
Ref<Tool> ToolOn(Ref<Object> holder) {
    const Ref<Tool> present = holder->Get<Tool>();
    return present ? present : holder->Add<Tool>();
}

/// From the start across the city, at an even speed.
void StoreBenchmarkPath(AutoPilot& pilot) {
    // The route must have at least two points, as the first facing is taken from its second.
    const StreetPlan& plan = OpenCityPlan();
    const std::vector<Vec3> route =
        RouteAlongStreets(plan, plan.startPosition, plan.startYaw, kBenchmarkGoal);
    Vec3 at = route.front();
    Quat facing = LookRotation(route[1] - at);
    for (const Vec3 next : route) {
        // Stops within one step of a corner and does not snap to it. The next leg goes on from
        // there, which keeps the stored points evenly spaced, and the direction given to
        // LookRotation is never zero.
        while (Distance(at, next) > kBenchmarkSpeed * Time::kStep) {
            // Each step turns 0.3 of the angle still left, which rounds the corners: of a 90
            // degree turn the first step takes 27 and the next 18.9.
            facing = Slerp(facing, LookRotation(next - at), 0.3f);
            at = MoveToward(at, next, kBenchmarkSpeed * Time::kStep);
            pilot.position.push_back(at);
            pilot.rotation.push_back(facing);
        }
    }
}

/// The car is taken out of the physics meanwhile, so that every run is the same.
Sequence RunBenchmark(Ref<AutoPilot> pilot, Ref<HUDFPS> meter) {
    // Refuses to start during a run or without a path, which is the case in the town until one is
    // recorded. The check for a disabled pilot also turns away a second press while the first is
    // waiting for its step below.
    if (pilot->play || !pilot->IsEnabled() || pilot->position.empty()) co_return;
    // Components step in the order they woke, and the meter must sample before the pilot moves on.
    pilot->SetEnabled(false);
    co_await NextStep();
    pilot->SetEnabled(true);

    const Ref<Rigidbody> body = pilot->target->Get<Rigidbody>();
    const bool wasKinematic = body->IsKinematic();
    // Ends any recording under way, so the path is not being recorded while it is played back.
    pilot->record = false;
    body->SetKinematic(true);
    // The loop below waits on `play`, so this call has to have set it by the time it returns.
    meter->StartBenchmark();
    while (pilot->play) co_await NextFrame();

    body->SetKinematic(wasKinematic);
    // Cannot be zero in the division below, since an empty path was turned away at the start.
    const size_t steps = pilot->position.size();
    Log("Benchmark: {} steps, mean {:.1f} FPS, min {:.1f}, max {:.1f}, {} drops, {} critical", steps,
        meter->frameBenchmark / static_cast<float>(steps), meter->frameBenchmarkMin, meter->frameBenchmarkMax,
        meter->frameDrop, meter->frameCritical);
}

// The window starts hidden; the benchmark button shows it. The pilot drives the player's car, and
// gets a ready path in the open city only.
Ref<HUDFPS> AddFrameRateWindow(const CareerScene& scene, Ref<Object> root) {
    const Ref<HUDFPS> meter = root->AddChild("Frame Rate")->Add<HUDFPS>();
    meter->object->SetActive(false);
    root->Add<Ridu2017AutoActive>()->gameObjects = {meter->object};
    meter->pilot = root->AddChild("Pilot")->Add<AutoPilot>();
    meter->pilot->target = scene.playerCar;
    if (scene.IsOpenCity()) StoreBenchmarkPath(*meter->pilot);
    return meter;
}

Ref<Ridu2017GUIMoneyControll> AddMoneyPanel(Ref<Object> canvas) {
    const auto panel = canvas->Add<Ridu2017GUIMoneyControll>();
    panel->buttons = AddCard(canvas, "Money", At(Anchor::kBottom, {0, Theme::kMargin}, {480, 60}));
    // Five buttons, 92 apart, have their centres at -184, -92, 0, 92 and 184. The outermost edges
    // are at 227 either way, inside the card's half width of 240.
    float x = -184;
    const auto add = [&](const std::string& name, std::function<void()> action) {
        AddButton(panel->buttons, name, Centered({x, 0}, {86, 40}), {ButtonKind::Plain, name})
            ->onClick.Add(panel, std::move(action));
        x += 92;
    };
    for (const float amount : kMoneyAmounts) {
        // SpendMoney is given a positive sum, so the button for -100 calls it with 100.
        add(fmt::format("{:+}", amount),
            [=] { amount > 0 ? panel->AddMoney(amount) : panel->SpendMoney(-amount); });
    }
    add("Reset", [=] { panel->ResetMoney(); });
    return panel;
}

// The player's car must have its Rigidbody already, as the sleep detector is given it here.
void AddWatchers(const CareerScene& scene, Ref<Object> canvas) {
    canvas->Add<Ridu2017Debug>();
    canvas->Add<Ridu2017GUITest>()->guiController = scene.core->guiController;
    const auto sleep = canvas->Add<Ridu2017SleepDetector>();
    sleep->rBody = scene.playerCar->Get<Rigidbody>();
    sleep->icon = AddBadge(canvas, "bedtime", At(Anchor::kLeft, {4, 70}, {28, 28}), Theme::kSky)->object;
    scene.playerCar->Add<CarCollider>();
}

/// By these a developer finds the scene's main parts, as with the headless player's `objects`.
void AddMarkers(const CareerScene& scene, Ref<Object> root) {
    root->Add<ProDebug>();
    root->Add<Changelog>();
    root->Add<NativeDialogManager>();
    scene.core->object->Add<Ridu2017>();
    scene.playerCar->Add<CarDebug>();
    scene.playerCar->Add<GPS_Agent>();
    if (scene.edition == GameName::Bus_1) scene.playerCar->Add<BusPassangerManager>();
    scene.city->scenery.ground->Add<WorldCollider>();
    // Not on the ground, whose mesh colliders are the kerbs that the car mounts.
    scene.city->scenery.props->Add<Pavements>();
}

// Points the toggles at the scene's groups. It reads the dashboard, the controls, the car's body
// and the scenery, so their builders must have run. Some fields hold something other than their
// names suggest: `lod` is given the skyline and `pavements` the street props.
Ref<FpsTest> AddToggles(const CareerScene& scene, Ref<Object> root) {
    const Ref<FpsTest> toggles = root->Add<FpsTest>();
    const Scenery& scenery = scene.city->scenery;
    toggles->buildings = scenery.buildings;
    toggles->lod = scenery.skyline;
    toggles->road = scenery.ground;
    toggles->pavements = scenery.props;
    // The open city and the town keep their traffic in different fields of the game switch.
    toggles->traffic = scene.IsOpenCity() ? scene.gameSwitch->traffic : scene.gameSwitch->taxi1Traffic;
    toggles->gps = scene.gameSwitch->gps;
    // The map exists in the open city only; elsewhere the field stays unset.
    if (scene.mapCamera) toggles->gpsContent = scene.mapCamera->object;
    toggles->gui3d = scene.core->gui3D->object;
    toggles->car = scene.carManager->playerCarBody;
    toggles->gui = scene.hud->object;
    return toggles;
}

// The labels follow what AddToggles put into the fields, which is why ChangeLod appears as the
// skyline and ChangePavements as the street props.
Column GroupColumn(Ref<FpsTest> toggles) {
    return {
        "Switch",
        {Calls("Buildings", toggles, &FpsTest::ChangeBuildings),
         Calls("Skyline", toggles, &FpsTest::ChangeLod), Calls("Traffic", toggles, &FpsTest::ChangeTraffic),
         Calls("Route", toggles, &FpsTest::ChangeGPS), Calls("Map", toggles, &FpsTest::ChangeGPSContent),
         Calls("Ground", toggles, &FpsTest::ChangeRoad),
         Calls("Street props", toggles, &FpsTest::ChangePavements),
         Calls("Dashboard", toggles, &FpsTest::ChangGui3d),
         Calls("Car body", toggles, &FpsTest::ChangeCarContent),
         Calls("Controls", toggles, &FpsTest::ChangeGui)}};
}

Column SpeedColumn(Ref<FpsTest> toggles, Ref<HUDFPS> meter) {
    const auto benchmark = [meter] {
        // The window starts inactive, so it is woken before the run that needs its samples.
        meter->object->SetActive(true);
        RunBenchmark(meter->pilot, meter);
    };
    const auto record = [pilot = meter->pilot] {
        // Recording is refused during playback, so that the path being followed is not changed
        // under the pilot.
        if (!pilot->play) pilot->StartRecording();
    };
    return {"Speed",
            {Calls("Frame rate", toggles, &FpsTest::ChangeFps),
             Calls("Vertical sync", toggles, &FpsTest::ChangeSyncType),
             Calls("Resolution", toggles, &FpsTest::ChangeResolution),
             Calls("Half resolution", toggles, &FpsTest::SetResolution),
             {"Benchmark", benchmark},
             {"Record path", record},
             {"Stop recording", [meter] { meter->pilot->record = false; }}}};
}

/// One point further along the town's crossing graph at each press.
void TraceCrossings(Vadu2018PathFind& path) {
    // FindNext must leave at least one point in the path, as the last one is read without a check.
    path.FindNext();
    const Vec3 last = path.pathPoints.back()->object->Position();
    Log("Crossing path: {} points, the last at ({:.1f}, {:.1f})", path.pathPoints.size(), last.x, last.z);
}

// Builds the city tools along with their buttons: the heat map gets an object of its own, while
// the rotation checks sit on the buildings they examine.
Column CityColumn(const CareerScene& scene, Ref<Object> root) {
    const Ref<HeatMap> heat = root->AddChild("Heat Map", {-500, 30, -500})->Add<HeatMap>();
    heat->city = scene.city->scenery.buildings;
    heat->cube = MeshBuilder().Box(kZero, kOne).Build();
    // The materials keep the order of kHeatColors, so reordering that table reorders the heat
    // map's scale.
    for (const uint32_t color : kHeatColors) heat->materials.push_back(MakeMaterial({.color = Rgb(color)}));

    const Ref<RotationFix> checks = heat->city->Add<RotationFix>();
    Column city{
        "City",
        {Calls("Heat map", heat, &HeatMap::Generate),
         Calls("Clear heat map", heat, &HeatMap::DestroyAllChild),
         Calls("List angles", checks, &RotationFix::FixRotations),
         {"Count objects",
          [checks] {
              Log("{} objects, {} mirrored", checks->GetObjectCount(), checks->CheckInverseScale());
          }},
         {"Drop bare meshes", [checks] { Log("{} meshes dropped", checks->RemoveWrongMeshFilter()); }},
         Calls("List listeners", scene.cameras->object->Add<ComponentFinder>(), &ComponentFinder::Search)}};
    // The button appears only where a path finder is found, be it active or not.
    if (const Ref<Vadu2018PathFind> path = FindFirst<Vadu2018PathFind>(Inactive::Include))
        city.actions.push_back({"Trace crossings", [path] { TraceCrossings(*path); }});
    return city;
}

/// A copy of the player's model that stands beside the car, for the model tools to work on.
class ModelBench : public Component {
public:
    Ref<Ridu2017CarManager> cars;
    Ref<Object> flame;
    Ref<Object> nozzle;

    // Never comes back empty, because Model() adds the markers to each copy it makes.
    Ref<TestCarPrefab> Markers() { return Model()->GetInChildren<TestCarPrefab>(); }
    // Measures the object of the first mesh renderer found in the copy, not the copy as a whole.
    void Measure() { ToolOn<SizeTool>(Model()->GetInChildren<MeshRenderer>()->object)->GetSize(); }
    /// Poses its doors and wheels as those of the player's car are.
    void Align() {
        // The script sits on the player's own body mesh and is reused. Its target is set at each
        // call because the copy may have been removed and made anew since the last one.
        const Ref<CloneScript> script = ToolOn<CloneScript>(cars->playerCarBodyMesh);
        script->clone = Model();
        script->Clone();
    }
    // The reference is not reset, so Model() relies on its testing false once the object is
    // destroyed.
    void Clear() { Destroy(model); }

private:
    // Makes the copy when a tool first needs it and then keeps it. After a change of car it still
    // shows the earlier model until Clear is called.
    Ref<Object> Model() {
        if (model) return model;
        const Ref<Object> car = cars->playerCar;
        // In the car's own frame: 5 to its left and 6 ahead, facing the same way.
        model = Copy(Resources::LoadModel("Car_" + cars->carName), car->ToWorld({-5, 0, 6}), car->Rotation());
        // Without colliders the copy cannot push the player's car or stop it.
        for (const Ref<Collider>& collider : model->GetAllInChildren<Collider>()) collider->SetEnabled(false);
        const Ref<TestCarPrefab> markers = model->AddChild("Tools")->Add<TestCarPrefab>();
        markers->flame = flame;
        markers->fuelPistol = nozzle;
        return model;
    }

    Ref<Object> model;
};

// Any of these buttons but the last makes the copy if there is none, even the one that hides the
// markers.
Column ModelColumn(const CareerScene& scene, Ref<Object> root) {
    const Ref<ModelBench> bench = root->Add<ModelBench>();
    bench->cars = scene.carManager;
    // No driving control triggers this flame, so it is set to play as soon as it is enabled.
    bench->flame =
        BuildTemplate("Flame", [](Ref<Object> flame) { AddNitroFlame(flame)->playsOnEnable = true; });
    bench->nozzle = BuildTemplate("Nozzle", AddFuelNozzle);
    return {"Car model",
            {{"Show markers", [bench] { bench->Markers()->AddTestElements(); }},
             {"Hide markers", [bench] { bench->Markers()->RemoveAll(); }},
             Calls("Measure", bench, &ModelBench::Measure),
             Calls("Align to car", bench, &ModelBench::Align),
             Calls("Remove model", bench, &ModelBench::Clear)}};
}

/// The first design of the opening, beside the car in the yard.
Column PrototypeColumn(const CareerScene& scene, Ref<Object> root) {
    // The prototype is built along with the panel, not at a press, and its drivers are read once
    // here, so AddOpeningPrototype must have set them when it returns.
    const Ref<TaxiStartScene> prototype = AddOpeningPrototype(scene.playerCar, root);
    const Ref<TaxiStartSceneDrivers> drivers = prototype->_drivers;
    return {"Prototype",
            {Calls("Passenger to car", prototype, &TaxiStartScene::GoToCar),
             Calls("Next driver", drivers, &TaxiStartSceneDrivers::SetNextSkin),
             Calls("Other gender", drivers, &TaxiStartSceneDrivers::SetNextGender)}};
}

/// It works while the driver is being dressed.
DeveloperPanel::Action LoadDriversAction() {
    // Found while the panel is built and used at once, so the opening with its avatar must already
    // be in the scene, though it may be inactive.
    const Ref<PlayerCustomise> avatar = FindFirst<PlayerCustomise>(Inactive::Include);
    avatar->myPlayerEndId = kLastDriverToLoad;
    const auto load = [avatar] {
        // Checked again at the press, since the avatar or its start scene may be gone by then; the
        // button then does nothing.
        if (avatar && avatar->_startScene) avatar->GetPlayer();
    };
    return {.name = "Load drivers", .run = load, .closesPanel = true};
}

}  // namespace

// Belongs after the other builders: it reads the car, the cameras, the city, the dashboard and the
// controls from `scene` without checking for them. The frame rate window comes before the overlay
// and the speed column, which both use it.
void AddDeveloperTools(CareerScene& scene) {
    Resources::Register<std::string>(ProjectInfo::kResource,
                                     [] { return std::string(EmbeddedFile("runtime-config.json")); });
    const Ref<Object> root = NewObject("Developer Tools");
    const Ref<Object> canvas = NewCanvas("Developer Canvas", CanvasOrder::kDeveloper);
    AddWatchers(scene, canvas);
    AddMarkers(scene, root);

    const Ref<HUDFPS> meter = AddFrameRateWindow(scene, root);
    const Ref<DebugGUI> overlay = root->Add<DebugGUI>();
    overlay->hud = scene.hud->object;
    overlay->fpsMonitor = meter->object;

    const Ref<FpsTest> toggles = AddToggles(scene, root);
    // The money panel and the avatar's setting are made while this list is filled. The covered
    // cars' manager must already be on the catalogue's object, as it is looked up here and not at
    // the press.
    const Column game{"Game",
                      {Calls("Money", AddMoneyPanel(canvas), &Ridu2017GUIMoneyControll::ShowHideButtons),
                       LoadDriversAction(),
                       Calls("Reset cars, quit", scene.carManager->object->Get<Ridu2017CoveredCarsManager>(),
                             &Ridu2017CoveredCarsManager::ResetCars)}};
    // A braced list is evaluated from left to right, so the columns also create their objects and
    // tools in the order shown.
    root->Add<DeveloperPanel>()->columns = {game,
                                            CityColumn(scene, root),
                                            ModelColumn(scene, root),
                                            SpeedColumn(toggles, meter),
                                            GroupColumn(toggles),
                                            PrototypeColumn(scene, root)};
}

}  // namespace kerb
