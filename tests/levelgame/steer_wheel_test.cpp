#include "levelgame/controls/steer_wheel.h"

#include "levelgame/state/game_settings.h"
#include "platform/render/screen.h"
#include "support/play.h"

namespace kerb {
namespace {

class SteerWheelTest : public testing::Test {
protected:
    SteerWheelTest() { PlayFrames(); }

    /// The pixel on the rim, so many degrees clockwise from the top.
    Vec2 OnRim(int degrees) const {
        const float angle = Radians(static_cast<float>(degrees));
        const Vec2 touch = wheel->wheelCenter + Vec2(std::sin(angle), std::cos(angle)) * 120.0f;
        return {touch.x, Screen::Size().y - touch.y};
    }

    void Drag(int from, int to) const {
        for (int degrees = from; degrees <= to; degrees += 2) {
            InputFeed::TouchMove(0, OnRim(degrees));
            PlayFrames();
        }
    }

    Ref<HUD_SteerWheel> wheel = NewObject("Wheel")->Add<HUD_SteerWheel>();
};

TEST_F(SteerWheelTest, FollowsAFingerToFullLockAndReturnsWhenLetGo) {
    InputFeed::TouchDown(0, OnRim(10));
    PlayFrames();
    Drag(10, 110);
    EXPECT_NEAR(HUD_SteerWheel::GetAngle(), 100 * 1.2f / 500, 1e-3f);
    Drag(110, 600);
    EXPECT_FLOAT_EQ(HUD_SteerWheel::GetAngle(), 1.2f);

    InputFeed::ReleaseAll();
    Play(1);
    EXPECT_NEAR(wheel->wheelAngle, -300, 4);
    Play(2);
    EXPECT_EQ(HUD_SteerWheel::GetAngle(), 0);
}

TEST_F(SteerWheelTest, IgnoresAFingerThatSlidesOntoIt) {
    InputFeed::TouchDown(0, {1000, 100});
    PlayFrames();
    Drag(10, 110);
    EXPECT_EQ(HUD_SteerWheel::GetAngle(), 0);
}

TEST_F(SteerWheelTest, IsAlsoTurnedByArrowsAndByTilt) {
    GameSettings::STEERING_TYPE = GameSettings::kSteerByButtons;
    InputFeed::TouchDown(0, {100, 650});
    Play(1);
    EXPECT_FLOAT_EQ(HUD_SteerWheel::GetAngle(), -0.432f);
    InputFeed::TouchMove(0, {400, 650});
    Play(2);
    EXPECT_FLOAT_EQ(HUD_SteerWheel::GetAngle(), 1.2f);

    GameSettings::STEERING_TYPE = GameSettings::kSteerByTilt;
    InputFeed::SetTilt({0.5f, 0, 0});
    PlayFrames();
    EXPECT_FLOAT_EQ(wheel->wheelAngle, -108);
}

}  // namespace
}  // namespace kerb
