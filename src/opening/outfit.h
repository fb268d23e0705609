#pragma once

#include "platform/scene/object.h"

namespace kerb {

class Ridu2017GUIStartCarSelect;
class StartScene;

/// Where the career's screens hand over to the opening, and take over from it again.
class Outfit : public Component {
public:
    static inline Ref<Outfit> INSTANCE;

    Ref<StartScene> _startScene;

    /// Begins the dressing.
    static void ShowHud();
    static void ShowCarSelect() { INSTANCE->ShowCarSelectHud(); }
    /// Opens the garage, and removes the director and itself.
    void ShowCarSelectHud();

private:
    void OnStart() override;

    Ref<Object> _carSelectObj;
    Ref<Ridu2017GUIStartCarSelect> _carSelect;
};

}  // namespace kerb
