#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/gl/gpu_mesh.h"

namespace kerb::gl {

/// What the view asks of every draw.
struct ViewShading {
    bool hasShadows = false;
    bool isMirrored = false;
    float night = 0;  ///< above 0 for the night's shaders
    int lampCount = 0;
};

/// Draws materials. Software GL runs both sides of a branch, so each set of features has a program of its
/// own.
class SurfaceShader {
public:
    void Shade(const Draw& draw, const ViewShading& view);
    /// Only the depth of a draw, so that what it hides is never shaded. Shade() draws it later, to the same
    /// depths. For solid draws that have no holes cut out and no decal's offset.
    void LayDepth(const Draw& draw, const ViewShading& view);
    static bool CanLayDepth(const Draw& draw);

private:
    struct Program {
        explicit Program(uint32_t features);

        Name name;
        int model, normalMatrix, color, uvTransform, lampCount, layerTransforms, layerColors;
        int emission, nightEmission, gloss, tintMask, shadowBias, leastAlpha, hazeUse;
    };

    /// Each program holds a megabyte or more in the driver. When the graphics quality takes the shadows away
    /// or brings them back, the lit programs of the other way are let go. Those that the sun's setting and
    /// rising need stay: linking them again at each dawn would make the first frames of the day judder.
    void ForgetOtherShadowing();
    /// The compiler keeps megabytes of its own between programs, and programs are linked in bursts: when the
    /// shadows come or go, and then as the night or a material first shows. So it goes back, with the heap's
    /// slack.
    void ReleaseCompilerAfterLinking();
    static void SetUniforms(const Program& program, const Draw& draw, const ViewShading& view);
    static void SetLayers(const Program& program, const Material& material);

    std::unordered_map<uint32_t, Program> programs;
    Name depthProgram;
    int depthModel = -1;
    bool qualityHasShadows = true;     ///< as the graphics quality had it at the last draw
    std::optional<int64_t> linkFrame;  ///< when the last program was linked, if the compiler has its memory
};

/// Ties a program that was built on ViewPrelude() to the view's uniforms and the texture units, and uses it.
void ConnectToView(uint32_t program);

}  // namespace kerb::gl
