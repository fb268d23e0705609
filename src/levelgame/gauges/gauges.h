// What the level game shows over the road. Sizes are given for a screen 1920 pixels wide, and follow the
// screen's own.
#pragma once

#include "levelgame/gauges/label.h"

namespace kerb {

/// The level's minutes and seconds, at the top of the screen.
class HUD_Clock : public HUD_Label {
public:
    int xPosition = 0;
    int depth = 0;
    bool visible = true;

private:
    void OnDraw() override;
};

/// A bar across the middle of the screen that fills from the left, with a heart at its end.
class GaugeBar : public Component {
public:
    bool visible = false;
    TexturePtr textureBack, textureBar, heartTexture;
    bool heart_visible = false;
    Rect backRect{0, 0, 512, 32};  ///< only the size counts
    Rect heartRect{0, 0, 64, 64};  ///< the same
    Rect barRect{0, 0, 512, 32};   ///< where the filling was last drawn, in pixels

protected:
    void DrawBar(float top, float filled, bool withHeart);
};

class HUD_HealthBar : public GaugeBar {
public:
    static inline Ref<HUD_HealthBar> INSTANCE;

    bool active = false;   ///< only then does Show() show it
    bool inverse = false;  ///< fills as the health goes
    bool remove = false;   ///< never drawn

    HUD_HealthBar() { visible = true; }

    static void Active();
    static void Show();
    static void Hide();

private:
    void OnStart() override { INSTANCE = this; }
    void OnDraw() override;
};

/// Fills while the car waits on a marker.
class HUD_CheckPointBar : public GaugeBar {
public:
    static inline Ref<HUD_CheckPointBar> INSTANCE;

    bool top = true;  ///< under the clock, or else near the bottom
    bool heart = true;
    float value = 1;  ///< 0 to 1

    static void Show();
    static void Hide();
    static void SetValue(float val);

private:
    void OnStart() override { INSTANCE = this; }
    void OnDraw() override;
};

/// Three hearts under the clock. No level costs a life, so nothing asks for them to be drawn.
class HUD_Live : public Component {
public:
    Rect rect1{0, 0, 100, 100}, rect2{0, 0, 100, 100}, rect3{0, 0, 100, 100};
    float marginRight = 20;
    float marginBottom = 20;
    bool visible = true;
    TexturePtr texture, textureOff;
    int lives = 0;

    void DrawTextures() const;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// The pause button.
class HUD_SettingsMenu : public Component {
public:
    TexturePtr menu;
    Rect menuButtonRect;
    int leftMargin = 20;  ///< pixels, as is the next
    int topMargin = 20;
    bool visible = true;
    int depth = 0;

private:
    void OnDraw() override;
};

}  // namespace kerb
