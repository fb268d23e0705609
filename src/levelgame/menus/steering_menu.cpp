/*
 * Offers the ways of steering as a row of square buttons, and goes on to the level menu once one
 * is tapped. Each draw asks whether the device has tilt and lays out two or three buttons
 * accordingly. Choose stores the type before it loads the next scene.
 */
#include "levelgame/menus/steering_menu.h"

#include "levelgame/sound_class.h"
#include "levelgame/state/core_settings.h"
#include "levelgame/state/game_core.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"

namespace kerb {
namespace {

constexpr float kButtonSize = 420;
constexpr float kButtonGap = 80;

void Choose(int steeringType) {
    SoundClass::PlayClick();
    GameSettings::STEERING_TYPE = steeringType;
    Scenes::Load(GameCore::kLevelMenuScene);
}

}  // namespace

void HUD_SteeringMenu_Settings::CalculateRects() {
    const auto button = [](float place) {
        // Centres the buttons in the space below the title band.
        const float top = (kTitleBand + CoreSettings::orginalHeight - kButtonSize) / 2;
        return AboutTheMiddle(place * (kButtonSize + kButtonGap) - kButtonSize / 2, top, kButtonSize,
                              kButtonSize);
    };
    LayOutFrame({799.2f, 72});
    topMargin = CoreSettings::scaleY(kTitleBand);
    offersTilt = Input::HasTilt();
    // Places are 500 units apart: -1, 0 and 1 for three buttons, -0.5 and 0.5 for two, so either
    // row is centred.
    const float first = offersTilt ? -1 : -0.5f;
    button1Rect = button(first);
    button2Rect = button(first + 1);
    button3Rect = offersTilt ? button(first + 2) : Rect{};
}

void HUD_SteeringMenu::OnDraw() {
    if (!visible) return;
    CalculateRects();
    const Gui gui;
    DrawFrame(gui, GameCore::kStartScene);
    if (PictureButton(gui, button1Rect, button1Texture, "Wheel")) Choose(GameSettings::kSteerByWheel);
    if (PictureButton(gui, button2Rect, button2Texture, "Arrows")) Choose(GameSettings::kSteerByButtons);
    if (offersTilt && PictureButton(gui, button3Rect, button3Texture, "Tilt"))
        Choose(GameSettings::kSteerByTilt);
}

}  // namespace kerb
