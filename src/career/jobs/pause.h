#pragma once

#include "platform/audio/mixer.h"
#include "platform/scene/object.h"

namespace kerb {

class Canvas;
class Ridu2017GUIPause;

/// Stops and resumes the whole game, from the pause button or the Escape key. A window that loses the focus
/// pauses it too, and it waits there for the player to come back and resume.
class Ridu2017Pause : public Component {
public:
    bool pause = false;
    // The city, the car and the interface; only the last is heard during a pause.
    MixerPtr mixer1, mixer2, mixer3;
    Ref<Ridu2017GUIPause> pauseGUI;
    Ref<Object> hudGUI;
    Ref<Object> phoneGUI;
    Ref<Object> clock3d;
    /// The town's calls, countdown and door buttons. They are hidden rather than switched off, as the
    /// dispatcher's timed messages must still run out once play resumes.
    Ref<Canvas> jobOverlays;

    /// Toggles.
    void CheckPause();
    void TurnOnPause();
    void TurnOffPause();

private:
    void OnStart() override { SetVolumes(); }
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void SetPaused(bool paused);
    void SetVolumes() const;
};

}  // namespace kerb
