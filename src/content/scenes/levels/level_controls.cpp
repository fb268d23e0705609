// The three sets of controls in a level: for the vehicle, the fireman and the water cannon.
#include "content/art/level_controls_art.h"
#include "content/art/screen_art.h"
#include "content/scenes/levels/level_builders.h"
#include "content/ui/widgets.h"
#include "levelgame/controls/buttons.h"
#include "levelgame/controls/controller_sets.h"
#include "levelgame/controls/pedals.h"
#include "levelgame/controls/steer_wheel.h"
#include "levelgame/state/game_settings.h"
#include "levelgame/state/level_core.h"

namespace kerb {
namespace {

// In design units from the bottom corners.
constexpr Rect kArrows{0, 24, 540, 270};
constexpr Rect kPedalPair{0, 30, 260, 520};
constexpr Rect kBrakePedal{290, 30, 210, 210};
constexpr Rect kCameraSwitch{10, 1030, 140, 140};
// Its x of 500 is where kBrakePedal ends, 290 + 210, so a change to the brake's place or width has
// to be carried over here.
constexpr Rect kTippingButton{500, 20, 200, 200};

// Both steering controls are built whatever the setting is. STEERING_TYPE is read once, here, and
// decides only which of them shows. A type that is neither the wheel nor the buttons leaves both
// hidden.
void AddSteering(Ref<Object> set) {
    const Ref<Image> picture =
        AddPicture(NewCanvas("Steering", CanvasOrder::kHud, set), "Steering wheel",
                   At(Anchor::kBottomLeft, {7.5f, 7.5f}, {280, 280}).Pivoted(), SteeringWheelPicture());
    picture->color.a = 0.92f;
    picture->SetEnabled(GameSettings::STEERING_TYPE == GameSettings::kSteerByWheel);
    // The picture is 280 by 280, but the control gets the arrows' rect of 540 by 270, so both ways
    // of steering share one area.
    picture->object->Add<HUD_SteerWheel>()->rect = kArrows;

    const Ref<HUD_AxisTouch> arrows = set->Add<HUD_AxisTouch>();
    arrows->rect = kArrows;
    arrows->backTexture = LevelArrowsPicture();
    arrows->visible = GameSettings::STEERING_TYPE == GameSettings::kSteerByButtons;
}

void AddPedals(Ref<Object> set, bool hasSiren) {
    const Ref<HUD_Accelerate> pair = set->Add<HUD_Accelerate>();
    pair->rect = kPedalPair;
    pair->accelerateTexture = LevelPedalPicture("keyboard_double_arrow_up", Theme::kGood);
    pair->backTexture = LevelPedalPicture("keyboard_double_arrow_down", Theme::kYellow);

    const Ref<HUD_Brake> brake = set->Add<HUD_Brake>();
    // The siren switch takes the brake's own rect, so moving kBrakePedal moves both.
    brake->rect = brake->sirenRect = kBrakePedal;
    brake->backTexture = LevelPedalPicture("front_hand", Theme::kBad);
    brake->sirenTexture = LevelSwitchPicture("notifications_active", Theme::kSky, 0.7f);
    brake->sirenVisible = hasSiren;

    const Ref<HUD_Gearbox> gearbox = set->Add<HUD_Gearbox>();
    gearbox->knob1Texture = LevelGearLeverPicture(true);
    gearbox->knob2Texture = LevelGearLeverPicture(false);
}

// Unlike the other two sets this one is left active, so a level begins with the driving controls.
// It is a plain object and not a canvas; only the wheel's picture needs one, and AddSteering makes
// it.
Ref<Object> AddCarSet(Ref<Object> parent, bool hasSiren) {
    const Ref<Object> set = parent->AddChild("Car Controllers");
    AddSteering(set);
    AddPedals(set, hasSiren);
    return set;
}

Ref<Object> AddCharacterSet(Ref<Object> parent) {
    struct Arrow {
        const char* name;
        const char* icon;
        Vec2 cell;
        const char* axis;
        float push;
    };
    // Cells count from the bottom left, and the middle one stays empty, which gives a cross.
    // Opposite arrows name the same axis with opposite signs.
    constexpr Arrow kPad[]{{"Forward", "expand_less", {1, 2}, "Vertical", 1},
                           {"Backward", "expand_more", {1, 0}, "Vertical", -1},
                           {"Left", "chevron_left", {0, 1}, "Horizontal", -1},
                           {"Right", "chevron_right", {2, 1}, "Horizontal", 1}};
    const Ref<Object> set = NewCanvas("Character Controllers", CanvasOrder::kHud, parent);
    for (const Arrow& arrow : kPad) {
        // Cells are 72 apart: Right, in cell {2, 1}, stands 144 across and 72 up from the margin.
        // At 80 wide the buttons overlap by 8 at the corners where the arms of the cross meet.
        const Placement place = At(Anchor::kBottomLeft, Theme::kMargin + arrow.cell * 72.0f, Vec2(80));
        AddButton(set, arrow.name, place, {.kind = ButtonKind::Glass, .icon = arrow.icon})
            ->object->Add<ScreenControl>(arrow.axis, arrow.push);
    }
    set->SetActive(false);
    return set;
}

/// The button keeps clear of the pedals: a finger that is still on it when they return must not press one.
Ref<Object> AddCannonSet(Ref<Object> parent) {
    const Ref<Object> set = NewCanvas("Cannon Controllers", CanvasOrder::kHud, parent);
    const Ref<Image> valve =
        AddPicture(set, "Water", At(Anchor::kBottomRight, {-250, 24}, Vec2(130)).Pivoted(),
                   LevelActionPicture("water_drop", "WATER"));
    valve->object->Add<Button>();
    valve->object->Add<ScreenControl>("Water");
    set->SetActive(false);
    return set;
}

}  // namespace

// Needs the hud, the core and the vehicle's model in the scene already. The one HUD made here is
// shared by the core and the scene, so a set switched through either is switched for both.
void AddLevelControls(LevelScene& scene) {
    const Ref<Object> holder = scene.hud->AddChild("Controllers");
    const Ref<HUD> sets = scene.core->fireHUD = scene.controllers = holder->Add<HUD>();
    // The model's redSiren is empty for a vehicle without a siren, and the switch is then hidden.
    sets->CarControllers = AddCarSet(holder, static_cast<bool>(scene.model.redSiren));
    sets->CharacterControllers = AddCharacterSet(holder);
    sets->CannonControllers = AddCannonSet(holder);

    // This is only looked up, not added, so an earlier step must have put the camera switch on the
    // hud.
    const Ref<HUD_CamSwitch> cameras = scene.hud->Get<HUD_CamSwitch>();
    cameras->rect = kCameraSwitch;
    cameras->frontTexture = LevelSwitchPicture("videocam");
    cameras->backTexture = LevelSwitchPicture("flip_camera_android");
}

void DressTippingButton(TippingButton& button) {
    button.rect = kTippingButton;
    button.backTexture = LevelActionPicture("file_download", "UNLOAD");
}

}  // namespace kerb
