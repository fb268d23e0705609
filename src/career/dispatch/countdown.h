#pragma once

#include "platform/math/color.h"
#include "platform/scene/object.h"

namespace kerb {

class Ridu2017BusV1Gameplay;
class Ridu2017TaxiV1Gameplay;
class Text;

/// The time left to reach the client, the destination or the next stop. It blinks in the last ten seconds.
class Ridu2017Taxi1Clock : public Component {
public:
    Ref<Ridu2017TaxiV1Gameplay> taxiV1Gameplay;
    Ref<Ridu2017BusV1Gameplay> busV1Gameplay;
    Ref<Object> atlasRew;  ///< hidden at the start
    bool isActive = false;
    Ref<Text> timerLabel;
    float time = 0;          ///< seconds used
    float timeTarget = 500;  ///< seconds allowed
    Color normalColor;
    Color alertColor;

    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }
    void Active() { isActive = true; }
    void Deactive() { isActive = false; }
    void SetTime(float secound);
    /// The seconds left.
    float GetTime() const { return timeTarget - time; }

private:
    static constexpr float kAlertSeconds = 10;

    void OnStart() override;
    void OnStep() override;
    void RunOut();
    /// Writes the seconds left, in the alert colour near the end.
    void ShowLeft(float left);
};

}  // namespace kerb
