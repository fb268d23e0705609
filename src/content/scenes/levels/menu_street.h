#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// The sunny street that is seen behind the level game's menus, with its camera. It runs along x, and the
/// camera looks along +z at the origin, which is in the near lane.
/// Answers the camera's object.
Ref<Object> AddMenuStreet(Vec3 eye, Vec3 lookAt);

}  // namespace kerb
