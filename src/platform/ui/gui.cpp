/*
 * Keeps what Gui calls ask for in one shared frame and plays it back later. Drawing calls queue
 * closures, while Tapped() queues a touch area and claims a waiting tap. BeginGuiFrame() has to
 * run before the frame's calls: it tests ended touches against the areas of the last frame, then
 * empties the record. DrawGuiFrame() and DescribeGuiFrame() belong after them, to paint the
 * closures and to list buttons and texts.
 */
#include "platform/ui/gui.h"

#include <functional>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/gui_frame.h"
#include "platform/ui/pen.h"

namespace kerb {
namespace {

struct Drawing {
    int depth;
    Affine toPixels;
    Color color;
    std::function<void(Pen&)> draw;
};

struct TouchArea {
    int depth;
    Rect area;
    std::string name;
};

struct Tap {
    int depth;
    Vec2 point;
};

struct GuiFrame {
    std::vector<Drawing> drawings;
    std::vector<TouchArea> buttons;
    std::vector<std::string> texts;
    std::vector<Tap> taps;
};

GuiFrame frame;

Affine Turn(float clockwiseDegrees, Vec2 pivot) {
    const float sine = std::sin(Radians(clockwiseDegrees));
    const float cosine = std::cos(Radians(clockwiseDegrees));
    Affine turn{{0, 0}, {cosine, -sine}, {sine, cosine}};
    // The origin is still zero on the right-hand side, so turn() only rotates there; the
    // difference makes the pivot map onto itself.
    turn.origin = Flipped(pivot) - turn(Flipped(pivot));
    return turn;
}

// The result points into frame.buttons, so it holds only until a button is added or the frame is
// reset.
const TouchArea* FrontButtonAt(Vec2 point) {
    const TouchArea* front = nullptr;
    for (const TouchArea& button : frame.buttons) {
        if (button.area.Contains(point) && (!front || button.depth < front->depth)) front = &button;
    }
    return front;
}

}  // namespace

void Gui::Rotate(float degrees, Vec2 pivot) {
    angle = degrees;
    turnPoint = pivot;
}

void Gui::Picture(Rect area, const TexturePtr& texture, Rect uv) const {
    if (!texture) return;
    frame.drawings.push_back(
        {depth, Turn(angle, turnPoint), color, [=](Pen& pen) { pen.Picture(Flipped(area), texture, uv); }});
}

void Gui::Plate(Rect area, const PlateLook& look) const {
    frame.drawings.push_back(
        {depth, Turn(angle, turnPoint), color, [=](Pen& pen) { pen.Plate(Flipped(area), look); }});
}

void Gui::Label(Rect area, std::string_view text, const TextLook& look) const {
    if (look.font != Font::Icons) frame.texts.emplace_back(text);
    // The closure runs in DrawGuiFrame(), when the caller's text may be gone, so it owns a copy; a
    // captured view would dangle.
    frame.drawings.push_back({depth, Turn(angle, turnPoint), color, [=, kept = std::string(text)](Pen& pen) {
                                  pen.Letters(Flipped(area), kept, look);
                              }});
}

bool Gui::Tapped(Rect area, std::string_view name) const {
    frame.buttons.push_back({depth, area, std::string(name)});
    // Erasing uses the tap up, so a second call for the same place gets false. The depth must
    // match that of the button which won the tap in BeginGuiFrame().
    return std::erase_if(frame.taps,
                         [&](const Tap& tap) { return tap.depth == depth && area.Contains(tap.point); }) > 0;
}

bool Gui::Button(Rect area, std::string_view caption) const {
    Plate(area, {.fill = kBlack.WithAlpha(IsHeld(area) ? 0.95f : 0.7f), .radius = 4, .border = 1});
    Label({area.x + 3, area.y, area.width - 6, area.height}, caption,
          {.size = std::min(area.height * 0.5f, 20.0f), .overflow = Overflow::Shrink});
    return Tapped(area, caption);
}

bool Gui::IsHeld(Rect area) {
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return area.Contains(Flipped(touch.start)) && area.Contains(Flipped(touch.position));
    });
}

void BeginGuiFrame() {
    std::vector<Tap> taps;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Ended || touch.isCancelled) continue;
        const Vec2 point = Flipped(touch.position);
        const TouchArea* button = FrontButtonAt(point);
        if (button && button->area.Contains(Flipped(touch.start))) taps.push_back({button->depth, point});
    }
    // The taps are gathered first because this wipes the buttons they are tested against, along
    // with taps nobody claimed.
    frame = {};
    frame.taps = std::move(taps);
}

void DrawGuiFrame() {
    // Greatest depth first, so the lowest is painted last and ends up in front; a stable sort
    // keeps call order within a depth.
    std::ranges::stable_sort(frame.drawings, std::greater{}, &Drawing::depth);
    for (const Drawing& drawing : frame.drawings) {
        Pen pen(drawing.toPixels, drawing.color);
        drawing.draw(pen);
    }
}

void DescribeGuiFrame(ScreenContents& contents) {
    for (const TouchArea& button : frame.buttons) {
        // Comparing addresses leaves out a button whose centre another one covers.
        if (!button.name.empty() && FrontButtonAt(button.area.Center()) == &button) {
            contents.buttons.push_back({button.name, button.area});
        }
    }
    contents.texts.insert(contents.texts.end(), frame.texts.begin(), frame.texts.end());
}

bool IsGuiButtonAt(Vec2 pixelFromTopLeft) { return FrontButtonAt(pixelFromTopLeft) != nullptr; }

}  // namespace kerb
