#pragma once

#include "platform/scene/object.h"

namespace kerb {

class Rain;

/// The timetable of storms, counted in fixed steps from the start of the engine.
class WeatherSystem : public Component {
public:
    static inline Ref<WeatherSystem> INSTANCE;

    Ref<Object> rainObj;  ///< the rain that is seen and heard; off while paused
    Ref<Rain> rain;
    bool isActive = false;
    bool isPaused = true;
    int time = 0;  ///< steps
    int timeStartTarget = 0;
    int timeStopTarget = 0;
    /// Both are given in seconds and turned into steps on creation. The delay must exceed 210 s, since that
    /// is where the count begins on the first drive.
    int rainDelay = 240;
    int rainDuration = 60;
    float appTime = 0;  ///< real time at TurnOn()

    /// Starts the count, or starts it again.
    void TurnOn();
    static void Pause();
    static void Resume();

private:
    void OnCreate() override;
    void OnStep() override;

    void LogTime() const;
};

class Thunderstorm : public Component {};

}  // namespace kerb
