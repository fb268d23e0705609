// The colours, plates and lettering of every screen. Lengths are canvas units: the screen is 960 by 540.
#pragma once

#include "platform/ui/look.h"

namespace kerb {

struct Theme {
    static constexpr Color kInk = Rgb(0x14181F);
    static constexpr Color kPanel = Rgb(0x232A35);
    static constexpr Color kRaised = Rgb(0x364052);
    static constexpr Color kYellow = Rgb(0xFFC629);
    static constexpr Color kPaper = Rgb(0xF5F7FA);
    static constexpr Color kMuted = Rgb(0x9AA7B8);
    static constexpr Color kGood = Rgb(0x3DDC84);
    static constexpr Color kBad = Rgb(0xFF5A4F);
    static constexpr Color kSky = Rgb(0x4FB8FF);

    static constexpr float kMargin = 18;  ///< from the edge of the screen
    static constexpr float kGap = 12;     ///< between neighbours

    /// The body of a dialog or a strip of controls.
    static constexpr PlateLook kCard{.fill = Rgb(0x293140),
                                     .fillBelow = Rgb(0x1E242E),
                                     .radius = 22,
                                     .border = 1,
                                     .borderColor = kWhite.WithAlpha(0.1f),
                                     .shadow = 16};
    /// A hollow in a card, for a figure or a picture.
    static constexpr PlateLook kWell{.fill = kInk.WithAlpha(0.75f), .radius = 14};
    /// Lies over the world and lets it show through.
    static constexpr PlateLook kGlass{.fill = kInk.WithAlpha(0.68f),
                                      .radius = kRound,
                                      .border = 1.5f,
                                      .borderColor = kWhite.WithAlpha(0.3f)};

    static constexpr TextLook kTitle{.size = 30, .font = Font::Black};
    static constexpr TextLook kHeading{.size = 22, .overflow = Overflow::Shrink};
    static constexpr TextLook kBody{.size = 16, .font = Font::SemiBold, .overflow = Overflow::Wrap};
    /// For a few words in capitals, above or beside a figure.
    static constexpr TextLook kCaption{.size = 12, .tracking = 0.1f};
    static constexpr TextLook kFigure{.size = 44, .font = Font::Black, .overflow = Overflow::Shrink};
    static constexpr TextLook kMeter{.size = 32, .font = Font::Meter};
};

constexpr TextLook Aligned(TextLook look, Align align) {
    look.align = align;
    return look;
}

constexpr TextLook Sized(TextLook look, float size) {
    look.size = size;
    return look;
}

/// Which canvas lies in front of which.
struct CanvasOrder {
    static constexpr int kPhone = 10;
    static constexpr int kHud = 20;
    static constexpr int kOverlay = 30;  ///< tickets, calls and signs over the running game
    static constexpr int kDialog = 40;   ///< screens that wait for an answer
    static constexpr int kPause = 50;
    static constexpr int kMenu = 60;
    static constexpr int kLoading = 70;
    static constexpr int kDeveloper = 80;
};

}  // namespace kerb
