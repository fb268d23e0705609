// The drivers of the opening's first design, who all wear one picture.
#pragma once

#include "content/models/people/people.h"
#include "platform/render/material.h"

namespace kerb {

/// Four men and four women in a 3 × 3 atlas whose uvScale is one cell, so that its uvOffset picks the look.
/// The men take the top row and the first cell of the middle one, the women the rest of the middle row and
/// the first two cells of the bottom one; the last cell is blank. A new material for each caller, who may
/// move it, over a picture they share.
MaterialPtr DriverAtlasMaterial();

/// A driver of `sex` who wears `atlas`, at the scale of the city's people. Its cuts fit every look of that
/// sex in the atlas, so that only the picture changes.
void BuildAtlasDriver(Ref<Object> root, Sex sex, MaterialPtr atlas);

}  // namespace kerb
