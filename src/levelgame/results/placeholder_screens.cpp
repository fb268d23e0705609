/*
 * Draws two simple screens and handles their buttons in the same pass. Each draw lays everything
 * out afresh from the screen's size, and a pressed button calls its handler at once. The static
 * VISIBLE flag of each class decides whether anything is drawn, and tryAgain() clears it.
 */
#include "levelgame/results/placeholder_screens.h"

#include "levelgame/gauges/label.h"
#include "platform/render/screen.h"

namespace kerb {

void HUD_END_SCREEN::OnDraw() {
    if (!VISIBLE) return;
    const auto cell = [](float column, float top) {
        const int middle = Screen::Width() / 2;
        // Three cells of 100 pixels are centred: at a width of 800 they begin at 250, 350 and 450.
        return Rect{static_cast<float>(middle) - 150 + 100 * column, top, 100, 100};
    };
    const Gui gui;
    gui.Picture({0, 0, Screen::Size().x, Screen::Size().y}, backTexture);
    for (const float column : {0, 1, 2}) gui.Picture(cell(column, 50), starTexture);
    if (PictureButton(gui, cell(0, 350), levelMenuTexture, "Levels")) levelMenu();
    if (PictureButton(gui, cell(1, 350), tryAgainTexture, "Try again")) tryAgain();
    if (nextAvailable && PictureButton(gui, cell(2, 350), nextTexture, "Next")) nextLevel();
}

void HUD_LEVEL_SCREEN::OnDraw() {
    if (!VISIBLE) return;
    const float size = HUD_SETTINGS::LEVEL_ICON_SIZE;
    const float pitch = size + HUD_SETTINGS::LEVELS_MARGIN;
    // The margin after the last icon counts too: at a width of 1280, five steps of 110 give a left
    // edge of 365.
    const float left = (Screen::Size().x - HUD_SETTINGS::LEVELS_IN_LINES * pitch) / 2;
    const Gui gui;
    gui.Picture({0, 0, Screen::Size().x, Screen::Size().y}, backTexture);
    for (int row = 0; row < HUD_SETTINGS::LINES_ON_PAGE; ++row) {
        for (int column = 0; column < HUD_SETTINGS::LEVELS_IN_LINES; ++column) {
            const Rect icon{left + pitch * column, HUD_SETTINGS::TOP_MARGIN + pitch * row, size, size};
            if (PictureButton(gui, icon, levelTexture, "Level")) tryAgain();
        }
    }
}

}  // namespace kerb
