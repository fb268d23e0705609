/*
 * Shows the title screen, whose one button leads to the steering menu. Starting it prepares the
 * settings and, if needed, the core object, before the play-games preference is loaded and
 * checked. Each draw recomputes the rectangles, then paints the background under the button.
 */
#include "levelgame/menus/start_screen.h"

#include "levelgame/gauges/label.h"
#include "levelgame/menus/play_games.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/core_settings.h"
#include "levelgame/state/game_core.h"
#include "levelgame/state/user_settings.h"
#include "platform/scene/scenes.h"

namespace kerb {

void HUD_StartScreen_Settings::CalculateRects() {
    backgroundTextureRect.width = Screen::Size().x;
    backgroundTextureRect.height = Screen::Size().y;
    captionRect = AboutTheMiddle(-1218.6f / 2, 0, 1218.6f, 419.4f);
    startRect = AboutTheMiddle(-510.0f / 2, 0, 510, 154);

    const float block = 0.7f * captionRect.height + startRect.height;
    captionRect.y = (Screen::Size().y - bannerSize - block) / 2;
    // The button's bottom ends one button height above the block's: at one pixel per unit, 447.58
    // - 2 * 154 puts its top 139.58 below the caption's.
    startRect.y = captionRect.y + block - 2 * startRect.height;
}

void HUD_StartScreen::OnStart() {
    if (GameCore::firstDisplay) Copy(corePrefab);
    CoreSettings::ACTIVE_LEVEL = Scenes::ActiveIndex() - 2;
    CoreSettings::init();

    object->Add<HUD_GooglePlayGames>()->SetType(1);
    UserSettings::LoadGOOGLE_PLAY();
    // The exchange runs only when GOOGLE_PLAY is false, so otherwise firstDisplay stays unspent.
    if (!UserSettings::GOOGLE_PLAY && std::exchange(firstDisplay, false))
        HUD_GooglePlayGames::alertVisible = true;
}

void HUD_StartScreen::OnDraw() {
    if (!visible) return;
    CalculateRects();
    const Gui gui(depth);
    gui.Picture(backgroundTextureRect, backgroundTexture);
    if (!PictureButton(gui, startRect, startTexture, "Play")) return;
    SoundClass::PlayClick();
    Scenes::Load(GameCore::kSteeringMenuScene);
}

}  // namespace kerb
