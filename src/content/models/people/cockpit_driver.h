#pragma once

#include <array>

#include "platform/scene/object.h"

namespace kerb {

/// The driver as seen from the driver's own eyes: arms that reach for the wheel, and a lap.
struct CockpitDriver {
    /// Carries the Animator, with the bools "leftOpen" and "rightOpen". Its two reaches (left, right) are
    /// already aimed at the first targets and the hints.
    Ref<Object> body;
    /// The hand's goal, then its prepared points 2 to 5. They turn with the wheel.
    std::array<Ref<Object>, 5> leftTargets;
    std::array<Ref<Object>, 5> rightTargets;
    Ref<Object> leftHint;
    Ref<Object> rightHint;
};

/// Seats a driver in `cockpit`, facing its +z, within reach of `wheel`. The wheel's +y points at the driver
/// and its +z up; `rimRadius` runs to the middle of the rim, in the cockpit's units.
CockpitDriver AddCockpitDriver(Ref<Object> cockpit, Ref<Object> wheel, float rimRadius);

}  // namespace kerb
