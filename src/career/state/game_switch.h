#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Says which career runs: the open city (V2), or the dispatcher's taxi and the bus routes (V1).
class Ridu2017GameSwitch : public Component {
public:
    static inline Ref<Ridu2017GameSwitch> INSTANCE;
    static inline bool fuelConsumptionActive = false;
    static inline bool damageActive = false;

    bool isEngineV2 = true;

    // What the two set-ups switch. A scene that is laid out for one version may lack the other's objects.
    Ref<Object> taxi1Traffic;
    Ref<Object> taxi1Gameplay;
    Ref<Object> island;
    Ref<Object> traffic;
    Ref<Object> stations;
    Ref<Object> gps;
    Ref<Object> phoneGUI;

    static bool GameIsEngineV2() { return INSTANCE->isEngineV2; }

    /// Runs the set-up that `isEngineV2` names.
    void Change();
    void EnableEngine1();
    void EnableEngine2();
    /// Deletes every stored setting.
    void ResetSettings();

private:
    void OnCreate() override { INSTANCE = this; }
    void SetOpenCityActive(bool active);
    void SetDispatcherActive(bool active);
};

}  // namespace kerb
