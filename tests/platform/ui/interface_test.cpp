/*
 * Feeds touches and keys into the input queue, lets frames play, and checks what buttons, axes,
 * laid-out widgets and immediate-mode buttons make of them. Events wait in the feed until a frame
 * takes them, so a test feeds first, plays frames next and reads counters or axes last. Most
 * button tests share one fixture that builds a canvas with a counting button in the middle of the
 * screen.
 */
#include "platform/ui/interface.h"

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui.h"
#include "support/play.h"

namespace kerb {
namespace {

constexpr Vec2 kMiddle{640, 360};

// Both events are queued before a frame runs. A press and its release are seen in successive
// frames, hence two frames.
void Tap(Vec2 pixel) {
    InputFeed::TouchDown(0, pixel);
    InputFeed::TouchUp(0, pixel);
    PlayFrames(2);
}

/// A button on a canvas of its own, which counts what it is told.
struct CountedButton {
    explicit CountedButton(const Placement& placement = Centered({}, {200, 100})) {
        image = AddWidget<Image>(canvas, "Go", placement);
        button = image->object->Add<Button>();
        // The callbacks hold `this`, so the fixture must stay at its address for as long as the
        // button can fire.
        button->onClick.Add(button, [this] { ++clicks; });
        button->onRelease.Add(button, [this] { ++releases; });
    }

    Ref<Object> canvas = NewCanvas("Canvas");
    Ref<Image> image;
    Ref<Button> button;
    int clicks = 0;
    int releases = 0;
};

TEST(Input, APressShorterThanAFrameIsSeenForOne) {
    for (int press = 0; press < 2; ++press) {
        InputFeed::SetKey("Escape", true);
        InputFeed::SetKey("Escape", false);
    }
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        PlayFrames();
        seen += Input::KeyPressed("Escape") ? 'x' : '.';
    }
    // Two whole presses were queued before the first frame. They are spread out, not merged: down
    // in frame 1, up in 2, down in 3, up in 4, nothing in 5.
    EXPECT_EQ(seen, "x.x..");
    EXPECT_FALSE(InputFeed::SetKey("Any", true));
}

TEST(Input, KeysAndScreenControlsBothDriveUntilTheFocusIsLost) {
    CountedButton pedal;
    pedal.button->object->Add<ScreenControl>("Vertical", 1.0f);
    InputFeed::TouchDown(3, kMiddle);
    InputFeed::SetKey("A", true);
    InputFeed::SetKey("Right Shift", true);
    PlayFrames();
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_TRUE(Input::Button("Nitro"));

    InputFeed::ReleaseAll();
    PlayFrames();
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_TRUE(Input::ButtonReleased("Nitro"));
    // Losing the focus lets the pedal go without counting as a click, though the finger was still
    // on it.
    EXPECT_EQ(pedal.clicks, 0);
}

TEST(Button, LetsGoWhenItIsHiddenUnderTheFinger) {
    CountedButton pedal;
    pedal.button->object->Add<ScreenControl>("Vertical", 1.0f);
    InputFeed::TouchDown(0, kMiddle);
    PlayFrames();
    pedal.canvas->SetActive(false);
    // No frame is played in between: hiding must free the axis at once, or the car would drive on
    // with no finger on the pedal.
    EXPECT_EQ(Input::Axis("Vertical"), 0);

    pedal.canvas->SetActive(true);
    InputFeed::TouchUp(0, kMiddle);
    PlayFrames();
    // Hiding already counted the release. The finger that lifts later, over the button shown
    // again, adds neither a second release nor a click.
    EXPECT_EQ(pedal.releases, 1);
    EXPECT_EQ(pedal.clicks, 0);
}

TEST(Button, ClicksOnceForTwoFingersAndNotForOneThatSlidesOff) {
    CountedButton go;
    for (const int finger : {0, 1}) {
        InputFeed::TouchDown(finger, kMiddle);
        InputFeed::TouchUp(finger, kMiddle);
    }
    PlayFrames(2);
    EXPECT_EQ(go.clicks, 1);

    InputFeed::TouchDown(0, kMiddle);
    InputFeed::TouchUp(0, {10, 10});
    PlayFrames(2);
    EXPECT_EQ(go.clicks, 1);
    EXPECT_EQ(go.releases, 2);
}

// Each case changes a fresh button, then asks for two answers that must agree: whether a tap
// clicks it, and whether the description lists it.
TEST(Button, IsListedExactlyWhenATapWouldReachIt) {
    struct Case {
        const char* name;
        void (*change)(CountedButton&);
        bool isReachable;
    };
    const Case cases[] = {
        {"transparent", [](CountedButton& go) { go.image->color.a = 0; }, true},
        {"scaled to nothing",
         [](CountedButton& go) {
             go.image->object->SetLocalScale({0, 0, 1});
         },
         false},
        {"canvas off", [](CountedButton& go) { go.canvas->Get<Canvas>()->SetEnabled(false); }, false},
        {"not interactable", [](CountedButton& go) { go.button->interactable = false; }, false},
        {"under a picture", [](CountedButton& go) { AddWidget<Image>(go.canvas, "Art", Stretched()); }, true},
        {"under a veil",
         [](CountedButton& go) { AddWidget(go.canvas, "Veil", Stretched())->blocksTouches = true; }, false},
    };
    for (const Case& example : cases) {
        CountedButton go;
        example.change(go);
        Tap(kMiddle);
        EXPECT_EQ(go.clicks == 1, example.isReachable) << example.name;
        EXPECT_EQ(Interface::Describe().buttons.size() == 1, example.isReachable) << example.name;
        // The old button must be gone before the next case, which expects the description to hold
        // exactly one button or none.
        Destroy(go.canvas);
        PlayFrames();
    }
}

TEST(Widget, KeepsToItsAnchorThroughMovesAndResizes) {
    const Ref<Object> canvas = NewCanvas("Canvas");
    const Ref<Widget> sheet = AddWidget(canvas, "Sheet", Stretched({30, 0}));
    const Ref<Widget> corner =
        AddWidget(sheet->object, "Corner", At(Anchor::kTopRight, {-30, -15}, {60, 30}));
    // A canvas unit is 4/3 pixels at a height of 720. The sheet's right edge lies 30 units in, the
    // corner 30 more: 1280 - 80 = 1200. From the top it is 15 units: 720 - 20 = 700.
    EXPECT_TRUE(IsNear(corner->object->Position(), {1200, 700, 0}));

    corner->object->SetPosition({1200, 660, 0});
    EXPECT_TRUE(IsNear(Vec3(corner->AnchoredPosition(), 0), {-30, -45, 0}));

    canvas->SetActive(false);
    Screen::SetSize(2560, 1080);
    PlayFrames();
    // The resize comes while the canvas is off and must still count. A unit is now 2 pixels: 2560
    // - 120 = 2440, and 1080 - 45 * 2 = 990.
    EXPECT_TRUE(IsNear(corner->object->Position(), {2440, 990, 0}));
    EXPECT_NEAR(corner->ScreenRect().width, 120, 1e-2f);
}

TEST(Gui, OnlyTheButtonInFrontAnswers) {
    struct TwoButtons : Component {
        void OnDraw() override {
            // The lower number lies in front. The back button is asked first, so the order of the
            // calls must not decide who gets the tap.
            if (Gui(5).Tapped({0, 0, 400, 200})) taps += "back ";
            if (Gui(-1).Tapped({0, 0, 100, 100})) taps += "front ";
        }
        std::string taps;
    };
    const Ref<TwoButtons> menu = NewObject("Menu")->Add<TwoButtons>();
    PlayFrames();
    // The first point lies in both rectangles, the second in the back one alone. The third mirrors
    // the first at a height of 720 and hits neither, so rectangles and touches count y from the
    // same edge.
    for (const Vec2 pixel : {Vec2(50, 50), Vec2(300, 50), Vec2(50, 670)}) Tap(pixel);
    EXPECT_EQ(menu->taps, "front back ");
}

}  // namespace
}  // namespace kerb
