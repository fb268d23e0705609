// The pictures of the level game's driving controls. Each is painted when it is first seen.
#pragma once

#include <string>

#include "platform/render/texture.h"

namespace kerb {

/// Square: a ribbed plate of dark glass under a symbol.
TexturePtr LevelPedalPicture(std::string icon, Color accent);
/// Square: a disc of dark glass, which fills `share` of the picture.
TexturePtr LevelSwitchPicture(std::string icon, Color accent = kWhite, float share = 1);
/// Square: a yellow disc with a symbol over a word.
TexturePtr LevelActionPicture(std::string icon, std::string caption);
/// Two discs side by side, twice as wide as high.
TexturePtr LevelArrowsPicture();
/// 124 by 460.
TexturePtr LevelGearLeverPicture(bool isForward);

}  // namespace kerb
