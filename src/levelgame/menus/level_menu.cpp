/*
 * Shows the levels as pages of buttons and starts the one that is tapped. Every draw first
 * recomputes the page count, the margins, the button size and the grid's position, then draws the
 * buttons that are on screen. A slide moves the whole grid through the shared menu_px, from which
 * AreaOf derives each button's place. A tap runs through Choose and LoadLevel to ShowNextScene,
 * which goes either to the car menu or straight to the level.
 */
#include "levelgame/menus/level_menu.h"

#include "levelgame/sound_class.h"
#include "levelgame/state/core_settings.h"
#include "levelgame/state/game_core.h"
#include "levelgame/state/user_settings.h"
#include "platform/core.h"
#include "platform/net/analytics.h"
#include "platform/scene/scenes.h"
#include "platform/ui/activity_indicator.h"
#include "services/level_ads.h"

namespace kerb {
namespace {

constexpr Vec2 kButtonSize{268, 252};
constexpr float kNumberHeight = 100;  ///< from a button's top to the middle of its number

}  // namespace

void HUD_LevelMenu_Settings::CalculateRects() {
    maxAllowedLevel = nomCols * nomRows;
    levelsCount = GameSettings::LEVELS_COUNT;
    // Rounds up, so that a part-filled page counts: with 18 to a page, 36 levels make 2 pages and
    // 37 make 3.
    pageCount = (levelsCount + maxAllowedLevel - 1) / maxAllowedLevel;

    LayOutFrame({326, 70});
    LayOutArrows();
    // Comes after the page count, the margins and the arrows, as it reads all three, and before
    // GridSize is used to centre the grid.
    SizeButtons();
    menu_py = (Screen::Size().y - GridSize().y) / 2;
    // During a slide the tween owns menu_px; setting it here would make the grid jump to its
    // destination.
    if (!isTweening) menu_px = PositionOf(activePage);
}

float HUD_LevelMenu_Settings::PositionOf(int page) const {
    // On a screen 2000 wide, a grid of 1600 rests at 200 for page 0 and at -1800 for page 1.
    return (Screen::Size().x - GridSize().x) / 2 - Screen::Size().x * static_cast<float>(page);
}

Vec2 HUD_LevelMenu_Settings::GridSize() const {
    const Vec2 gap{horizontalMargin, verticalMargin};
    // The last column and row have no gap after them: six buttons of 268 with gaps of 35 take 6 *
    // 303 - 35 = 1783.
    return (Vec2{buttonWidth, buttonHeight} + gap) * Vec2(nomCols, nomRows) - gap;
}

/// Shrinks the grid where it would reach into the title band, the arrows or the screen's edges.
void HUD_LevelMenu_Settings::SizeButtons() {
    // Starts again from the full size on each layout, or the shrinking below would add up from
    // draw to draw.
    buttonWidth = CoreSettings::scaleY(kButtonSize.x);
    buttonHeight = CoreSettings::scaleY(kButtonSize.y);
    const float edge = pageCount > 1 ? leftArrowButtonRect.x + leftArrowButtonRect.width : horizontalMargin;
    const Vec2 fit = (Screen::Size() - Vec2{2 * edge, CoreSettings::scaleY(kTitleBand)}) / GridSize();
    for (float* length : {&buttonWidth, &buttonHeight, &horizontalMargin, &verticalMargin})
        *length *= std::min({fit.x, fit.y, 1.0f});
    buttonScale = buttonHeight / kButtonSize.y;
}

void HUD_LevelMenu::DrawButton(const Gui& gui, int levelId, Rect area) const {
    const int stars = UserSettings::GetLevelStar(levelId);
    // This check also keeps the index into the four star pictures within 0 to 3.
    if (stars < 0 || stars > 3) return gui.Picture(area, blockTexture);
    gui.Picture(PressedFace(area, area),
                std::array{star0Texture, star1Texture, star2Texture, star3Texture}[stars]);
    DisplayNumber(gui, std::to_string(levelId + 1), static_cast<int>(area.Center().x),
                  static_cast<int>(area.y + kNumberHeight * buttonScale), buttonScale, true, true);
}

Sequence HUD_LevelMenu::LoadLevel(int levelId) {
    ShowActivityIndicator();
    co_await Seconds(0.1f);
    SoundClass::PlayClick();
    ShowNextScene(levelId);
}

void HUD_LevelMenu::ShowNextScene(int levelId) const {
    GameSettingsCore::LevelStart();
    if (GameSettings::MORE_CAR) {
        GameSettings::SELECTED_LEVEL_ID = levelId;
        // The car menu starts the level later from the stored id, and no ad is shown on this path.
        return Scenes::Load(GameCore::kCarMenuScene);
    }
    if (!skip) Advertisement::showAd();
    GameCore::LoadLevel(levelId);
}

void HUD_LevelMenu::OnStart() {
    INSTANCE = this;
    Time::SetScale(1);
}

void HUD_LevelMenu::OnDraw() {
    if (!visible) return;
    CalculateRects();
    const Gui gui;
    // Home is the steering menu, with the car menu in use too: scene 2 would only open this menu again.
    DrawFrame(gui, GameCore::kSteeringMenuScene);
    for (int id = 0; id < levelsCount; ++id) {
        const Rect area = AreaOf(id);
        // Skips buttons wholly outside the screen, for taps as well as drawing; during a slide
        // parts of two pages can pass.
        if (area.x + area.width <= 0 || area.x >= Screen::Size().x) continue;
        DrawButton(gui, id, area);
        if (UserSettings::GetLevelStar(id) >= 0 && gui.Tapped(area, fmt::format("Level {}", id + 1)))
            Choose(id);
    }
    DrawArrows(gui);
}

Rect HUD_LevelMenu::AreaOf(int levelId) const {
    // With 6 columns and 3 rows, level 20 is on page 1, column 2, row 0. The column needs no page
    // because a page holds whole rows.
    const Vec2 cell(levelId % nomCols, levelId % maxAllowedLevel / nomCols);
    const int page = levelId / maxAllowedLevel;
    const float pageLeft = menu_px + Screen::Size().x * static_cast<float>(page);
    return {pageLeft + (buttonWidth + horizontalMargin) * cell.x,
            menu_py + (buttonHeight + verticalMargin) * cell.y, buttonWidth, buttonHeight};
}

void HUD_LevelMenu::Choose(int levelId) {
    skip = false;
    Analytics::SendDesignEvent("Level Menu");
    // Events carry the id, which counts from 0, so the button numbered 5 reports level 4.
    Analytics::SendDesignEvent(fmt::format("Level Menu Start Level {}", levelId));
    Analytics::SendDesignEvent(fmt::format("Start Level {}", levelId));
    LoadLevel(levelId);
}

}  // namespace kerb
