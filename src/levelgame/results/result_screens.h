// The three screens that close or interrupt a level. Every one of their buttons loads a scene.
#pragma once

#include "levelgame/gauges/label.h"
#include "platform/time/sequence.h"

namespace kerb {

class AdvancedSelfBanner;

/// Pixels from the top to the row of buttons, which leaves a band at the bottom free for a banner.
float ResultButtonsTop();

/// The look and the buttons of the completion screen.
class HUD_EndLevelSettings : public HUD_Label {
public:
    static constexpr float CAPTION_TOP_MARGIN = 20;
    static constexpr float STARS_TOP_MARGIN = 214;
    static constexpr float BUTTONS_TOP_MARGIN = 700;
    static constexpr float STARS_SPACE = 60;
    static constexpr float BUTTONS_SPACE = 94;
    static constexpr float ITEMS_SIZE = 188;

    float levelTime = 0;  ///< seconds
    TexturePtr captionCompleteTexture, starFullTexture, starEmptyTexture, timeTexture, bestTexture,
        badgeBestTexture, levelsTexture, restartTexture, nextTexture, overlayTexture;
    Rect backRect, captionRect, timeRect, bestRect, button1Rect, button2Rect, button3Rect, star1Rect,
        star2Rect, star3Rect, badgeRect, badgeAnimationStartRect, badgeAnimationEndRect;
    float starsY = 0;
    float buttonsY = 0;
    bool star1 = false, star2 = false, star3 = false;  ///< shown full
    float displayTime = 0;                             ///< counts up to `levelTime`
    bool visible = false;
    bool bestTimeVisible = false;
    bool badgeVisible = false;
    int star1Time = 0, star2Time = 0, star3Time = 0;  ///< the limits, in seconds
    float bestTime = 0;                               ///< from before this run
    bool isBestTime = false;
    int userStar = 0;

    void CalculateRects();
    const TexturePtr& GetStarTexture(bool full) const { return full ? starFullTexture : starEmptyTexture; }

protected:
    void OnDraw() override;
    void PlaceBadge();

    float badgeProgress = 0;  ///< 0 beyond the screen's edge, 1 in place

private:
    void DrawStar(const Gui& gui, Rect area, bool full, int limit) const;
    void DrawButtons(const Gui& gui) const;
};

class HUD_EndLevel : public HUD_EndLevelSettings {
public:
    float timeStep = 0;  ///< a hundredth of `levelTime`
    Ref<AdvancedSelfBanner> selfBanner;

    /// Rates the run, saves it and opens the screen.
    void Show();
    void Hide();
    void Reset() { star1 = star2 = star3 = false; }
    void UpdateNewValue(float newValue);
    void TweenMoveFinished() {}

private:
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override { bestTimeVisible = false; }

    void RateTheRun();
    Sequence ShowStars(int stars);
    Sequence ShowBestTime();
    Sequence ShowBestAnimationTime();
};

/// What the failure and the pause screen share: a caption over the buttons levels, restart and skip.
class InterruptionScreen : public HUD_Settings {
public:
    static constexpr float CAPTION_TOP_MARGIN = 64;
    static constexpr float BUTTONS_TOP_MARGIN = 936;
    static constexpr float BUTTONS_SPACE = 94;
    static constexpr float ITEMS_SIZE = 188;

    TexturePtr levelsTexture, restartTexture, skipTexture, overlayTexture;
    Rect backRect, captionRect;
    Rect button1Rect, button2Rect, button3Rect, button4Rect;  ///< levels, restart, unused, skip; in pixels
    float starsY = 0;
    float buttonsY = 0;
    bool visible = false;
    float centerPosition = 0;
    float buttonSize = 0;

    void FixedButtonPosition() { buttonsY = ResultButtonsTop(); }
    /// Counts the level as won with three stars, and goes on to the next.
    virtual void SkipLevel() = 0;

protected:
    void LayOutPanel(Vec2 captionSize);
    void DrawPanel(const TexturePtr& caption);
    virtual void GoToLevelMenu();
    virtual void Restart();
};

/// The skip button's rectangle is the scene's to set.
class HUD_Failed_Settings : public InterruptionScreen {
public:
    TexturePtr captionFailedTexture;

    void CalculateRects();
    void SkipLevel() override;

private:
    void OnDraw() override;
};

class HUD_Failed : public HUD_Failed_Settings {
public:
    Ref<AdvancedSelfBanner> selfBanner;

    void Show();
    void Hide();

private:
    void OnStart() override;
};

/// The rectangles of all three buttons are the scene's to set.
class HUD_Pause_Settings : public InterruptionScreen {
public:
    TexturePtr captionPauseTexture, iconTexture1, iconTexture2, iconTexture3;
    Rect iconRect;
    bool qualityVisible = true;

    void CalculateRects();
    void SkipLevel() override;

private:
    void OnDraw() override;
    void GoToLevelMenu() override;
    void Restart() override;
};

class HUD_Pause : public HUD_Pause_Settings {
public:
    Ref<AdvancedSelfBanner> selfBanner;

    void Show();
    void Hide();

private:
    void OnStart() override;
};

}  // namespace kerb
