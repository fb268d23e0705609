/*
 * Builds the garage where the player browses cars and starts the engine, and wires its buttons.
 * AddGarageScreen puts the screen component, ratings, older controls, banner and cover on one
 * canvas, then the strip and the page counter on a second canvas above it. For selecting and
 * starting, the screen component is asked first, and the strip hears of the press only if it
 * agrees. Connect comes last: it copies what the screen needs from the scene, and leaves a few
 * references until the scene is whole.
 */
#include "career/dispatch/bus_gameplay.h"
#include "career/dispatch/key.h"
#include "career/dispatch/taxi_gameplay.h"
#include "career/state/game_core.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/car_manager.h"
#include "content/scenes/career/opening/dressing_panels.h"
#include "content/scenes/career/screens/screen_parts.h"
#include "opening/garage_panel.h"
#include "platform/physics/rigidbody.h"
#include "screens/car_select.h"
#include "screens/conventions.h"
#include "screens/new_car_banner.h"
#include "screens/widgets.h"
#include "services/statistics/car_select_analytics.h"

namespace kerb {
namespace {

using CarSelect = Ridu2017GUIStartCarSelect;
using Strip = StartSceneUICarSelect;

constexpr float kStripHeight = 120;  ///< with room for its buttons' shadows, so that all of it hides

/// Brings the ratings back each time the garage opens.
class GarageRatings : public Component {
public:
    // AddRatings fills this in just after adding the component. OnEnable uses all three bars
    // without a check, so they must be set before it runs.
    RatingBars bars;

private:
    void OnEnable() override {
        for (const Ref<Object>& bar : {bars.speed, bars.fuel, bars.condition}) {
            bar->SetActive(true);
            bar->Get<Ridu2017HudCarStatBar>()->Show(0.5f, 0.3f);
        }
    }
};

// The bars are 46 high and step down by 54, which leaves a gap of 8: their tops lie at -14, -68
// and -122. The screen and GarageRatings hold the same three objects, so both act on the same
// bars.
void AddRatings(Ref<CarSelect> screen) {
    const RatingBars bars =
        AddRatingBars(screen->object, At(Anchor::kTopRight, {-Theme::kMargin, -14}, {180, 46}), {0, -54});
    screen->speedBar = bars.speed;
    screen->fuelBar = bars.fuel;
    screen->healtBar = bars.condition;
    screen->object->Add<GarageRatings>()->bars = bars;
}

// Both captions fill the same area of the panel, so they would overlap if shown together. The two
// chevrons on the panel are bare icons with no click bound here; the large side buttons are what
// change the car, through the same methods as the strip's arrows.
void AddOlderControls(Ref<CarSelect> screen) {
    const Ref<Object> panel = screen->selectPanel =
        AddCard(screen->object, "Select panel", At(Anchor::kTop, {0, -14}, {320, 44}));
    screen->selectPanelLeftArrow =
        AddIcon(panel, "chevron_left", At(Anchor::kLeft, {8, 0}, {32, 32}))->object;
    screen->selectPanelRightArrow =
        AddIcon(panel, "chevron_right", At(Anchor::kRight, {-8, 0}, {32, 32}))->object;
    screen->selectPanelCaption = AddLabel(panel, "Choose your car", Stretched({44, 0}))->object;
    screen->selectPanelCaptionV1 = AddLabel(panel, "Choose your vehicle", Stretched({44, 0}))->object;
    screen->prevCarButton =
        AddAction(screen->object, "Previous car", At(Anchor::kLeft, {Theme::kMargin, 0}, {72, 72}),
                  {.kind = ButtonKind::Glass, .icon = "chevron_left"}, screen, &CarSelect::LoadPrevCar);
    screen->nextCarButton =
        AddAction(screen->object, "Next car", At(Anchor::kRight, {-Theme::kMargin, 0}, {72, 72}),
                  {.kind = ButtonKind::Glass, .icon = "chevron_right"}, screen, &CarSelect::LoadNextCar);
}

// The two plates overlap slightly: the yellow one reaches down to 128 above the centre, and the
// dark one, shifted to the right, reaches up to 136.
Ref<Ridu2017GUIStartNewCar> AddNewCarBanner(Ref<Object> canvas) {
    const auto banner = AddGroup(canvas, "New car")->Add<Ridu2017GUIStartNewCar>();
    banner->top = AddPlate(banner->object, "Top", Centered({-30, 170}, {460, 84}),
                           {.fill = Theme::kYellow, .radius = 16})
                      ->object;
    AddLabel(banner->top, "NEW VEHICLE", Stretched(), {.size = 52, .font = Font::BlackItalic}, Theme::kInk);
    banner->down =
        AddPlate(banner->object, "Down", Centered({70, 112}, {340, 48}), {.fill = Theme::kInk, .radius = 12})
            ->object;
    AddLabel(banner->down, "UNLOCKED", Stretched(),
             {.size = 26, .font = Font::BlackItalic, .tracking = 0.2f});
    return banner;
}

/// The strip only moves on when the screen has accepted the press.
void BindStart(Ref<Button> button, Ref<CarSelect> screen) {
    // The strip and the counter are looked up at the time of the click. AddGarageScreen binds its
    // own START button before either of them exists, so capturing them here would keep empty
    // references.
    button->onClick.Add(screen, [screen] {
        if (!screen->RunCarEngine()) return;
        screen->_startSceneUICarSelect->OnStartEnginePress();
        screen->_carCounter->Hide(0);
    });
}

void BindSelect(Ref<Button> button, Ref<CarSelect> screen) {
    button->onClick.Add(screen, [screen] {
        if (!screen->SelectCar()) return;
        screen->_startSceneUICarSelect->OnSelectElement();
        // Done after SelectCar and the strip's handler, so the screen's own START button ends up
        // hidden whatever those calls did to it. The strip has its own start button.
        screen->startEngineButton->SetActive(false);
    });
}

// Select, Locked and the unlock buttons share one place in the middle, from -124 to 124, so they
// are meant to be shown in turn. The arrows begin at 136 on either side. Start engine is wider and
// reaches 170, over the arrows, so it needs them out of the way.
Ref<Strip> AddStrip(Ref<Object> canvas, Ref<CarSelect> screen) {
    const Ref<Object> row = AddGroup(canvas, "Garage strip", At(Anchor::kBottom, {}, {520, kStripHeight}));
    const Ref<Strip> strip = row->Add<Strip>();
    const auto add = [&](std::string name, float x, float width, const ButtonFace& face) {
        return AddButton(row, std::move(name), At(Anchor::kBottom, {x, 24}, {width, 64}), face);
    };

    strip->_previousElementButton =
        add("Previous", -176, 80, {.kind = ButtonKind::Plain, .icon = "chevron_left"});
    strip->_previousElementButton->onClick.Add(screen, &CarSelect::LoadPrevCar);
    strip->_previousElementButton->onClick.Add(strip, &Strip::OnPreviewPress);
    strip->_nextElementButton = add("Next", 176, 80, {.kind = ButtonKind::Plain, .icon = "chevron_right"});
    strip->_nextElementButton->onClick.Add(screen, &CarSelect::LoadNextCar);
    strip->_nextElementButton->onClick.Add(strip, &Strip::OnNextPress);

    strip->_selectElementButton = add("Select", 0, 248, {.caption = "SELECT", .icon = "check"});
    BindSelect(strip->_selectElementButton, screen);
    strip->_lockedElementButton = add("Locked", 0, 248, {ButtonKind::Plain, "LOCKED", "lock"});
    strip->_startEngineButton =
        add("Start engine", 0, 340, {.caption = "START ENGINE", .icon = "power_settings_new"});
    BindStart(strip->_startEngineButton, screen);

    strip->_abTest = AddUnlockButtons(row, At(Anchor::kBottom, {0, 24}, {248, 64}));
    // Whichever variant is on show must both unlock the car and tell the strip, so each one gets
    // the same two listeners.
    for (const Ref<Object>& unlock : strip->_abTest->unlockButtonVariants) {
        unlock->Get<Button>()->onClick.Add(screen, &CarSelect::UnlockCar);
        unlock->Get<Button>()->onClick.Add(strip, &Strip::OnUnlockElement);
    }
    return strip;
}

void Connect(CareerScene& scene, Ref<CarSelect> screen) {
    // These references are taken at once. The scene's car manager, player car, cameras and core
    // must therefore exist before the garage is built, and the core must already have its gui3D; a
    // HUD or weather set later would not reach the screen.
    screen->carManager = scene.carManager;
    for (const CarShopPrefab& car : scene.carManager->carPrefabNames)
        screen->carPrefabNames.push_back(car.name);
    screen->carRigidbody = scene.playerCar->Get<Rigidbody>();
    screen->cameras = scene.cameras->object;
    screen->gameCore = scene.core;
    screen->gui3D = scene.core->gui3D;
    screen->HUD = scene.hud;
    screen->weatherSystem = scene.weather;
    screen->_carAnalytics = NewObject("Garage statistics")->Add<TaxiStartSceneCarSelectAnalytics>();
    // The key is searched for among all objects, so the search has to wait until every builder has
    // run. Inactive objects count too, or a key that starts switched off would be missed.
    scene.Finally([screen] {
        screen->key = FindFirst<Ridu2017Key>(Inactive::Include);
        screen->taxiV1Gameplay = screen->gameCore->taxiV1Gameplay;
        screen->busV1Gameplay = screen->gameCore->busV1Gameplay;
    });
}

}  // namespace

Ref<CarSelect> AddGarageScreen(CareerScene& scene) {
    const Ref<Object> canvas = NewCanvas("Garage screen", CanvasOrder::kDialog);
    const Ref<CarSelect> screen = canvas->Add<CarSelect>();
    screen->engineImage = AddPlaceSign(canvas, "garage", "GARAGE");
    screen->walletLabel = AddWalletLabel(canvas);
    screen->lockedIcon = AddBadge(canvas, "lock", Centered({0, 10}, {84, 84}), Theme::kPaper)->object;
    const Ref<Button> start =
        AddButton(canvas, "Start engine", At(Anchor::kBottomRight, {-Theme::kMargin, 24}, {180, 64}),
                  {ButtonKind::Good, "START", "power_settings_new"});
    screen->startEngineButton = start->object;
    BindStart(start, screen);
    AddRatings(screen);
    AddOlderControls(screen);
    screen->newCarInfo = AddNewCarBanner(canvas);
    // The cover is added after everything else on this canvas and starts fully transparent, so it
    // hides nothing until its alpha is raised.
    screen->backImage = AddPlate(canvas, "Cover", Stretched(), {.fill = Theme::kInk});
    screen->backImage->color.a = 0;

    // One step above the garage canvas, so that the strip and the counter stay above the cover.
    const Ref<Object> controls = NewCanvas("Garage controls", CanvasOrder::kDialog + 1);
    screen->_carCounter = AddPageCounter(controls, 130);
    screen->_startSceneUICarSelect = AddStrip(controls, screen);
    Connect(scene, screen);
    return screen;
}

}  // namespace kerb
