/*
 * Draws the completion, failure and pause screens and carries out their buttons. On the completion
 * screen, Show rates and saves the run, then starts timed sequences that switch on the stars and
 * the badge, while OnStep counts the shown time up and OnDraw paints whatever those fields hold.
 * The failure and pause screens share one panel, whose virtual handlers let a screen add its own
 * events before the common work. Button handlers load a scene as their last act.
 */
#include "levelgame/results/result_screens.h"

#include "levelgame/menus/play_games.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/core_settings.h"
#include "levelgame/state/game_core.h"
#include "levelgame/state/level_core.h"
#include "levelgame/state/user_settings.h"
#include "platform/core.h"
#include "platform/net/analytics.h"
#include "platform/scene/scenes.h"
#include "services/level_ads.h"
#include "services/promotion/sliding_banners.h"

namespace kerb {
namespace {

constexpr float kPanelWidth = 960;
constexpr float kItemSize = HUD_EndLevelSettings::ITEMS_SIZE;
constexpr float kTimeRowTop = HUD_EndLevelSettings::STARS_TOP_MARGIN + kItemSize + 30 + 65;
constexpr float kTimeRowBottom = kTimeRowTop + 90;
constexpr int kEndScreenDepth = 2000;
constexpr int kStarTimeDepth = 1900;
constexpr int kBadgeDepth = 1000;

Rect Panel() { return AboutTheMiddle(-kPanelWidth / 2, 0, kPanelWidth, CoreSettings::orginalHeight); }

// ResultButtonsTop already returns screen pixels, so it replaces the rectangle's top after
// AboutTheMiddle has done its layout. Passing it in as a design coordinate would mix the two
// units.
Rect ButtonAt(float xFromMiddle) {
    Rect button = AboutTheMiddle(xFromMiddle, 0, kItemSize, kItemSize);
    button.y = ResultButtonsTop();
    return button;
}

void ReportStartOf(int level) {
    Analytics::SendDesignEvent(fmt::format("Start Level {}", level));
    GameSettingsCore::LevelStart();
}

void ReportEndChoice(std::string_view choice) {
    Analytics::SendDesignEvent(fmt::format("End Menu Level {} {}", CoreSettings::GetActiveLevel(), choice));
}

void OfferAd() {
    Advertisement::HideBanner1();
    Advertisement::HideBanner2();
    Advertisement::showAd();
}

// Stores three stars with the three-star limit itself as the time, so the saved time agrees with
// the rating. The save takes no level number, so it has to come before LoadNextLevel moves on.
void WinWithoutDriving() {
    Advertisement::ShowNoSkipAd();
    UserSettings::SaveLevelResult(3, static_cast<float>(GameCore::GetLevelStarTime(3)));
    GameCore::LoadNextLevel();
}

void LeaveEndScreen() {
    SoundClass::PlayClick();
    OfferAd();
    Advertisement::showAdAfterClick();
}

}  // namespace

float ResultButtonsTop() {
    const Vec2 screen = Screen::Size();
    // Taking a scale of 1, a 1440 by 1080 screen gives 1080 - 237 - 188 - 40 = 615, which lies
    // below the time row's end at 587 and is used. At 1920 by 1080 the band is 316 high, the
    // result is 536, and 587 wins.
    const float aboveTheBanner = screen.y - screen.x * 240 / 1456 - CoreSettings::scaleY(kItemSize) - 40;
    // On a very wide screen the banner's band is so tall that it would push the buttons over the time.
    return std::max(aboveTheBanner, CoreSettings::scaleY(kTimeRowBottom));
}

// Runs from OnStart, Show and each OnStep while visible, so the layout follows a change of screen
// size. Stars start at -342, -94 and 154 from the middle and buttons at -376, -94 and 188, which
// centres both rows.
void HUD_EndLevelSettings::CalculateRects() {
    const auto star = [](float place) {
        return AboutTheMiddle(place * (ITEMS_SIZE + STARS_SPACE) - ITEMS_SIZE / 2, STARS_TOP_MARGIN,
                              ITEMS_SIZE, ITEMS_SIZE);
    };
    const auto button = [](float place) {
        return ButtonAt(place * (ITEMS_SIZE + BUTTONS_SPACE) - ITEMS_SIZE / 2);
    };
    backRect = Panel();
    captionRect = AboutTheMiddle(-353, CAPTION_TOP_MARGIN, 706, 170);
    star1Rect = star(-1);
    star2Rect = star(0);
    star3Rect = star(1);
    starsY = star1Rect.y;
    button1Rect = button(-1);
    button2Rect = button(0);
    button3Rect = button(1);
    timeRect = AboutTheMiddle(-342, kTimeRowTop, 220 * 1.1f, 64 * 1.1f);
    // DisplayTime takes whole pixels, so a whole top keeps the picture and its digits on the same
    // line.
    timeRect.y = std::trunc(timeRect.y);
    bestRect = AboutTheMiddle(kPanelWidth / 2 - 48, kTimeRowTop + 65 + 20, 165, 48);
    PlaceBadge();
}

// Works from badgeProgress and the current screen, so both the layout and the tween can call it
// repeatedly. Without a texture there is no size, and the rectangles stay as they are.
void HUD_EndLevelSettings::PlaceBadge() {
    if (!badgeBestTexture) return;
    const Vec2 size = Vec2(badgeBestTexture->Width(), badgeBestTexture->Height()) / 1.5f;
    const Rect end = badgeAnimationEndRect =
        AboutTheMiddle(kPanelWidth / 2 - size.x, STARS_TOP_MARGIN + ITEMS_SIZE / 4, size.x, size.y);
    const Rect start = badgeAnimationStartRect = {Screen::Size().x, end.y, 3 * end.width, 3 * end.height};
    // The size shrinks from three times to one while the left edge travels in from the screen's
    // right side: at 0.5 the badge is twice its final size and halfway along. Its top does not
    // take part.
    const Vec2 sizeNow = Lerp(start.Size(), end.Size(), badgeProgress);
    badgeRect = {Lerp(start.x, end.x, badgeProgress), end.y, sizeNow.x, sizeNow.y};
}

void HUD_EndLevelSettings::OnDraw() {
    if (!visible) return;
    const Gui gui(kEndScreenDepth);
    gui.Picture(backRect, overlayTexture);
    gui.Picture(captionRect, captionCompleteTexture);
    DrawStar(gui, star1Rect, star1, star1Time);
    DrawStar(gui, star2Rect, star2, star2Time);
    DrawStar(gui, star3Rect, star3, star3Time);
    DrawButtons(gui);
    if (badgeVisible) Gui(kBadgeDepth).Picture(badgeRect, badgeBestTexture);

    gui.Picture(timeRect, timeTexture);
    DisplayTime(gui, displayTime, static_cast<int>(timeRect.x + timeRect.width + CoreSettings::scaleY(20)),
                static_cast<int>(timeRect.y), CoreSettings::scaleY(1.375f), false, false, true);
}

void HUD_EndLevelSettings::DrawStar(const Gui& gui, Rect area, bool full, int limit) const {
    gui.Picture(area, GetStarTexture(full));
    DisplayTime(Gui(kStarTimeDepth), static_cast<float>(limit), static_cast<int>(area.Center().x),
                static_cast<int>(area.y + area.height + CoreSettings::scaleY(10)), CoreSettings::getScaleY(),
                false, true, false);
}

// Restart reports a new start of the active level and Next a start of the following one. Back
// reports none, since no level begins.
void HUD_EndLevelSettings::DrawButtons(const Gui& gui) const {
    if (PictureButton(gui, button1Rect, levelsTexture, "Levels")) {
        Analytics::SendDesignEvent("End Menu Back");
        ReportEndChoice("Back");
        LeaveEndScreen();
        Scenes::Load(GameCore::kLevelMenuScene);
    }
    if (PictureButton(gui, button2Rect, restartTexture, "Restart")) {
        Analytics::SendDesignEvent("End Menu Reset");
        ReportEndChoice("Reset");
        ReportStartOf(CoreSettings::GetActiveLevel());
        LeaveEndScreen();
        Scenes::Reload();
    }
    if (PictureButton(gui, button3Rect, nextTexture, "Next")) {
        ReportEndChoice("Next");
        ReportStartOf(GameCore::NextLevel());
        LeaveEndScreen();
        GameCore::LoadNextLevel();
    }
}

// RateTheRun compares with the stored best time, which SaveLevelResult may then replace, so saving
// first would make the run compete with itself. Reset empties the stars before ShowStars fills
// them one by one.
void HUD_EndLevel::Show() {
    GameSettingsCore::endIsActive = true;
    RateTheRun();
    UserSettings::SaveLevelResult(userStar, levelTime);

    Reset();
    CalculateRects();
    Advertisement::ShowBanner2();
    HUD_GooglePlayGames::visible = visible = true;
    // Neither sequence is awaited, so their delays overlap: a third star comes at 1.5 seconds and
    // the badge at 2.5, after the stars are done.
    ShowStars(userStar);
    isBestTime ? ShowBestAnimationTime() : ShowBestTime();
    if (selfBanner) selfBanner->Show(true, "END");
}

void HUD_EndLevel::Hide() {
    visible = GameSettingsCore::endIsActive = HUD_GooglePlayGames::visible = false;
    if (selfBanner) selfBanner->Hide();
    Advertisement::HideBanner2();
}

void HUD_EndLevel::UpdateNewValue(float newValue) {
    badgeProgress = std::clamp(newValue, 0.0f, 1.0f);
    PlaceBadge();
}

void HUD_EndLevel::OnStart() {
    CalculateRects();
    selfBanner = object->Get<AdvancedSelfBanner>();
    levelTime *= 60;
    timeStep = levelTime / 100;
}

void HUD_EndLevel::OnStep() {
    if (!visible) return;
    CalculateRects();
    // A run of any length counts up in about 100 steps: 80 seconds advance by 0.8 each. The
    // minimum stops the count exactly on levelTime.
    displayTime = std::min(displayTime + timeStep, levelTime);
}

void HUD_EndLevel::RateTheRun() {
    star1Time = GameCore::GetLevelStarTime(1);
    star2Time = GameCore::GetLevelStarTime(2);
    star3Time = GameCore::GetLevelStarTime(3);
    bestTime = UserSettings::GetLevelTime(CoreSettings::GetActiveLevel());
    levelTime = LevelClock::GetTime();
    timeStep = levelTime / 100;
    isBestTime = GameCore::CheckUserBestTime(levelTime);
    userStar = GameCore::GetUserStars(levelTime);
}

// Lights one star every half second, so a rating of two switches them on at 0.5 and 1 second and
// leaves the third empty. The cap at 3 keeps the index inside the flags, and 0 lights nothing.
// PlayStar's argument rises from -0.5 through -0.25 to 0.
Sequence HUD_EndLevel::ShowStars(int stars) {
    bool* const flags[] = {&star1, &star2, &star3};
    for (int i = 0; i < std::min(stars, 3); ++i) {
        co_await Seconds(0.5f);
        *flags[i] = true;
        SoundClass::PlayStar(-0.5f + 0.25f * static_cast<float>(i));
    }
}

Sequence HUD_EndLevel::ShowBestTime() {
    co_await Seconds(3);
    bestTimeVisible = true;
}

Sequence HUD_EndLevel::ShowBestAnimationTime() {
    co_await Seconds(2.5f);
    badgeVisible = true;
    SoundClass::PlayNewRec();
    TweenValue(this, 0, 1, 0.25f, [this](float value) { UpdateNewValue(value); })
        .Ease(Ease::OutExpo)
        .Then(this, &HUD_EndLevel::TweenMoveFinished);
}

void InterruptionScreen::LayOutPanel(Vec2 captionSize) {
    centerPosition = Screen::Size().x / 2;
    buttonSize = CoreSettings::scaleY(ITEMS_SIZE);
    FixedButtonPosition();
    backRect = Panel();
    captionRect = AboutTheMiddle(-captionSize.x / 2, CAPTION_TOP_MARGIN, captionSize.x, captionSize.y);
}

void InterruptionScreen::DrawPanel(const TexturePtr& caption) {
    const Gui gui(depth);
    gui.Picture(backRect, overlayTexture);
    gui.Picture(captionRect, caption);
    if (PictureButton(gui, button1Rect, levelsTexture, "Levels")) GoToLevelMenu();
    if (PictureButton(gui, button2Rect, restartTexture, "Restart")) Restart();
    if (PictureButton(gui, button4Rect, skipTexture, "Skip")) SkipLevel();
}

void InterruptionScreen::GoToLevelMenu() {
    SoundClass::PlayClick();
    OfferAd();
    Scenes::Load(GameCore::kLevelMenuScene);
}

void InterruptionScreen::Restart() {
    SoundClass::PlayClick();
    OfferAd();
    Scenes::Reload();
}

// The two buttons sit 47 either side of the middle: the first runs from -188 - 47 = -235 to -47,
// the second starts at 47.
void HUD_Failed_Settings::CalculateRects() {
    LayOutPanel({423, 180});
    button1Rect = ButtonAt(-ITEMS_SIZE - BUTTONS_SPACE / 2);
    button2Rect = ButtonAt(BUTTONS_SPACE / 2);
}

void HUD_Failed_Settings::SkipLevel() {
    Analytics::SendDesignEvent("Level Failed Skip", static_cast<float>(CoreSettings::GetActiveLevel()));
    WinWithoutDriving();
}

// A hidden screen returns before DrawPanel, so its buttons cannot be pressed either.
void HUD_Failed_Settings::OnDraw() {
    if (!visible) return;
    CalculateRects();
    DrawPanel(captionFailedTexture);
}

void HUD_Failed::Show() {
    visible = true;
    if (selfBanner) selfBanner->Show(true, "Failed");
    Advertisement::ShowBanner1();
}

void HUD_Failed::Hide() {
    visible = false;
    if (selfBanner) selfBanner->Hide();
    Advertisement::HideBanner1();
    Advertisement::HideBanner2();
}

void HUD_Failed::OnStart() { selfBanner = object->Get<AdvancedSelfBanner>(); }

void HUD_Pause_Settings::CalculateRects() {
    constexpr Vec2 kCaption{414, 84};
    constexpr float kIcon = 160;
    LayOutPanel(kCaption);
    // Centres the icon on the caption's height: its top is 64 + (84 - 160) / 2 = 26, and 26 + 80
    // equals the caption's middle, 64 + 42 = 106.
    iconRect =
        AboutTheMiddle(kCaption.x / 2 + 20, CAPTION_TOP_MARGIN + (kCaption.y - kIcon) / 2, kIcon, kIcon);
}

void HUD_Pause_Settings::SkipLevel() {
    Analytics::SendDesignEvent("Pause Menu Skip");
    ReportStartOf(GameCore::NextLevel());
    WinWithoutDriving();
}

void HUD_Pause_Settings::OnDraw() {
    if (!visible) return;
    CalculateRects();
    DrawPanel(captionPauseTexture);
}

void HUD_Pause_Settings::GoToLevelMenu() {
    Analytics::SendDesignEvent("Pause Menu Exit");
    SoundClass::StopEngine();
    // This call loads the scene, so the event and the stopping of the engine come before it.
    InterruptionScreen::GoToLevelMenu();
}

void HUD_Pause_Settings::Restart() {
    Analytics::SendDesignEvent("Pause Menu Reset");
    ReportStartOf(CoreSettings::GetActiveLevel());
    InterruptionScreen::Restart();
}

void HUD_Pause::Show() {
    GameSettingsCore::pauseIsActive = visible = true;
    if (selfBanner) selfBanner->Show(true, "Pause");
}

void HUD_Pause::Hide() {
    GameSettingsCore::pauseIsActive = visible = false;
    if (selfBanner) selfBanner->Hide();
}

void HUD_Pause::OnStart() { selfBanner = object->Get<AdvancedSelfBanner>(); }

}  // namespace kerb
