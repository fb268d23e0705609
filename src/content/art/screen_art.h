// The pictures of the career's screens. Each is painted once, when it is first seen.
#pragma once

#include <string>

#include "platform/render/texture.h"

namespace kerb {

/// With the edition's emblem in its hub: a taxi, or a bus.
TexturePtr SteeringWheelPicture(bool isBus = false);
/// A road sign for the limiter's speed, greyed when it is off.
TexturePtr SpeedLimitPicture(bool isOn);
TexturePtr WiperPicture();
TexturePtr CoinPicture();
/// A Material Icons symbol in ink on a disc, for where a badge has to be a single image.
TexturePtr BadgePicture(std::string icon, Color color);
/// White in the middle and clear at the rim.
TexturePtr HaloPicture();

// The title scene

/// The harbour at sunset, four times as wide as it is high. It tiles sideways.
TexturePtr SkylinePicture();
/// Facing right, 400 by 200, without wheels: their hubs are at kTitleHubs, from the bottom left.
TexturePtr TitleVehiclePicture(bool isBus);
inline constexpr Vec2 kTitleHubs[] = {{92, 34}, {308, 34}};
TexturePtr TitleWheelPicture();

}  // namespace kerb
