/*
 * Walks the canvases' object trees into one list of visible widgets, each with the tint, squeeze
 * and clip it inherits, and bases drawing, touch handling and the screen description on that list.
 * Its order is back to front: Draw() follows it forwards, and ButtonAt() searches it backwards for
 * the frontmost widget under a touch. The list is built anew for each use, while heldButtons
 * carries a press from the frame it begins in to the one it ends in. The immediate interface lies
 * over all of it, both for touches and in drawing.
 */
#include "platform/ui/interface.h"

#include <map>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui_frame.h"
#include "platform/ui/pen.h"

namespace kerb {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kUnusableTint{0.7f, 0.7f, 0.7f, 0.6f};
constexpr float kFaintest = 0.004f;

/// A widget that is on show, with what it takes over from those above it.
struct Shown {
    Ref<Widget> widget;
    // Only a button on the widget's own object: Collect() replaces it at each widget, while tint,
    // squeeze and clip pass down.
    Ref<Button> button;
    Color tint = kWhite;
    Affine squeeze;  ///< in pixels: how a held button shrinks
    std::optional<Rect> clip;
};

/// The buttons that fingers have come down on, by the finger's id.
std::map<int, Ref<Button>> heldButtons;

// Rectangles that don't meet give a size of zero, not a negative one: spans 0 to 10 and 20 to 30
// give low 20, high 10 and width 0.
Rect Overlap(Rect a, Rect b) {
    const Vec2 low(std::max(a.x, b.x), std::max(a.y, b.y));
    const Vec2 high(std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height));
    return {low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
}

void TakeOnButtonLook(Shown& shown) {
    if (!shown.button->interactable) shown.tint = shown.tint * kUnusableTint;
    if (!shown.button->IsHeld()) return;
    shown.tint = shown.tint * shown.button->pressedTint;
    // Scales about the button's centre. With the centre at 100, a point at 200 goes to 100 * 0.06
    // + 200 * 0.94 = 194, and 100 stays put.
    shown.squeeze = {
        shown.widget->ScreenRect().Center() * (1 - kPressedScale), {kPressedScale, 0}, {0, kPressedScale}};
}

// `shown` is passed by value, so what one child changes does not reach its siblings. An inactive
// or zero-scaled object, or a disabled canvas, hides its whole subtree; a disabled widget is only
// left out itself.
void Collect(const Object& object, Shown shown, std::vector<Shown>& all) {
    if (!object.IsActive() || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
    if (const Ref<Canvas> canvas = object.Get<Canvas>(); canvas && !canvas->IsEnabled()) return;

    shown.widget = object.Get<Widget>();
    if (shown.widget) {
        shown.button = object.Get<Button>();
        if (shown.button) TakeOnButtonLook(shown);
        if (shown.widget->IsEnabled()) all.push_back(shown);

        const Ref<Graphic> graphic = object.Get<Graphic>();
        // Comes after the push because TintOf() applies the widget's own opacity; earlier, it
        // would count twice. The clip below likewise binds only the children.
        if (graphic && graphic->fadesChildren) shown.tint.a *= graphic->Opacity();
        if (shown.widget->clipsChildren) {
            const Rect area = shown.widget->ScreenRect();
            shown.clip = Overlap(area, shown.clip.value_or(area));
        }
    }
    for (const Ref<Object>& child : object.Children()) Collect(*child, shown, all);
}

/// Back to front.
std::vector<Shown> ShownWidgets() {
    std::vector<Shown> all;
    for (const Ref<Canvas>& canvas : Canvas::Roots()) Collect(*canvas->object, {}, all);
    return all;
}

/// The usable button that a touch there would land on, if nothing is in the way.
Ref<Button> ButtonAt(Vec2 pixel, const std::vector<Shown>& all) {
    if (IsGuiButtonAt(Flipped(pixel))) return nullptr;
    for (auto shown = all.rbegin(); shown != all.rend(); ++shown) {
        if (!shown->button && !shown->widget->blocksTouches) continue;
        if (!shown->widget->Covers(pixel) || (shown->clip && !shown->clip->Contains(pixel))) continue;
        // An unusable button still ends the search, so a touch does not fall through to what lies
        // behind it.
        const bool isUsable = shown->button && shown->button->IsEnabled() && shown->button->interactable;
        return isUsable ? shown->button : nullptr;
    }
    return nullptr;
}

/// Each touch looks at the screen afresh, since the one before it may have closed what it was on.
void HandOut(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const Ref<Button> button = heldButtons[touch.id] = ButtonAt(touch.position, ShownWidgets());
        if (button) button->FingerDown(touch.id);
    } else if (touch.phase == TouchPhase::Ended) {
        // Letting go of the entry first means the finger holds nothing by the time FingerUp()
        // runs. A touch that began on no button yields null here.
        const Ref<Button> button = std::exchange(heldButtons[touch.id], nullptr);
        if (!button) return;
        button->FingerUp(touch.id, !touch.isCancelled && ButtonAt(touch.position, ShownWidgets()) == button);
    }
}

Color TintOf(const Graphic& graphic, const Shown& shown) {
    return graphic.color.WithAlpha(Clamp01(graphic.Opacity())) * shown.tint;
}

Affine ToPixels(const Shown& shown) {
    const Mat4& world = shown.widget->object->WorldMatrix();
    // The squeeze is uniform, so one number scales both axes; the position needs the full
    // transform, because the centre of the squeeze may lie elsewhere.
    const float squeeze = shown.squeeze.xAxis.x;
    return {shown.squeeze(Vec2(world[3])), Vec2(world[0]) * squeeze, Vec2(world[1]) * squeeze};
}

bool IsOnScreen(Vec2 pixel) { return Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(pixel); }

bool IsReadable(const Text& text, const Shown& shown) {
    return !text.text.empty() && text.look.font != Font::Icons && TintOf(text, shown).a > kFaintest &&
           IsOnScreen(text.ScreenRect().Center());
}

}  // namespace

void Interface::BeginFrame() {
    Canvas::FitAllToScreen();
    // Has to precede BeginGuiFrame(): ButtonAt() asks IsGuiButtonAt(), which needs the last
    // frame's areas before they are wiped.
    for (const Touch& touch : Input::Touches()) HandOut(touch);
    BeginGuiFrame();
}

void Interface::Draw() {
    Canvas::FitAllToScreen();
    for (const Shown& shown : ShownWidgets()) {
        const auto* graphic = dynamic_cast<const Graphic*>(shown.widget.Pointer());
        if (!graphic || TintOf(*graphic, shown).a <= kFaintest) continue;
        Batch2D::SetClip(shown.clip);
        Pen pen(ToPixels(shown), TintOf(*graphic, shown));
        graphic->Draw(pen);
    }
    // Otherwise the last widget's clip would also cut the immediate interface.
    Batch2D::SetClip(std::nullopt);
    DrawGuiFrame();
}

ScreenContents Interface::Describe() {
    ScreenContents contents;
    const std::vector<Shown> all = ShownWidgets();
    for (const Shown& shown : all) {
        const Rect area = shown.widget->ScreenRect();
        if (shown.button && IsOnScreen(area.Center()) && ButtonAt(area.Center(), all) == shown.button) {
            // Widget rectangles start at the bottom, so the top edge is y + height before
            // flipping: on a screen 1000 high, y 100 and height 50 give a top of 850.
            const Vec2 topLeft = Flipped(Vec2{area.x, area.y + area.height});
            contents.buttons.push_back(
                {shown.button->object->name, {topLeft.x, topLeft.y, area.width, area.height}});
        }
        const auto* text = dynamic_cast<const Text*>(shown.widget.Pointer());
        if (text && IsReadable(*text, shown)) contents.texts.push_back(text->text);
    }
    DescribeGuiFrame(contents);
    return contents;
}

}  // namespace kerb
