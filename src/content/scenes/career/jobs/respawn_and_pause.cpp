/*
 * Adds the respawn and the pause to the gameplay object and links them to the car, the home place,
 * the sound mixers and the phone. Both copy references out of the scene, so the car, the dashboard
 * and the phone must be there first.
 */
#include "career/jobs/pause.h"
#include "career/jobs/respawn.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/gui_3d.h"
#include "career/vehicle/hands.h"
#include "content/scenes/career/career_scene.h"
#include "content/sounds/sounds.h"

namespace kerb {
namespace {

void AddRespawn(CareerScene& scene) {
    scene.respawn = scene.gameplay->object->Add<Ridu2017CarRespawn>();
    scene.respawn->car = scene.playerCar;
    // Inactive objects are searched as well, so the hands are found even while they are hidden.
    scene.respawn->hand = scene.playerCar->GetInChildren<hands>(Inactive::Include);
    scene.respawn->startPosition = scene.home;
    // A list with one entry, the heading of the home place, to match startPosition.
    scene.respawn->rotations = {scene.home->Euler()};
}

void AddPause(CareerScene& scene) {
    scene.pause = scene.gameplay->object->Add<Ridu2017Pause>();
    scene.pause->mixer1 = CityMixer();
    scene.pause->mixer2 = CarMixer();
    scene.pause->mixer3 = HudMixer();
    scene.pause->phoneGUI = scene.gameSwitch->phoneGUI;
    scene.pause->clock3d = scene.core->gui3D->clocks;
}

}  // namespace

void AddRespawnAndPause(CareerScene& scene) {
    AddRespawn(scene);
    AddPause(scene);
}

}  // namespace kerb
