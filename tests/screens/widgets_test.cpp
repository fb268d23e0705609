// The small moving parts that the career's screens share.
#include "screens/widgets.h"

#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"
#include "support/play.h"

namespace kerb {
namespace {

// The component goes on the same object as a new Text, so tests of T can also reach that Text
// through `object->Get<Text>()`.
template <class T>
Ref<T> OnAWidget(const std::string& name) {
    return AddWidget<Text>(NewCanvas("Canvas"), name, Centered({}, {40, 20}))->object->template Add<T>();
}

TEST(ScreenWidgets, AMoveOvershootsItsTargetAndSettlesOnIt) {
    // With one second to go from x 100 to 200, the panel stands near 210 after 0.6 s, a tenth of
    // the way too far. The second step brings the time to 1.2 s, past the end, where the tolerance
    // can shrink to a hundredth.
    const Ref<GUIMove> move = OnAWidget<GUIMove>("Panel");
    move->SetData({100, 100}, {200, 100}, 1, 0, true);
    EXPECT_NEAR(move->object->Position().x, 100, 0.01f);

    Play(0.6f);
    EXPECT_NEAR(move->object->Position().x, 210, 1.5f);
    Play(0.6f);
    EXPECT_NEAR(move->object->Position().x, 200, 0.01f);
    EXPECT_NEAR(move->object->Position().y, 100, 0.01f);
}

TEST(ScreenWidgets, ACounterCountsEvenlyAfterItsDelay) {
    const Ref<GUICounter> counter = OnAWidget<GUICounter>("Amount");
    counter->format = "$#,###0";
    counter->object->Get<Text>()->text = "$0";
    counter->SetData(0, 50, 2, 1, true);

    // 0.9 s still lies within the one-second delay. At 2.0 s half of the two-second count is done,
    // so 50 gives 25; at 3.5 s it has been over for half a second and must hold its end value.
    Play(0.9f);
    EXPECT_EQ(counter->text->text, "$0");
    Play(1.1f);
    EXPECT_EQ(counter->text->text, "$25");
    Play(1.5f);
    EXPECT_EQ(counter->text->text, "$50");
}

TEST(ScreenWidgets, ADigitDisplayShowsTheLastThreeDigits) {
    const Ref<Object> canvas = NewCanvas("Display");
    const Ref<Ridu2017HUDDigitDisplay> display = canvas->Add<Ridu2017HUDDigitDisplay>();
    for (int place = 0; place < 3; ++place) {
        const Ref<Ridu2017HUDDigit> digit = canvas->AddChild("Place")->Add<Ridu2017HUDDigit>();
        for (int glyph = 0; glyph < 10; ++glyph) digit->digits.push_back(digit->object->AddChild("Glyph"));
        display->digits.push_back(digit);
    }
    const auto shown = [&] {
        std::string digits;
        for (const Ref<Ridu2017HUDDigit>& digit : display->digits) {
            const auto lit =
                std::ranges::find_if(digit->digits, [](Ref<Object> glyph) { return glyph->IsActiveSelf(); });
            // Each place is put in front of the earlier ones, so `digits[0]` is the units. If no
            // glyph is lit, `lit` is the end and the character becomes ':', which matches no
            // expected text.
            digits.insert(digits.begin(), static_cast<char>('0' + (lit - digit->digits.begin())));
        }
        return digits;
    };

    // Short numbers are padded with zeros and longer ones lose their leading digits: 1234 shows as
    // 234.
    for (const auto& [value, digits] : {std::pair{7, "007"}, {1234, "234"}, {999, "999"}, {0, "000"}}) {
        display->SetValue(value);
        EXPECT_EQ(shown(), digits) << value;
    }
}

}  // namespace
}  // namespace kerb
