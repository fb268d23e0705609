// The pictures of the dispatcher's career.
#pragma once

#include "platform/render/texture.h"

namespace kerb {

enum class DispatcherMood { Friendly, Angry };

/// A round portrait.
TexturePtr DispatcherPicture(DispatcherMood mood);

/// A car key, two and a half times as wide as it is high, and its shape in plain white.
TexturePtr CarKeyPicture();
TexturePtr CarKeyShapePicture();
/// Where the key's lamp is, as fractions of the picture from its bottom left.
inline constexpr Vec2 kCarKeyLamp{0.43f, 0.72f};

/// Four times as wide as it is high.
TexturePtr WrongWayPicture();
/// One arrowhead on a band, to be repeated along a route.
TexturePtr RouteArrowPicture();

}  // namespace kerb
