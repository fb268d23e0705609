#pragma once

#include "levelgame/menus/menu.h"

namespace kerb {

class HUD_SteeringMenu_Settings : public LevelGameMenu {
public:
    TexturePtr button1Texture, button2Texture, button3Texture;  ///< wheel, arrows, tilt
    Rect button1Rect, button2Rect, button3Rect;
    float topMargin = 0;
    /// Only a device with a tilt sensor is offered tilt; without it the other two cards share the middle.
    bool offersTilt = false;

    void CalculateRects();
};

/// Asks how the player wants to steer. The choice lasts until the game ends.
class HUD_SteeringMenu : public HUD_SteeringMenu_Settings {
public:
    static inline Ref<HUD_SteeringMenu> INSTANCE;

private:
    void OnStart() override { INSTANCE = this; }
    void OnDraw() override;
};

}  // namespace kerb
