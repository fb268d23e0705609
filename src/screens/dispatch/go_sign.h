#pragma once

#include "platform/scene/event.h"

namespace kerb {

class Ridu2017GUIGo : public Component {
public:
    void Show();
};

}  // namespace kerb
