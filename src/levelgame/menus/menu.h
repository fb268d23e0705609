// What the menus between the title and a level share. They lay themselves out each time they draw, in units
// of a twelve-hundredth of the screen's height.
#pragma once

#include "levelgame/gauges/label.h"

namespace kerb {

/// A menu with a title band, which holds the caption and the home button.
class LevelGameMenu : public HUD_Label {
public:
    static constexpr float kTitleBand = 225;

    bool visible = true;
    TexturePtr backgroundTexture, captionTexture, homeTexture;
    Rect backgroundTextureRect, captionRect, homeRect;
    float horizontalMargin = 0;
    float verticalMargin = 0;

protected:
    void LayOutFrame(Vec2 captionSize);
    void DrawFrame(const Gui& gui, int homeScene) const;
};

/// A menu whose pages slide past, half a second for each press of an arrow.
class PagedMenu : public LevelGameMenu {
public:
    TexturePtr leftArrowTexture, rightArrowTexture;  ///< drawn at their own size, in units
    Rect leftArrowRect, rightArrowRect, leftArrowButtonRect, rightArrowButtonRect;
    int pageCount = 1;
    bool isTweening = false;

    /// Both do nothing while a move runs.
    void ShowNextPage() { TurnPage(1); }
    void ShowPreviewtPage() { TurnPage(-1); }
    /// Puts the pages at a position along their way.
    virtual void updateNewValue(float newValue) = 0;
    void TweenMoveFinished() { isTweening = false; }

    /// From `b` to `b + c` as `t` goes to `d`, overshooting on the way.
    static float easeOutBack(float t, float b, float c, float d);

protected:
    virtual int Page() const = 0;
    virtual void SetPage(int page) = 0;
    /// The position at which that page is on show.
    virtual float PositionOf(int page) const = 0;

    void LayOutArrows();
    void DrawArrows(const Gui& gui);

private:
    void TurnPage(int by);
};

}  // namespace kerb
