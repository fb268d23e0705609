// What the driver sees of the vehicle from inside. It is built in the same space as the vehicle's body.
#pragma once

#include <array>

#include "platform/math/color.h"
#include "platform/scene/object.h"

namespace kerb {

class MeshRenderer;

/// On a car's body: the colour that the cockpit's bonnet takes whenever it is shown.
class BodyPaint : public Component {
public:
    Color color;
};

struct Cockpit {
    Ref<Object> root;
    Ref<Object> eye;    ///< the camera's pose, for a field of view of about 60
    Ref<Object> wheel;  ///< turns about its local y, which points at the driver
    float rimRadius = 0;
    Ref<MeshRenderer> mirrorGlass;  ///< faces back; shows the whole texture of its own material, 3 by 1
    std::array<Ref<MeshRenderer>, 2> wingGlasses;  ///< left and right; each shows its side of that texture
    std::array<Ref<Object>, 2> wipers;             ///< swing up by 90 degrees about their local y
    Ref<Object> seat;                              ///< the driver's hips
    Ref<Object>
        dials;  ///< the middle of the bare panel behind the wheel; its y points at the driver, its z up
    Vec2 dialsInSight;  ///< how much of that panel the wheel leaves in sight, metres across and up
};

Cockpit AddCarCockpit(Ref<Object> parent);
Cockpit AddBusCockpit(Ref<Object> parent);

}  // namespace kerb
