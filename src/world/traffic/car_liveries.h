// The two traffic cars that look different each time.
#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace kerb {

/// Dresses the rider, takes a passenger along half of the time, and then removes itself.
class Ridu2017TrafficScooter : public Component {
public:
    Ref<Object> manObject;
    Ref<Object> famaleObject;
    bool famale = true;  ///< the passenger rides
    std::vector<Vec2> manTextureOffset;
    std::vector<Vec2> womanTextureOffset;

private:
    void OnStart() override;
};

/// Is a police van, an ambulance or a service van, whichever is due.
class Ridu2017TrafficVan : public Component {
public:
    Ref<Object> body;  ///< its first material is the livery
    Ref<Object> sirenCenter;
    Ref<Object> sirenBlueLeft, sirenBlueRight;
    Ref<Object> sirenRedLeft, sirenRedRight;
    MaterialPtr policeMaterial;
    MaterialPtr ambulanceMaterial;
    MaterialPtr serviceMaterial;

private:
    void OnStart() override;
};

}  // namespace kerb
