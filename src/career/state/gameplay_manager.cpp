/*
 * Tracks in one shared flag whether the car is free, hides or shows the spots to match, and
 * charges fines to the stored wallet.
 */
#include "career/state/gameplay_manager.h"

#include "career/jobs/client_manager.h"
#include "career/jobs/gps.h"
#include "career/jobs/spots.h"
#include "career/state/data_store.h"
#include "career/state/game_switch.h"
#include "career/state/sole_instance.h"
#include "platform/device/log.h"
#include "screens/hud.h"
#include "world/people/shoulder.h"

namespace kerb {

void Ridu2017GameplayMenager::OnStart() {
    ClaimInstance(INSTANCE, this, "Ridu2017GameplayMenager");
    clientMenager = object->Get<Ridu2017ClientMenager>();
    shoulderManager = object->Get<Ridu2017ShoulderNPCManager>();
}

void Ridu2017GameplayMenager::LockCar() {
    carIsEmpty = false;
    INSTANCE->spots->HideSpots();
}

void Ridu2017GameplayMenager::UnlockCar() {
    carIsEmpty = true;
    // Ridu2017GameCore::StartFare() sets a journey only in the open city, so only there is one
    // ended.
    if (Ridu2017GameSwitch::GameIsEngineV2()) Ridu2017GPS::DeactiveJourney();
    INSTANCE->spots->ShowSpots();
}

void Ridu2017GameplayMenager::GivePunishment(float value, const std::string& text) {
    INSTANCE->hud->ShowTicket(value, text);
    // The wallet has no floor: a fine of 500 on 200 leaves -300.
    Ridu2017DataStore::SpendMoney(value);
}

}  // namespace kerb
