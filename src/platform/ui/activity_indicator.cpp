/*
 * Draws a ring of dots on a dark plate in the middle of the screen, through a component that is
 * added only if none exists yet.
 */
#include "platform/ui/activity_indicator.h"

#include "platform/render/screen.h"
#include "platform/time/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui.h"

namespace kerb {
namespace {

class ActivityIndicator : public Component {
    static constexpr int kDepth = -500;
    static constexpr int kDots = 8;

    void OnDraw() override {
        const Gui gui(kDepth);
        const auto square = [](Vec2 offset, float side) {
            // `offset` leads from the screen's middle to the square's, in canvas units: a side of
            // 64 at scale 2 starts 64 pixels before the middle each way.
            const Vec2 corner = Screen::Size() / 2.0f + (offset - side / 2) * Canvas::Scale();
            return Rect{corner.x, corner.y, side * Canvas::Scale(), side * Canvas::Scale()};
        };
        gui.Plate(square({0, 0}, 64), {.fill = kBlack.WithAlpha(0.6f), .radius = kRound});
        for (int dot = 0; dot < kDots; ++dot) {
            const float turn = static_cast<float>(dot) / kDots;
            const Vec2 place = 18.0f * Vec2(std::sin(2 * kPi * turn), -std::cos(2 * kPi * turn));
            // A dot is brightest just after the clock's fraction passes its `turn`, so the light
            // goes round once a second, by real time.
            gui.Plate(square(place, 8),
                      {.fill = kWhite.WithAlpha(Repeat(turn - Time::RealNow(), 1)), .radius = kRound});
        }
    }
};

}  // namespace

void ShowActivityIndicator() {
    if (!FindFirst<ActivityIndicator>()) NewObject("Activity Indicator")->Add<ActivityIndicator>();
}

}  // namespace kerb
