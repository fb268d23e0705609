#pragma once

#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace kerb {

class HUD_StartScreen_Settings : public Component {
public:
    TexturePtr backgroundTexture, captionTexture, startTexture;
    Rect backgroundTextureRect, startRect;
    Rect captionRect;  ///< only places the start button: the caption is not drawn
    bool visible = true;
    float bannerSize = 50;  ///< pixels kept free at the bottom

    void CalculateRects();
};

/// The level game's title. The first one also brings up the core object.
class HUD_StartScreen : public HUD_StartScreen_Settings {
public:
    static inline bool firstDisplay = true;

    Ref<Object> corePrefab;
    int depth = 0;

private:
    void OnStart() override;
    void OnDraw() override;
};

}  // namespace kerb
