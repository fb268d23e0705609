/*
 * Turns finger events into press, release and click events, and passes the held state of a button
 * on to Input. The finger list decides: the press comes with the first finger, the release with
 * the last.
 */
#include "platform/ui/button.h"

#include <map>

#include "platform/input/input.h"

namespace kerb {

void Button::FingerDown(int id) {
    fingers->push_back(id);
    if (fingers->size() == 1) onPress.Raise();
}

void Button::FingerUp(int id, bool isClick) {
    if (std::erase(*fingers, id) == 0 || IsHeld()) return;
    onRelease.Raise();
    if (isClick) onClick.Raise();
}

void Button::Release() {
    if (!IsHeld()) return;
    // Cleared first, so that handlers find the button no longer held.
    fingers->clear();
    onRelease.Raise();
}

void ScreenControl::OnCreate() {
    const Ref<Button> button = object->Get<Button>();
    button->onPress.Add(this, [this] { SetHeld(true); });
    button->onRelease.Add(this, [this] { SetHeld(false); });
}

void ScreenControl::SetHeld(bool held) {
    // A repeated state must not push the axis twice, as when OnDisable() follows a release.
    if (std::exchange(*isHeld, held) == held) return;
    if (axisValue == 0) return Input::SetButton(name, held);

    // Opposite controls of one axis cancel out, and letting one go leaves the other in force.
    static std::map<std::string, float> pushes;
    Input::SetAxis(name, pushes[name] += held ? axisValue : -axisValue);
}

}  // namespace kerb
