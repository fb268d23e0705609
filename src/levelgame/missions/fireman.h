// The fireman on foot, his tools, and the switch between him, the truck and its cannon.
#pragma once

#include "levelgame/missions/script.h"
#include "platform/time/sequence.h"

namespace kerb {

class Animator;
class AudioSource;
class Camera;
class HUD;
class ParticleEmitter;
class RadarStarter;
class WaterCannon;

inline constexpr const char* kFiremanName = "FireMan Character";

/// Hands the player the truck, the cannon or the fireman, as a level's lists tell it by name.
class FireManCheckpointPlus : public Component {
public:
    Ref<Object> fireMan;
    Ref<Object> fireTruck;
    Ref<Object> exitPoint;   ///< on the truck: the fireman steps down beneath it
    Ref<Object> cube;        ///< the activation volume
    Ref<Object> enterPoint;  ///< where he gets back in
    Ref<Camera> cannonCam;
    Ref<HUD> hud;
    Ref<RadarStarter> radar;
    Ref<WaterCannon> waterCannon;
    Ref<Object> playerModel;  ///< his body, which the map and the ear follow
    Ref<Object> colider;      ///< is taken off the truck while he walks

    void ActiveFireman();
    void DeactiveFireman();
    void SetFiremanStartPosition();
    /// Moves `checkpoint` to the enter point.
    void SetInventoryPosition(Ref<Object> checkpoint);
    void ActiveTruck();
    void DeactiveTruck();
    void ShowEnterPoint();
    void HideEnterPoint() { enterPoint->SetActive(false); }
    void ActiveCannon();
    void DeactiveCannon();
    void ShowEndLevel();

private:
    void OnStart() override { coliderParent = colider->Parent(); }
    bool OnMessage(const Message& message) override;

    Ref<Object> activeCam;
    Ref<Object> coliderParent;
};

/// Holds one tool at a time, and shows his controls and the map while he is about. All are optional.
class Fireman : public Component {
public:
    Ref<Object> fireExtinguisher, chainsaw, axe, wrench;
    Ref<Object> hud, radar;

    void ShowExtinguisher() { Hold(fireExtinguisher); }
    void ShowChainsaw() { Hold(chainsaw); }
    void ShowAxe() { Hold(axe); }
    void ShowWrench() { Hold(wrench); }
    void HideAll() { Hold(nullptr); }

private:
    void OnEnable() override { ShowInterface(true); }
    void OnDisable() override { ShowInterface(false); }
    bool OnMessage(const Message& message) override;
    void Hold(const Ref<Object>& wanted);
    void ShowInterface(bool isShown);
};

/// Walks and turns its object by the two axes, over the ground and up to obstacles. The messages "StandStill"
/// and "WalkOn" keep him in place for a task.
class FiremanWalk : public Component {
public:
    Ref<Animator> figure;
    float runSpeed = 6;     ///< units a second
    float turnSpeed = 150;  ///< degrees a second
    LayerMask obstacles = kAllLayers;
    bool isWorking = false;

private:
    void OnStep() override;
    bool OnMessage(const Message& message) override;
    void Step(float distance);
};

/// Ends the level when the fireman has come back to it.
class FirefighterEnterPoint : public Component {
public:
    Ref<RadarStarter> radar;
    Ref<HUD> hud;
    Ref<Object> fighter;
    Ref<Object> camera;
    Ref<Object> chcekpoint;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Runs its list 2.1 s after the message "Example", which is as long as the wrench takes.
class Hydrant : public ScriptedList {
public:
    Hydrant() : ScriptedList(Dialect::Switches) {}

    Sequence Example();
    void TurnOff() {}

private:
    bool OnMessage(const Message& message) override;
};

class FireExtinguisher : public Component {
public:
    std::vector<Ref<ParticleEmitter>> emiters;

    void TurnOff();

private:
    void OnStart() override;
    bool OnMessage(const Message& message) override;
};

class Saw : public Component {
public:
    bool isMetal = false;

private:
    void OnStart() override;
};

/// On the figure, as is the next: the sounds that its clips ask for.
class Axe : public Component {
public:
    Ref<AudioSource> audio;

    void PlayAxe();

private:
    bool OnMessage(const Message& message) override;
};

class FiremanAudio : public Component {
public:
    void Run();
    void WrenchLong();
    void WrenchMedium();
    void WrenchShort();
    void PrintEvent(const std::string& text);

private:
    bool OnMessage(const Message& message) override;
};

}  // namespace kerb
