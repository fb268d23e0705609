// The driving controls keep to the sides: the phone hangs from the top middle, and the dials fill the bottom.
#include "career/jobs/pause.h"
#include "career/jobs/respawn.h"
#include "career/state/simulation.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/car.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/cockpit.h"
#include "career/vehicle/gui_3d.h"
#include "content/art/screen_art.h"
#include "content/scenes/career/screens/screen_parts.h"
#include "levelgame/controls/steer_wheel.h"
#include "screens/hud.h"
#include "screens/pause_screen.h"

namespace kerb {
namespace {

constexpr float kSwitchSize = 48;

struct KeyHint {
    const char* keys;
    const char* action;
};

// AddKeyHints spaces these 84 apart from a fixed start, which centres exactly five. Another number
// of hints needs another start there.
constexpr KeyHint kKeyHints[] = {
    {"↑ ↓", "Drive"}, {"← →", "Steer"}, {"Space", "Brake"}, {"Shift", "Nitro"}, {"Esc", "Pause"}};

/// A small round button in a top corner, `column` places in from the side and `row` places down.
Ref<Button> AddSwitch(Ref<Object> panel, std::string name, Vec2 corner, float column, float row,
                      std::string icon = {}) {
    // Neighbouring switches stand 58 apart, which leaves a gap of 10.
    constexpr float kPitch = kSwitchSize + 10;
    // Offsets grow to the right and upwards, so a switch in a right corner has to move by negative
    // x to stay on the screen. In the top left, column 1 of row 0 lies at margin + 58 and -14, and
    // column 0 of row 1 at margin and -72. Any corner whose x is not 0 counts as a right one.
    const float inward = corner.x == 0 ? 1 : -1;
    const Vec2 offset(inward * (Theme::kMargin + column * kPitch), -14 - row * kPitch);
    return AddButton(panel, std::move(name), At(corner, offset, Vec2(kSwitchSize)),
                     {.kind = ButtonKind::Glass, .icon = std::move(icon)});
}

/// A button that works one of the car's controls for as long as it is held.
Ref<Image> AddControl(Ref<Object> panel, std::string name, const Placement& placement, std::string icon,
                      ScreenControl control) {
    // The icon may be empty, as it is for the pedals and the brake, which then put their own
    // symbol or word on the button.
    const Ref<Object> button =
        AddButton(panel, std::move(name), placement, {.kind = ButtonKind::Glass, .icon = std::move(icon)})
            ->object;
    // The parameter only carries the two settings; the component that works on the button is a new
    // one made from them. The name is a plain string, so the compiler will not notice a changed
    // spelling such as that of "Breake".
    button->Add<ScreenControl>(control.name, control.axisValue);
    return button->Get<Image>();
}

// The sign of `push` decides both the direction on the "Vertical" axis and which way the arrow
// points, so the two cannot disagree.
void AddPedal(Ref<Object> panel, std::string name, const Placement& placement, float push, Color accent) {
    const Ref<Image> pedal = AddControl(panel, std::move(name), placement, {}, {"Vertical", push});
    pedal->plate.radius = 20;
    AddIcon(pedal->object, push > 0 ? "keyboard_double_arrow_up" : "keyboard_double_arrow_down",
            At(Anchor::kTop, {0, -8}, {40, 40}), accent);
    // The treads stop 56 short of the top to stay clear of the arrow, which takes up the first 48.
    // A pedal 152 high gets five, at 16, 32, 48, 64 and 80; one 104 high gets two, at 16 and 32.
    for (float y = 16; y < placement.size.y - 56; y += 16) {
        AddPlate(pedal->object, "Tread", Across(Anchor::kBottom, y, 6, 18),
                 {.fill = kWhite.WithAlpha(0.45f), .radius = kRound});
    }
}

void AddLeftPanel(CareerScene& scene, Ridu2017GUIHUD& hud) {
    const Ref<Object> panel = hud.leftButtons = AddGroup(hud.object, "Left panel");
    // BindToAll waits until the scene is whole and then binds every matching component, inactive
    // ones included. The targets are gathered once, so a component created after that does not
    // hear the button.
    BindToAll(scene, AddSwitch(panel, "Pause", Anchor::kTopLeft, 0, 0, "pause"), &Ridu2017Pause::CheckPause);
    BindToAll(scene, AddSwitch(panel, "Respawn", Anchor::kTopLeft, 1, 0, "restart_alt"),
              &Ridu2017CarRespawn::Respawn);
    // It shows and hides the screen's dials, which the cockpit view replaces with the car's own.
    const Ref<Button> dials = AddSwitch(panel, "Dials", Anchor::kTopLeft, 2, 0, "speed");
    BindToAll(scene, dials, &Ridu2017GUI3D::OnShowHideClockFast);
    scene.cameras->cameraOutsideButtons.push_back(dials);
    BindToAll(scene, AddSwitch(panel, "Horn", Anchor::kTopLeft, 0, 1, "campaign"),
              &Ridu2017CarAudio::PlayHorn);

    // The second arrow button starts 120 further in than the first: the width of 104 and a gap of
    // 16.
    const Vec2 size(104);
    hud.leftButton =
        AddControl(panel, "Left", At(Anchor::kBottomLeft, {Theme::kMargin, Theme::kMargin}, size),
                   "chevron_left", {"Horizontal", -1})
            ->object;
    hud.rightButton =
        AddControl(panel, "Right",
                   At(Anchor::kBottomLeft, {Theme::kMargin + size.x + 16, Theme::kMargin}, size),
                   "chevron_right", {"Horizontal", 1})
            ->object;

    const Ref<Image> wheel =
        AddPicture(panel, "Steering wheel", At(Anchor::kBottomLeft, {7.5f, 7.5f}, {280, 280}).Pivoted(),
                   SteeringWheelPicture(scene.edition == GameName::Bus_1));
    wheel->color.a = 0.92f;
    hud.wheel = wheel->object;
    hud.wheel->Add<HUD_SteerWheel>();
    // The wheel takes the same corner as the two arrow buttons, so it starts hidden and the arrows
    // are what shows at first.
    hud.wheel->SetActive(false);
}

/// They belong to the driving simulation, and hide themselves in a career.
Ref<SimCarButtonsHud> AddLightSwitches(CareerScene& scene, Ref<Object> panel) {
    using Stalk = CarPlayableElementsLightsBlinker;
    // Takes the handler as a pointer to a method, so that one helper serves all four switches. It
    // answers the object, which is what the two components below keep.
    const auto add = [&](const char* name, float column, float row, const char* icon,
                         void (Stalk::*press)()) {
        const Ref<Button> button = AddSwitch(panel, name, Anchor::kTopRight, column, row, icon);
        BindToAll(scene, button, press);
        return button->object;
    };
    // The lights go in row 2 and the blinkers in row 1, because row 0 is taken by the camera,
    // limiter and wiper switches.
    panel->Add<SimCityChange>()->showObjects = {
        add("Headlights", 1, 2, "highlight", &Stalk::OnHeadlightsLightClick),
        add("Day lights", 0, 2, "light_mode", &Stalk::OnDayLightClick)};
    Ref<SimCarButtonsHud> blinkers = panel->Add<SimCarButtonsHud>();
    blinkers->leftBlinker = add("Left blinker", 1, 1, "turn_left", &Stalk::OnLeftBlinkerClick);
    blinkers->rightBlinker = add("Right blinker", 0, 1, "turn_right", &Stalk::OnRightBlinkerClick);
    return blinkers;
}

// Needs `hud.rightButtons` to be set already, since every switch here is hung on that group.
void AddRightSwitches(CareerScene& scene, Ridu2017GUIHUD& hud) {
    const Ref<Object> panel = hud.rightButtons;
    const Ref<Button> camera = AddSwitch(panel, "Camera", Anchor::kTopRight, 0, 0, "videocam");
    BindToAll(scene, camera, &Ridu2017CameraMenager::NextCamera);

    // Made without an icon, because the sign laid over it has to change. Both pictures are handed
    // to the HUD, and the one for "off" is shown first.
    const Ref<Button> limiter = AddSwitch(panel, "Limiter", Anchor::kTopRight, 1, 0);
    hud.speedLimitOn = SpeedLimitPicture(true);
    hud.speedLimitOff = SpeedLimitPicture(false);
    hud.speedLimit = AddPicture(limiter->object, "Sign", Stretched({1, 1}), hud.speedLimitOff);
    // The HUD is already at hand, so this is bound directly, without waiting for the whole scene
    // as BindToAll does.
    limiter->onClick.Add(&hud, &Ridu2017GUIHUD::SpeedLimitClick);

    const Ref<Button> wipers = AddSwitch(panel, "Wipers", Anchor::kTopRight, 2, 0);
    AddPicture(wipers->object, "Symbol", Centered({}, {28, 28}), WiperPicture());
    BindToAll(scene, wipers, &Ridu2017Wiper::OnOff);

    const Ref<HUDRightControler> set = panel->Add<HUDRightControler>();
    set->speedLimitButton = limiter->object;
    set->cameraButton = camera->object;
    const Ref<SimCarButtonsHud> blinkers = AddLightSwitches(scene, panel);
    set->leftBlinkerButton = blinkers->leftBlinker;
    set->rightBliknerButton = blinkers->rightBlinker;
}

// Distances are measured from the bottom right corner, with gaps of 14. The accelerator takes 0 to
// 88 across and Reverse 102 to 206. The brake is centred above Reverse, at 154, and nitro above
// the accelerator, at 44. Resizing a pedal means moving the button above it as well.
void AddPedals(Ref<Object> panel) {
    constexpr float kEdge = Theme::kMargin;
    AddPedal(panel, "Accelerate", At(Anchor::kBottomRight, {-kEdge, kEdge}, {88, 152}), 1, Theme::kGood);
    AddPedal(panel, "Reverse", At(Anchor::kBottomRight, {-kEdge - 102, kEdge}, {104, 104}), -1,
             Theme::kPaper);

    const Ref<Image> brake = AddControl(
        panel, "Brake", At(Anchor::kBottomRight, {-kEdge - 122, kEdge + 118}, {64, 64}), {}, {"Breake"});
    brake->plate.borderColor = Theme::kBad;
    AddLabel(brake->object, "BRAKE", Stretched(), {.size = 13, .font = Font::Black});

    const Ref<Image> nitro = AddControl(
        panel, "Nitro", At(Anchor::kBottomRight, {-kEdge - 12, kEdge + 166}, {64, 64}), "bolt", {"Nitro"});
    // The symbol is found by the name "Icon", which works only because nitro was given an icon;
    // the brake was not, so it gets its colour on the border alone.
    nitro->plate.borderColor = nitro->object->Find("Icon")->Get<Text>()->color = Theme::kSky;
}

void AddKeyHints(Ref<Object> card) {
    // Five hints at steps of 84 run from -168 to 168, so the row is centred on the card.
    float x = -168;
    for (const KeyHint& hint : kKeyHints) {
        const Ref<Image> key =
            AddPlate(card, "Key", At(Anchor::kBottom, {x, 44}, {68, 32}), {.fill = Theme::kInk, .radius = 8});
        AddLabel(key->object, hint.keys, Stretched(), {.size = 14});
        AddLabel(card, hint.action, At(Anchor::kBottom, {x, 22}, {80, 16}),
                 {.size = 12, .font = Font::SemiBold}, Theme::kMuted);
        x += 84;
    }
}

}  // namespace

Ref<Ridu2017GUIHUD> AddHud(CareerScene& scene) {
    const Ref<Ridu2017GUIHUD> hud = NewCanvas("HUD", CanvasOrder::kHud)->Add<Ridu2017GUIHUD>();
    AddLeftPanel(scene, *hud);
    // The group has to exist before the next two calls, which both add their buttons to it.
    hud->rightButtons = AddGroup(hud->object, "Right panel");
    AddRightSwitches(scene, *hud);
    AddPedals(hud->rightButtons);
    // The pause and the car manager get the same object, so both act on the whole HUD. Both must
    // exist before the HUD is built.
    scene.pause->hudGUI = scene.carManager->hudGui = hud->object;
    return hud;
}

Ref<Ridu2017GUIPause> AddPauseScreen(CareerScene& scene) {
    const Ref<Object> canvas = NewCanvas("Pause screen", CanvasOrder::kPause);
    const Ref<Ridu2017GUIPause> screen = canvas->Add<Ridu2017GUIPause>();
    // Added before the card, so that it lies behind it.
    AddVeil(canvas);
    screen->walletLabel = AddWalletLabel(canvas);
    screen->bottomBanner = AddBannerSlot(canvas, "Pause");

    const Ref<Object> card = AddCard(canvas, "Card", Centered({0, -10}, {460, 290}));
    // Raised by half its height, so the badge straddles the card's top edge. Its lower 36 end
    // above the title, which begins at 50.
    AddBadge(card, "pause", At(Anchor::kTop, {0, 36}, {72, 72}));
    AddLabel(card, "PAUSED", At(Anchor::kTop, {0, -50}, {400, 40}), Theme::kTitle);
    BindToAll(scene,
              AddButton(card, "Resume", At(Anchor::kTop, {0, -108}, {260, 58}),
                        {.caption = "RESUME", .icon = "play_arrow"}),
              &Ridu2017Pause::TurnOffPause);
    // Lies between the Resume button, which ends 124 above the card's bottom edge, and the key
    // hints, which reach up to 76.
    AddPlate(card, "Rule", Across(Anchor::kBottom, 96, 1, 28), {.fill = kWhite.WithAlpha(0.1f)});
    AddKeyHints(card);
    scene.pause->pauseGUI = screen;
    return screen;
}

}  // namespace kerb
