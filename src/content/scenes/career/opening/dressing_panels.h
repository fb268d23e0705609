#pragma once

#include "platform/scene/object.h"

namespace kerb {

class StartScene;
class StartSceneUI;
class StartSceneUIOutfitAB;
class TaxiStartSceneUICounter;
struct Placement;

/// Lays out the four dressing panels and their counter on a canvas below `root`.
Ref<StartSceneUI> AddDressingPanels(Ref<Object> root, Ref<StartScene> director);

/// The "3/16" label, whose upper edge rises to `top`.
Ref<TaxiStartSceneUICounter> AddPageCounter(Ref<Object> canvas, float top);

/// Gives `row` the six looks of the unlock button, all in the same place.
Ref<StartSceneUIOutfitAB> AddUnlockButtons(Ref<Object> row, const Placement& placement);

}  // namespace kerb
