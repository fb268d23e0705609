#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace kerb {

/// Makes the widget on its object take touches. Its name is the object's. While held, it and all below it
/// are drawn smaller and tinted.
class Button : public Component {
public:
    Event<> onClick;           ///< the last finger has left while over it
    Event<> onPress;           ///< the first finger has come down
    Event<> onRelease;         ///< the last finger has left, anywhere, or the button has gone from under it
    bool interactable = true;  ///< when false it is drawn dim, and swallows touches

    Color pressedTint{0.8f, 0.8f, 0.8f, 1};

    bool IsHeld() const { return !fingers->empty(); }

    // For the interface

    void FingerDown(int id);
    void FingerUp(int id, bool isClick);
    /// Lets go without a click.
    void Release();

private:
    void OnDisable() override { Release(); }

    Transient<std::vector<int>> fingers;
};

/// Beside a Button: while that is held, pushes an axis or holds a button of Input.
class ScreenControl : public Component {
public:
    std::string name;
    float axisValue = 0;  ///< 0 for a button

    ScreenControl(std::string inputName, float value = 0) : name(std::move(inputName)), axisValue(value) {}

private:
    void OnCreate() override;
    void OnDisable() override { SetHeld(false); }
    void SetHeld(bool held);

    Transient<bool> isHeld;
};

}  // namespace kerb
