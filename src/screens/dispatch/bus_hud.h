#pragma once

#include "platform/scene/event.h"

namespace kerb {

class Ridu2017GUIHUDBus : public Component {
public:
    void ShowOpenButton();
    void DeactiveOpenButton();
    void HideOpenButton();
    void ShowCloseButton();
    void DeactiveCloseButton();
    void HideCloseButton();
};

}  // namespace kerb
