#pragma once

#include "platform/scene/event.h"
#include "shared/enums.h"

namespace kerb {

class Ridu2017GUICallCenter : public Component {
public:
    CallCenterAction action = CallCenterAction::Idle;

    void SetAction(CallCenterAction newAction, float delayTime, float hideDelayTime);
    void ShowGreatJob();
    void ShowFail();
};

}  // namespace kerb
