/*
 * Lays out and draws what the menus have in common: background, caption, home button and the
 * arrows that turn pages. LayOutFrame has to run first, since it sets the margins that
 * LayOutArrows reads. A tapped arrow goes through TurnPage, which changes the page at once and
 * then tweens the position by way of updateNewValue. The derived menu decides what a page and a
 * position are.
 */
#include "levelgame/menus/menu.h"

#include "levelgame/sound_class.h"
#include "levelgame/state/core_settings.h"
#include "platform/scene/scenes.h"
#include "platform/time/tween.h"

namespace kerb {
namespace {

constexpr float kMargin = 35;
constexpr float kHomeSize = 140;
constexpr float kPageMoveSeconds = 0.5f;

Vec2 SizeOnScreen(const Texture& picture) {
    // One pixel of the picture counts as one unit of the layout.
    return Vec2(picture.Width(), picture.Height()) * CoreSettings::getScaleY();
}

Rect HalfWayUp(float x, Vec2 size) { return {x, (Screen::Size().y - size.y) / 2, size.x, size.y}; }

}  // namespace

void LevelGameMenu::LayOutFrame(Vec2 captionSize) {
    const float unit = CoreSettings::getScaleY();
    // Centres the home button in the band and uses the same distance from the left: (225 - 140) /
    // 2 = 42.5 units.
    const float corner = (kTitleBand - kHomeSize) / 2 * unit;
    horizontalMargin = verticalMargin = kMargin * unit;
    backgroundTextureRect.width = Screen::Size().x;
    backgroundTextureRect.height = Screen::Size().y;
    captionRect =
        AboutTheMiddle(-captionSize.x / 2, (kTitleBand - captionSize.y) / 2, captionSize.x, captionSize.y);
    homeRect = {corner, corner, kHomeSize * unit, kHomeSize * unit};
}

void LevelGameMenu::DrawFrame(const Gui& gui, int homeScene) const {
    // Comes first because it covers the whole screen.
    gui.Picture(backgroundTextureRect, backgroundTexture);
    gui.Picture(captionRect, captionTexture);
    if (!PictureButton(gui, homeRect, homeTexture, "Back")) return;
    SoundClass::PlayClick();
    Scenes::Load(homeScene);
}

float PagedMenu::easeOutBack(float t, float b, float c, float d) {
    return b + c * Eased(Ease::OutBack, t / d);
}

void PagedMenu::LayOutArrows() {
    const Vec2 left = SizeOnScreen(*leftArrowTexture);
    const Vec2 right = SizeOnScreen(*rightArrowTexture);
    leftArrowRect = HalfWayUp(verticalMargin, left);
    rightArrowRect = HalfWayUp(Screen::Size().x - right.x - verticalMargin, right);
    // The touch area is twice the arrow's size around the same centre: an arrow 80 wide at 35 is
    // touched from -5 to 155.
    leftArrowButtonRect = HalfWayUp(leftArrowRect.x - left.x / 2, left * 2.0f);
    rightArrowButtonRect = HalfWayUp(rightArrowRect.x - left.x / 2, right * 2.0f);
}

void PagedMenu::DrawArrows(const Gui& gui) {
    // The page is tested first, so on the first page the arrow is neither drawn nor tappable.
    if (Page() > 0 && PictureButton(gui, leftArrowRect, leftArrowTexture, "Previous", leftArrowButtonRect)) {
        SoundClass::PlayClick();
        ShowPreviewtPage();
    }
    if (Page() < pageCount - 1 &&
        PictureButton(gui, rightArrowRect, rightArrowTexture, "Next", rightArrowButtonRect)) {
        SoundClass::PlayClick();
        ShowNextPage();
    }
}

void PagedMenu::TurnPage(int by) {
    // Tests and sets the flag in one step; TweenMoveFinished has to clear it before another turn
    // is accepted.
    if (std::exchange(isTweening, true)) return;
    // Must be read before SetPage, or the slide would start where it ends. The range is not
    // checked here: DrawArrows offers only turns that stay within the pages.
    const float from = PositionOf(Page());
    SetPage(Page() + by);
    TweenValue(this, from, PositionOf(Page()), kPageMoveSeconds,
               [this](float value) { updateNewValue(value); })
        .Ease(Ease::OutExpo)
        .Then(this, &PagedMenu::TweenMoveFinished);
}

}  // namespace kerb
