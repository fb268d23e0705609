#pragma once

#include "platform/scene/event.h"

namespace kerb {

class Ridu2017GUISummaryV2 : public Component {
public:
    Event<> ScreenHideComplete;
    Event<> ScreenHideCompleteAndShowNewCar;

    void Show();
};

}  // namespace kerb
