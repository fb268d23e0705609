#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Shows for a moment when the countdown starts.
class Ridu2017GUIGo : public Component {
public:
    float time = 2;  ///< seconds

    void Show() {
        object->SetActive(true);
        After(time, &Ridu2017GUIGo::Hide);
    }
    void Hide() { object->SetActive(false); }

private:
    void OnStart() override { Hide(); }
};

}  // namespace kerb
