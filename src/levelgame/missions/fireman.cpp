/*
 * Switches the player between truck, cannon and fireman, and gives the fireman his tools, walk and
 * sounds. Messages arrive by name, and each OnMessage maps a name to a method.
 * FireManCheckpointPlus does one small switch per message, so the sender has to keep a workable
 * order: SetFiremanStartPosition places the enter point that SetInventoryPosition reads, and
 * ActiveFireman does not park the truck, which is left to DeactiveTruck. ActiveFireman also stores
 * the camera that DeactiveFireman brings back.
 */
#include "levelgame/missions/fireman.h"

#include "levelgame/controls/controller_sets.h"
#include "levelgame/missions/fire.h"
#include "levelgame/missions/parking.h"
#include "levelgame/route/radar.h"
#include "levelgame/sound_class.h"
#include "levelgame/state/level_core.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"

namespace kerb {

void FireManCheckpointPlus::ActiveFireman() {
    // Becomes a sibling of this object until DeactiveFireman returns it to coliderParent, which
    // OnStart recorded.
    colider->SetParent(object->Parent());
    // The camera is stored because it is switched off here, and DeactiveFireman has to switch the
    // same one on again.
    if (const Ref<Camera> view = Camera::Main()) {
        activeCam = view->object;
        view->SetEnabled(false);
        activeCam->SetActive(false);
    }
    fireMan->SetActive(true);
    hud->ShowCharacterControllers();
    radar->SetPlayer(playerModel);
    if (SoundClass::INSTANCE) SoundClass::INSTANCE->activeActor = playerModel;
    hud->object->SetActive(true);
}

void FireManCheckpointPlus::DeactiveFireman() {
    fireMan->SetActive(false);
    if (activeCam) {
        activeCam->Get<Camera>()->SetEnabled(true);
        activeCam->SetActive(true);
    }
    colider->SetParent(coliderParent);
    hud->object->SetActive(false);
}

void FireManCheckpointPlus::SetFiremanStartPosition() {
    // The cube is taken away so that the ray cannot end on it instead of the ground, and comes
    // back whether or not anything was hit. A miss leaves the fireman and the enter point where
    // they were.
    cube->SetActive(false);
    // Down is taken from the exit point, so the ray leans with it.
    const std::optional<RayHit> ground = Physics::Raycast(exitPoint->Position(), -exitPoint->Up());
    if (ground && ground->collider->object->name != "Cube") {
        fireMan->SetPosition(ground->point);
        enterPoint->SetPosition(ground->point);
    }
    cube->SetActive(true);
}

void FireManCheckpointPlus::SetInventoryPosition(Ref<Object> checkpoint) {
    Log("SetInventoryPosition");
    checkpoint->SetPosition(enterPoint->Position());
}

void FireManCheckpointPlus::ActiveTruck() {
    Log("ActiveTruck");
    SetParked(*fireTruck, false);
    SoundClass::ResumeEngine();
}

void FireManCheckpointPlus::DeactiveTruck() {
    SetParked(*fireTruck, true);
    SoundClass::PauseEngine();
}

void FireManCheckpointPlus::ShowEnterPoint() {
    Log("ShowEnterPoint");
    enterPoint->SetActive(true);
    radar->SetTargetObject(enterPoint);
}

void FireManCheckpointPlus::ActiveCannon() {
    // The truck stays parked while the cannon is manned; DeactiveCannon frees it.
    DeactiveTruck();
    cannonCam->object->SetActive(true);
    hud->ShowCannonControllers();
    waterCannon->TurnOn();
}

void FireManCheckpointPlus::DeactiveCannon() {
    ActiveTruck();
    cannonCam->object->SetActive(false);
    waterCannon->TurnOff();
}

void FireManCheckpointPlus::ShowEndLevel() {
    Log("ShowEndLevel");
    // Ends the jet and its sound before the end screen. Unlike DeactiveCannon, this does not free
    // the truck.
    waterCannon->TurnOff();
    LevelCore::ShowEndLevel();
}

bool FireManCheckpointPlus::OnMessage(const Message& message) {
    using Self = FireManCheckpointPlus;
    return Answer(this, message,
                  {{"ActiveFireman", &Self::ActiveFireman},
                   {"DeactiveFireman", &Self::DeactiveFireman},
                   {"SetFiremanStartPosition", &Self::SetFiremanStartPosition},
                   {"SetInventoryPosition", &Self::SetInventoryPosition},
                   {"ActiveTruck", &Self::ActiveTruck},
                   {"DeactiveTruck", &Self::DeactiveTruck},
                   {"ShowEnterPoint", &Self::ShowEnterPoint},
                   {"HideEnterPoint", &Self::HideEnterPoint},
                   {"ActiveCannon", &Self::ActiveCannon},
                   {"DeactiveCannon", &Self::DeactiveCannon},
                   {"ShowEndLevel", &Self::ShowEndLevel}});
}

// Showing one tool hides the others. A null argument matches none of them, so HideAll hides them
// all, as does asking for a tool that was not set.
void Fireman::Hold(const Ref<Object>& wanted) {
    for (const Ref<Object>& tool : {fireExtinguisher, chainsaw, axe, wrench}) {
        if (tool) tool->SetActive(tool == wanted);
    }
}

void Fireman::ShowInterface(bool isShown) {
    if (hud) hud->SetActive(isShown);
    if (radar) radar->SetActive(isShown);
}

bool Fireman::OnMessage(const Message& message) {
    return Answer(this, message,
                  {{"ShowExtinguisher", &Fireman::ShowExtinguisher},
                   {"ShowChainsaw", &Fireman::ShowChainsaw},
                   {"ShowAxe", &Fireman::ShowAxe},
                   {"ShowWrench", &Fireman::ShowWrench},
                   {"HideAll", &Fireman::HideAll}});
}

void FiremanWalk::OnStep() {
    // Comes before the gait is chosen, so a clip played for a task is not replaced by idle.
    if (isWorking) return;
    // A pause gives a pace of 0, so he stands in idle instead of running on the spot.
    const float pace = LevelCore::PAUSE ? 0 : Input::Axis("Vertical");
    if (!LevelCore::PAUSE) object->Rotate(kUp * (Input::Axis("Horizontal") * turnSpeed * Time::kStep));
    // Backwards he goes at a third: 6 / 3 = 2 units a second. The test also keeps a ray without a
    // direction out of Step.
    if (pace != 0) Step(pace * (pace > 0 ? runSpeed : runSpeed / 3) * Time::kStep);
    const std::string_view gait = pace > 0 ? "run" : pace < 0 ? "walk" : "idle";
    // Fades only on a change, or the fade would begin anew in each step.
    if (figure->State() != gait) figure->CrossFade(gait, 0.1f);
}

// Moves the whole distance or not at all. An obstacle within 0.8 units at knee height blocks him,
// behind him when distance is negative. The second ray starts 0.7 above his feet and is 1.4 long,
// so he can climb or drop up to 0.7 and stops at a deeper edge.
void FiremanWalk::Step(float distance) {
    constexpr float kKneeHeight = 0.7f;
    constexpr float kElbowRoom = 0.8f;
    const Vec3 knee = object->Position() + kUp * kKneeHeight;
    const Vec3 way = object->Forward() * distance;
    if (Physics::Raycast(knee, way, kElbowRoom, obstacles)) return;
    if (const auto ground = Physics::Raycast(knee + way, -kUp, 2 * kKneeHeight, obstacles)) {
        object->SetPosition(ground->point);
    }
}

bool FiremanWalk::OnMessage(const Message& message) {
    return Answer(this, message,
                  {{"StandStill", [](FiremanWalk& self) { self.isWorking = true; }},
                   {"WalkOn", [](FiremanWalk& self) { self.isWorking = false; }}});
}

void FirefighterEnterPoint::OnCreate() { radar->SetTargetObject(object); }

void FirefighterEnterPoint::OnTriggerEnter(Collider& other) {
    Log("{}", other.object->name);
    if (other.object->name != kFiremanName) return;
    fighter->SetActive(false);
    Destroy(chcekpoint);
    hud->HideControllers();
    camera->SetActive(true);
    // Has to follow the disabling of the fighter, because a Fireman's OnDisable hides the hud he
    // was given.
    hud->object->SetActive(true);
    radar->object->SetActive(false);
    LevelCore::ShowEndLevel();
}

Sequence Hydrant::Example() {
    co_await Seconds(1);
    co_await Seconds(1.1f);
    SendMessages();
}

bool Hydrant::OnMessage(const Message& message) {
    return Answer(this, message, {{"Example", &Hydrant::Example}, {"TurnOff", &Hydrant::TurnOff}});
}

void FireExtinguisher::OnStart() {
    Log("PlayFireExtinguisher");
    SoundClass::PlayFireExtinguisher();
}

void FireExtinguisher::TurnOff() {
    for (const Ref<ParticleEmitter>& foam : emiters) foam->Stop();
}

bool FireExtinguisher::OnMessage(const Message& message) {
    return Answer(this, message, {{"TurnOff", &FireExtinguisher::TurnOff}});
}

// The flag is read only here, so it has to be set before the component starts.
void Saw::OnStart() { isMetal ? SoundClass::PlayMetalSaw() : SoundClass::PlaySaw(); }

void Axe::PlayAxe() {
    Log("PlayAxe");
    audio->PlayOneShot(audio->clip);
}

bool Axe::OnMessage(const Message& message) { return Answer(this, message, {{"PlayAxe", &Axe::PlayAxe}}); }

void FiremanAudio::Run() { SoundClass::PlayFootStep(); }
void FiremanAudio::WrenchLong() { SoundClass::PlayWrenchLong(); }
void FiremanAudio::WrenchMedium() { SoundClass::PlayWrenchMedium(); }
void FiremanAudio::WrenchShort() { SoundClass::PlayWrenchShort(); }
void FiremanAudio::PrintEvent(const std::string& text) {
    Log("PrintEvent: {} called at: {}", text, Time::Now());
}

// The clips send these names, so a name changed here has to change in them too. PrintEvent also
// takes the text its message carries.
bool FiremanAudio::OnMessage(const Message& message) {
    return Answer(this, message,
                  {{"Run", &FiremanAudio::Run},
                   {"WrenchLong", &FiremanAudio::WrenchLong},
                   {"WrenchMedium", &FiremanAudio::WrenchMedium},
                   {"WrenchShort", &FiremanAudio::WrenchShort},
                   {"PrintEvent", &FiremanAudio::PrintEvent}});
}

}  // namespace kerb
