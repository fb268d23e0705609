/*
 * Puts the level's gauges and its pause, failure and completion screens on one hud object and
 * gives them textures from the shared menu art. The screens draw themselves. InterruptionExtras
 * works beside the pause and failure screens: each frame it sets the places of their buttons, and
 * when drawing it adds the advice and the resume button. It holds references to both screens,
 * which AddLevelScreens fills in as it creates them.
 */
#include "content/scenes/levels/level_screens.h"

#include "content/art/level_menu_art.h"
#include "content/promotion/banners.h"
#include "content/ui/theme.h"
#include "levelgame/gauges/gauges.h"
#include "levelgame/results/placeholder_screens.h"
#include "levelgame/results/result_screens.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/core_settings.h"
#include "levelgame/state/level_core.h"

namespace kerb {
namespace {

constexpr int kScreenDepth = -2;
// The pause button in the corner and the extras drawn over the pause and failure screens share
// this depth.
constexpr int kPauseButtonDepth = -3;

/// What the pause and failure screens leave to the scene: the places of their buttons, for the screen's size
/// of the moment, a word of advice, and a plainer way back into the level than the pause button.
class InterruptionExtras : public Component {
public:
    Ref<HUD_Pause> pause;
    Ref<HUD_Failed> failed;

private:
    static constexpr float kSize = InterruptionScreen::ITEMS_SIZE;
    // From one button's left edge to the next one's: a button and the space after it.
    static constexpr float kPitch = kSize + InterruptionScreen::BUTTONS_SPACE;

    // ResultButtonsTop is in screen pixels, and AboutTheMiddle takes design units, so the scale is
    // divided out.
    static float RowTop() { return ResultButtonsTop() / CoreSettings::getScaleY(); }

    void OnFrame() override {
        const auto inRow = [](float place) {
            // Place 0 is centred, as it starts half a button left of the middle. Places -1 and 1
            // lie one pitch to either side.
            return AboutTheMiddle(place * kPitch - kSize / 2, RowTop(), kSize, kSize);
        };
        pause->button1Rect = inRow(-1);
        pause->button2Rect = inRow(0);
        pause->button4Rect = inRow(1);
        // Starts 140 above the row and is 110 high, which leaves a gap of 30. At 470 wide from
        // -235 it is centred.
        failed->button4Rect = AboutTheMiddle(-235, RowTop() - 140, 470, 110);
    }

    void OnDraw() override {
        const Gui gui(kPauseButtonDepth);
        if (failed->visible) {
            gui.Label(AboutTheMiddle(-400, 290, 800, 60), "One bump is all it takes. Drive gently!",
                      {.size = CoreSettings::scaleY(38), .font = Font::SemiBold});
        }
        const Rect resume = AboutTheMiddle(-255, RowTop() / 2, 510, 154);
        // Visibility is tested first, so without the pause screen the button is neither drawn nor
        // able to take a click. The same ShowPause call that belongs to pausing leads back into
        // the level.
        if (pause->visible && PictureButton(gui, resume, TheLevelMenuArt().resume, "Resume")) {
            SoundClass::PlayClick();
            LevelCore::ShowPause();
        }
    }
};

void AddGauges(Ref<Object> hud, const LevelMenuArt& art) {
    hud->Add<HUD_Clock>()->star_texture = art.glyphs;

    const Ref<HUD_HealthBar> health = hud->Add<HUD_HealthBar>();
    // The bar is dressed but starts hidden, and has to be made visible by whatever needs it.
    health->visible = false;
    health->textureBack = art.barBack;
    health->textureBar = art.healthBar;
    health->heartTexture = art.heart;
    health->heart_visible = true;

    const Ref<HUD_CheckPointBar> wait = hud->Add<HUD_CheckPointBar>();
    wait->top = false;  // The health bar has the place under the clock.
    wait->textureBack = art.barBack;
    wait->textureBar = art.waitBar;

    const Ref<HUD_SettingsMenu> pauseButton = hud->Add<HUD_SettingsMenu>();
    pauseButton->menu = art.pause;
    pauseButton->depth = kPauseButtonDepth;
}

void AddCompletionScreen(Ref<Object> hud, const LevelMenuArt& art) {
    const Ref<HUD_EndLevel> screen = hud->Add<HUD_EndLevel>();
    screen->star_texture = art.glyphs;
    screen->overlayTexture = art.panel;
    screen->captionCompleteTexture = art.completeCaption;
    screen->starFullTexture = art.fullStar;
    screen->starEmptyTexture = art.emptyStar;
    screen->timeTexture = art.timeLabel;
    screen->bestTexture = art.bestLabel;
    screen->badgeBestTexture = art.recordBadge;
    screen->levelsTexture = art.levels;
    screen->restartTexture = art.restart;
    screen->nextTexture = art.next;
}

// Sets up what the pause and failure screens share. The restart and skip pictures are passed in
// because they differ: the failure screen gets the main restart and the wide skip.
template <class Screen>
Ref<Screen> AddInterruption(Ref<Object> hud, TexturePtr restart, TexturePtr skip) {
    const Ref<Screen> screen = hud->Add<Screen>();
    screen->depth = kScreenDepth;
    screen->overlayTexture = TheLevelMenuArt().panel;
    screen->levelsTexture = TheLevelMenuArt().levels;
    screen->restartTexture = std::move(restart);
    screen->skipTexture = std::move(skip);
    return screen;
}

void AddPlaceholderResult(Ref<Object> hud, const LevelMenuArt& art) {
    const Ref<HUD_END_SCREEN> screen = hud->Add<HUD_END_SCREEN>();
    screen->backTexture = art.menuVeil;
    screen->starTexture = art.fullStar;
    screen->levelMenuTexture = art.levels;
    screen->tryAgainTexture = art.restart;
    screen->nextTexture = art.next;
}

// Adds the stand-alone settings and level grid, dressed with the menu's veil and the picture of a
// level without stars.
void AddPlaceholderGrid(Ref<Object> hud, const LevelMenuArt& art) {
    hud->Add<HUD_SETTINGS>();
    const Ref<HUD_LEVEL_SCREEN> grid = hud->Add<HUD_LEVEL_SCREEN>();
    grid->backTexture = art.menuVeil;
    grid->levelTexture = art.levelByStars[0];
    HUD_LEVEL_SCREEN::HIDE();  // It would cover the level.
}

}  // namespace

void AddLevelScreens(Ref<Object> hud) {
    const LevelMenuArt& art = TheLevelMenuArt();
    AddGauges(hud, art);
    AddSideBanner(hud);
    AddCompletionScreen(hud, art);
    AddPlaceholderResult(hud, art);
    AddPlaceholderGrid(hud, art);

    // The extras use both screens every frame without checking them, so both must be set before
    // the first frame. Here that happens within the same call.
    const Ref<InterruptionExtras> extras = hud->Add<InterruptionExtras>();
    extras->pause = AddInterruption<HUD_Pause>(hud, art.restart, art.skip);
    extras->pause->captionPauseTexture = art.pauseCaption;
    extras->failed = AddInterruption<HUD_Failed>(hud, art.mainRestart, art.wideSkip);
    extras->failed->captionFailedTexture = art.failedCaption;
}

}  // namespace kerb
