#pragma once

#include <algorithm>
#include <string_view>

#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "platform/scene/component.h"

namespace kerb {

/// The active level, and the scale from the size that the level game's screens are designed for.
class CoreSettings {
public:
    static constexpr float orginalWidth = 1920;
    static constexpr float orginalHeight = 1200;
    static constexpr std::string_view INTERSTISIALS_AD_ID = "levels-interstitial";
    static constexpr std::string_view BANNER_AD_ID = "levels-banner";

    static inline int ACTIVE_LEVEL = -1;
    static inline float SCALE_X = 1;
    static inline float SCALE_Y = 1;

    /// Counts from 0, and is never negative.
    static int GetActiveLevel() { return std::max(ACTIVE_LEVEL, 0); }
    static void SetActiveLevel(int level) { ACTIVE_LEVEL = level; }

    static void init() { Device::KeepScreenAwake(); }
    /// Has nothing to hide: a Gui::Tapped() button never draws itself.
    static void hideButtons() {}

    static float getScaleX() { return Screen::Size().x / orginalWidth; }
    static float getScaleY() { return Screen::Size().y / orginalHeight; }
    static float scaleX(float length) { return length * getScaleX(); }
    static float scaleY(float length) { return length * getScaleY(); }

    static std::string_view getInterAdId() { return INTERSTISIALS_AD_ID; }
    static std::string_view getBannerAdId() { return BANNER_AD_ID; }
};

/// The same scale, for the level core and its gauges.
class LevelSettings : public Component {
public:
    static constexpr float orginalWidth = CoreSettings::orginalWidth;
    static constexpr float orginalHeight = CoreSettings::orginalHeight;

    static inline float scaleX = 1;
    static inline float scaleY = 1;

    static float getScaleX() { return CoreSettings::getScaleX(); }
    static float getScaleY() { return CoreSettings::getScaleY(); }
};

}  // namespace kerb
