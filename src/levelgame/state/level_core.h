#pragma once

#include <cstdint>

#include "levelgame/state/core_settings.h"
#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

class AudioSource;
class Camera;
class HUD;
class HUD_Accelerate;
class HUD_Brake;
class HUD_CamSwitch;
class HUD_Clock;
class HUD_EndLevel;
class HUD_Failed;
class HUD_Gearbox;
class HUD_HealthBar;
class HUD_Live;
class HUD_Pause;
class HUD_SettingsMenu;
class HUD_SteerWheel;
class MetaPoint;
class SceneFadeInOut;
class SmoothFollow;
class TopCamera;
class ZoomCam;

/// The level's time in seconds. In a time trial it counts down from 30, and holds at 0.
class LevelClock : public Component {
public:
    static inline float time = 0;

    bool pause = false;

    /// Rounded to hundredths.
    static float GetTime() { return std::nearbyint(time * 100) / 100; }
    /// Milliseconds.
    static int64_t GetLongTime() { return static_cast<int64_t>(time * 1000); }
    static void AddExtraTime(int et) { time += static_cast<float>(et); }

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// Runs one level: waiting for the first pedal, running, paused, and at last ended or failed.
/// Its object needs a parent.
class LevelCore : public LevelSettings {
public:
    static inline Ref<LevelCore> INSTANCE;
    static inline float HEALTH = 1;
    static inline bool HEALTH_ACTIVE = false;  ///< no level sets it, so the health stays full
    static inline bool HEALTH_AUTO_DESTROY = true;
    static inline int FAIL_TYPE = 0;  ///< 0 a hit, 2 the health has drained
    static inline bool cargoIsConnected = false;
    static inline bool PAUSE = false;         ///< also before the first pedal, and after the end
    static inline bool CLOCK_ACTIVE = false;  ///< the clock has been started
    static inline Vec3 CHECKPOINT_POSITION, CHECKPOINT_ROTATION;

    Ref<Object> HUD;  ///< carries the screens and gauges; the controls are below it
    Ref<Object> player;
    Ref<Object> playerWithoutCargo;
    Ref<Object> vehiclePrefab;  ///< what ChangePlayer() makes
    Ref<Camera> camera, conveyorCamera;
    Ref<Object> ghostObject;
    Ref<Object> metaObject;
    Ref<MetaPoint> meta;
    Ref<SmoothFollow> camType1;
    Ref<ZoomCam> camType2;
    Ref<TopCamera> camType3;

    // Found or added when the level starts.
    Ref<HUD_SteerWheel> hudSteerWheel;
    Ref<HUD_Accelerate> hudAccelerate;
    Ref<HUD_Brake> hudBreake;
    Ref<HUD_CamSwitch> hudCam;
    Ref<HUD_Gearbox> hudGearbox;
    Ref<HUD_EndLevel> hudEndLevel;
    Ref<HUD_Failed> hudFailedLevel;
    Ref<HUD_Pause> hudPause;
    Ref<HUD_SettingsMenu> hudSettings;
    Ref<HUD_Clock> hudClock;
    Ref<HUD_HealthBar> hudHealth;
    Ref<HUD_Live> hudLive;
    Ref<class HUD> fireHUD;  ///< optional, as is `idleSound`
    Ref<LevelClock> clock;
    Ref<SceneFadeInOut> cameraFade;
    int live = 3;
    bool levelEnd = false, levelFailed = false;
    Ref<AudioSource> idleSound;

    // Whichever of these two comes first is final.
    static void ShowEndLevel() { INSTANCE->ShowEndScreen(); }
    static void ShowFailedLevel(Vec3 /*collisionPoint*/) { INSTANCE->ShowFailedScreen(); }
    static void ShowEndLevelForSeconds(float delay) { INSTANCE->After(delay, &LevelCore::ShowEndScreen); }
    static bool IsScreenDisplay() { return INSTANCE && (INSTANCE->levelEnd || INSTANCE->levelFailed); }

    /// The pause button: shows the pause screen, or hides it.
    static void ShowPause();
    static void Pause() { INSTANCE->PauseLevel(); }
    static void Return() { INSTANCE->ReturnLevel(); }
    static void HidePause() { Return(); }

    /// Only the first call of a level counts.
    static void StartClock();
    /// A stop scene holds the clock, whatever else pauses or resumes the level meanwhile.
    static void PauseClock();
    /// The stop is over: the clock goes on, unless the level is paused or over.
    static void ReturnClock();

    static void SetCheckPoint(Vec3 position, Vec3 rotation);
    static void SetGear(int id);
    static void ChangeHealt(float demage);
    static void ChangeHealtClock();
    static int getLive() { return INSTANCE->live; }

    /// Swaps the player's vehicle for a new one where `ghost` stands.
    static void ChangePlayer(Ref<Object> ghost);
    /// The first active object of that name in a tree.
    static Ref<Object> FindChild(Ref<Object> from, std::string_view name);
    static void ActiveConveyorCamera();
    static void ActiveTruckCamera();
    static void OpenCloseTop();

    // For scripted lists, by these names
    void HideFailedScreen();
    void PauseCargo();
    void ResumeCargo();
    void PauseWagon();
    void ResumeWagon();
    Sequence RespawnAtCheckPoint();

private:
    void OnStart() override;
    void OnStep() override { ChangeHealtClock(); }
    bool OnMessage(const Message& message) override;
    /// A window that loses the focus during a run pauses it, as the pause button does.
    void OnApplicationPause(bool paused) override;
    void ResetStatics();
    void FindWidgets();

    void PauseLevel();
    void ReturnLevel();
    void FreezeVehicle();
    void ShowDrivingWidgets(bool isShown);
    void Finish();
    void ShowEndScreen();
    void ShowFailedScreen();
    static void FailIfDrained(int reason);
    void TakeVehicle(Ref<Object> vehicle);

    bool isPauseShown = false;
    bool isClockHeld = false;  ///< by a stop scene
};

/// The finish: ends the level once `car` has stayed near it.
class MetaPoint : public Component {
public:
    Ref<Object> car;
    float distance = 0;
    int delayTarget = 20;  ///< steps
    int delay = 0;

private:
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

/// A dock: shows the dock button on its own object while the two hooks have stayed close.
class Ghost : public Component {
public:
    Ref<Object> playerHook, ghostHook;
    float distance = 0;
    int delayTarget = 20;  ///< steps
    Ref<class HUD_Dock> dockButton;
    int delay = 0;

private:
    void OnStart() override;
    void OnStep() override;
};

class Live : public Component {};

}  // namespace kerb
