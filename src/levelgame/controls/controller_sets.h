#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Switches between the controls of the vehicle, of the fireman and of the cannon, which uses the fireman's
/// too.
class HUD : public Component {
public:
    Ref<Object> CarControllers, CharacterControllers, CannonControllers;
    /// As HideControllers() found them.
    bool carIsActive = false, characterIsActive = false, cannonIsActive = false;

    void ShowCarControllers() { Show(true, false, false); }
    void ShowCharacterControllers() { Show(false, true, false); }
    void ShowCannonControllers() { Show(false, true, true); }
    void HideControllers();
    void ResumeControllers() { Show(carIsActive, characterIsActive, cannonIsActive); }

private:
    bool OnMessage(const Message& message) override;
    void Show(bool car, bool character, bool cannon);
};

}  // namespace kerb
