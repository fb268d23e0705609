/*
 * Lets the player slide between cars and start the chosen level with the one on show. The page
 * number is the car's id: it is read from the store at the start, moves the platform, and is
 * stored again with each turn of a page. Each draw lays out the rectangles before it uses them.
 * The level to start comes from GameSettings::SELECTED_LEVEL_ID, which the level menu sets before
 * it opens the car scene.
 */
#include "levelgame/menus/car_menu.h"

#include "levelgame/sound_class.h"
#include "levelgame/state/core_settings.h"
#include "levelgame/state/game_core.h"
#include "levelgame/state/user_settings.h"
#include "platform/core.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/activity_indicator.h"

namespace kerb {
namespace {

/// Everyone is credited with this many, so no car is ever locked.
constexpr int kStarTotal = 100;
// Indexed by page, so activePage has to stay below kSelectableCars.
constexpr int kStarsNeeded[kSelectableCars] = {0, 10, 20};

}  // namespace

HUD_CarMenu_Setting::HUD_CarMenu_Setting() { pageCount = kSelectableCars; }

void HUD_CarMenu_Setting::Init() {
    activePage = StoredCarId();
    // Needs activePage to be set already: page 2 with a step of 9 puts the platform at -18.
    updateNewValue(PositionOf(activePage));
}

void HUD_CarMenu_Setting::CalculateRects() {
    LayOutFrame({0, 0});
    LayOutArrows();
    selectTextureRect = AboutTheMiddle(-195, CoreSettings::orginalHeight - 228 - 114, 390, 114);
}

void HUD_CarMenu_Setting::updateNewValue(float newValue) {
    positionX = newValue;
    platformObject->SetPosition({positionX, 0, 0});
}

void HUD_CarMenu_Setting::SetPage(int page) {
    activePage = page;
    // TurnPage calls this before the slide begins, so a car is remembered even if Select is never
    // tapped.
    StoreCarId(page);
}

Sequence HUD_CarMenu::LoadLevel(int levelId) {
    ShowActivityIndicator();
    co_await Seconds(0.1f);
    SoundClass::PlayClick();
    GameCore::LoadLevel(levelId);
}

void HUD_CarMenu::BlockTexture(Ref<Object> car) const {
    for (const Ref<MeshRenderer>& part : car->GetAllInChildren<MeshRenderer>())
        part->materials = {blockMaterial};
}

void HUD_CarMenu::OnStart() {
    INSTANCE = this;
    Init();
    Time::SetScale(1);
}

void HUD_CarMenu::OnDraw() {
    if (!visible) return;
    CalculateRects();
    const Gui gui;
    DrawFrame(gui, GameCore::kSteeringMenuScene);
    // Right-aligned, as far from the right edge as the home button is from the left.
    DisplayCarStars(gui, std::to_string(kStarTotal), Screen::Width() - static_cast<int>(homeRect.x),
                    static_cast<int>(homeRect.y), 1, false, false, true);

    if (const int needed = kStarsNeeded[activePage]; kStarTotal < needed) {
        DisplayCarStars(gui, std::to_string(needed), Screen::Width() / 2, Screen::Height() / 2, 1, true,
                        false, false);
    } else if (PictureButton(gui, selectTextureRect, selectTexture, "Select")) {
        LoadLevel(GameSettings::SELECTED_LEVEL_ID);
    }
    DrawArrows(gui);
}

}  // namespace kerb
