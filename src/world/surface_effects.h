#pragma once

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace kerb {

/// Sets how everything below its object casts shadows.
class CastShadowManager : public Component {
public:
    void CastShadowsOn() { Apply(Mode::On); }
    void CastShadowsOff() { Apply(Mode::Off); }
    /// The renderer has one way of casting, which serves for this too.
    void CastShadowsTwoSided() { Apply(Mode::On); }
    /// The shadows are seen, but not what casts them.
    void CastShadowsOnly() { Apply(Mode::ShadowOnly); }

private:
    enum class Mode { On, Off, ShadowOnly };

    void Apply(Mode mode);
};

/// Scrolls a material's texture: moving water.
class TextureAnimation : public Component {
public:
    MaterialPtr mat;
    Vec2 speed{0, 0};  ///< repeats a second
    Vec2 offset{0, 0};

private:
    void OnStart() override;
    void OnStep() override;
};

}  // namespace kerb
