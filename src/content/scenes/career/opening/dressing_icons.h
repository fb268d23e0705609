// The pictures on the dressing panels' buttons.
#pragma once

#include "content/models/people/people.h"
#include "opening/avatar.h"

namespace kerb {

TexturePtr DriverFaceIcon(Sex sex, int skinId);

enum class IconFinish { Flat, Shaded };
TexturePtr DressingSlotIcon(PlayerCustomise::Element slot, IconFinish finish = IconFinish::Flat);

/// The plate of a button that is one of several choices.
TexturePtr ChoicePlate(bool isSelected);

}  // namespace kerb
