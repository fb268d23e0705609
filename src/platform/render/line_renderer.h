#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace kerb {

/// A ribbon through points. Its texture's u runs along it, one repeat for each width of length.
class LineRenderer : public Component {
public:
    std::vector<Vec3> points;  ///< in the world
    float width = 1;
    Color color = kWhite;
    MaterialPtr material;           ///< none is plain and unlit
    bool liesFlat = false;          ///< faces up, not the camera
    bool stretchesTexture = false;  ///< u runs from 0 to 1 over the whole line

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kerb
