#pragma once

#include "platform/render/texture.h"
#include "platform/time/sequence.h"

namespace kerb {

/// Fades the whole screen to black and back.
class SceneFadeInOut : public Component {
public:
    TexturePtr fadeTexture;
    int guiDepth = -1000;
    float alpha = 0;
    float duration = 0.5f;  ///< seconds to black, and as many back
    Color alphaColor = kClear;
    bool fadeActive = false;
    float startTime = 0;

    Sequence FadeInFadeOut();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDraw() override;
};

}  // namespace kerb
