/*
 * Turns three groups of controls on and off as a set, by direct call or by a message that names
 * the method, and can put back the set that was active before they were hidden.
 */
#include "levelgame/controls/controller_sets.h"

#include "platform/scene/message.h"

namespace kerb {

void HUD::HideControllers() {
    // These are read before Show() turns everything off. A second call with no resume between
    // would record three times false.
    carIsActive = CarControllers->IsActiveSelf();
    characterIsActive = CharacterControllers->IsActiveSelf();
    cannonIsActive = CannonControllers->IsActiveSelf();
    Show(false, false, false);
}

void HUD::Show(bool car, bool character, bool cannon) {
    CarControllers->SetActive(car);
    CharacterControllers->SetActive(character);
    CannonControllers->SetActive(cannon);
}

bool HUD::OnMessage(const Message& message) {
    return Answer(this, message,
                  {{"ShowCarControllers", &HUD::ShowCarControllers},
                   {"ShowCharacterControllers", &HUD::ShowCharacterControllers},
                   {"ShowCannonControllers", &HUD::ShowCannonControllers},
                   {"HideControllers", &HUD::HideControllers},
                   {"ResumeControllers", &HUD::ResumeControllers}});
}

}  // namespace kerb
