// The GLSL of the 3D picture.
#pragma once

#include "platform/render/gl/lighting.h"

namespace kerb::gl {

/// What is the same for all draws of one view. It mirrors the uniform block in kViewBlock, member for member.
struct ViewUniforms {
    Mat4 viewProjection;
    Vec4 eye;    ///< w: seconds
    Vec4 toSun;  ///< w: how much shadows darken
    Vec4 sun;
    Vec4 ambientMiddle;
    Vec4 ambientUpward;  ///< what facing up adds to the middle, and facing down takes from it
    Vec4 zenith;
    Vec4 horizon;
    Vec4 haze;  ///< distance × (x, z) + (y, w) runs from 0 to 1 through the air's haze and the far clip's
    Vec4 shadowFocus;  ///< fine, coarse
    Vec4 shadowSlant;
    Vec4 lampMap;
    std::array<ShaderLamp, kMostLamps> lamps;
};

/// The texture units of the 3D picture. A material's own pictures start at 0.
enum TextureUnit { kNightUnit = 6, kShadowUnit, kLampMapUnit, kNoiseUnit };

/// The uniform block, the constants and the sky's gradient: put it before any of the others.
std::string ViewPrelude();

/// These two are cut down to what a material needs by the defines in surface_shader.cpp.
extern const char* const kSurfaceVertexShader;
extern const char* const kSurfaceFragmentShader;
/// Places the surface's vertices exactly where kSurfaceVertexShader does, and shades nothing.
extern const char* const kDepthVertexShader;
extern const char* const kDepthFragmentShader;
extern const char* const kSkyFragmentShader;

}  // namespace kerb::gl
