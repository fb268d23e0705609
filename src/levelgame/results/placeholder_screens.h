// Two plain screens in fixed pixel sizes, from before the real ones were drawn.
#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace kerb {

/// The layout of HUD_LEVEL_SCREEN; sizes in pixels.
class HUD_SETTINGS : public Component {
public:
    static inline float TOTAL_LEVELS = 15;
    static inline float LEVELS_IN_LINES = 5;
    static inline float LINES_ON_PAGE = 3;
    static inline float LEVEL_ICON_SIZE = 100;
    static inline float LEVELS_MARGIN = 10;
    static inline float TOP_MARGIN = 100;
};

/// Three stars over three buttons, of which only "try again" does anything: it closes the screen.
class HUD_END_SCREEN : public Component {
public:
    static inline Ref<HUD_END_SCREEN> INSTANCE;
    static inline bool VISIBLE = false;

    bool drawStar1 = false, drawStar2 = false, drawStar3 = false;
    bool nextAvailable = true;
    TexturePtr backTexture, starTexture, levelMenuTexture, tryAgainTexture, nextTexture;

    static void SHOW() { VISIBLE = true; }
    static void SHOW_FALSE() { VISIBLE = true; }
    static void HIDE() { VISIBLE = false; }
    void tryAgain() { HIDE(); }
    void levelMenu() {}
    void nextLevel() {}

private:
    void OnStart() override { INSTANCE = this; }
    void OnDraw() override;
};

/// A grid of icons; any of them closes it.
class HUD_LEVEL_SCREEN : public Component {
public:
    static inline Ref<HUD_LEVEL_SCREEN> INSTANCE;
    static inline bool VISIBLE = true;

    TexturePtr backTexture, star1Texture, star2Texture, star3Texture, levelTexture;

    static void SHOW() { VISIBLE = true; }
    static void SHOW_FALSE() { VISIBLE = true; }
    static void HIDE() { VISIBLE = false; }
    void tryAgain() { HIDE(); }
    void nextLevel() {}

private:
    void OnStart() override { INSTANCE = this; }
    void OnDraw() override;
};

}  // namespace kerb
