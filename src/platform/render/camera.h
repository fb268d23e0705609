#pragma once

#include <array>

#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace kerb {

/// What a camera draws over.
enum class Backdrop {
    Sky,
    Color,
    Keep  ///< the picture of the cameras before it: for an overlay
};

/// Looks along its object's +z and draws while it is enabled and active.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    bool isOrthographic = false;
    float orthographicSize = 5;  ///< half the height of the view

    float depth = 0;            ///< higher is drawn later, on top
    Rect viewport{0, 0, 1, 1};  ///< fractions of the screen or target, from the bottom left
    LayerMask layers = kAllLayers;
    /// For each layer, the distance beyond which it is left out; 0 means the far clip.
    std::array<float, 32> layerCullDistances{};

    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = kBlack;
    bool showsHaze = true;
    bool showsShadows = true;
    bool isMirrored = false;  ///< swaps left and right

    TexturePtr target;  ///< from Texture::Target(); none draws to the screen
    /// A target is redrawn every so many frames: 2 halves the cost of a mirror.
    int frameInterval = 1;

    /// The first running camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    /// Draws the view now, enabled or not, into a new picture of the target's size. Clear without a window.
    TexturePtr Photograph() const;

    /// Whether nothing that was drawn on the screen before it can be seen.
    bool HidesTheScreen() const {
        return !target && backdrop != Backdrop::Keep && viewport == Rect{0, 0, 1, 1};
    }
    /// The viewport in pixels.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 Projection() const;
    /// Pixels from the bottom left; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same with x and y as fractions of the viewport.
    Vec3 WorldToViewport(Vec3 point) const;
    /// Whether any of the box may be within the view.
    bool Sees(const Bounds& box) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kerb
