/*
 * Switches the scene between the two careers by turning one group of objects off and the other on,
 * along with the flags for fuel consumption and damage.
 */
#include "career/state/game_switch.h"

#include "career/state/edition.h"
#include "platform/device/application.h"
#include "platform/store/store.h"

namespace kerb {
namespace {

void SetAllActive(std::initializer_list<Ref<Object>> objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void Ridu2017GameSwitch::Change() { isEngineV2 ? EnableEngine2() : EnableEngine1(); }

void Ridu2017GameSwitch::EnableEngine1() {
    SetOpenCityActive(false);
    // V1 alone is not enough, as other editions keep the dispatcher off. An unknown identifier
    // gives an empty optional, which equals no edition, so it stays off there too.
    SetDispatcherActive(EditionOf(Application::identifier) == GameName::Taxi_1);
}

void Ridu2017GameSwitch::EnableEngine2() {
    SetDispatcherActive(false);
    SetOpenCityActive(true);
}

void Ridu2017GameSwitch::ResetSettings() { Store::RemoveAll(); }

void Ridu2017GameSwitch::SetOpenCityActive(bool active) {
    SetAllActive({island, traffic, stations, gps, phoneGUI}, active);
    fuelConsumptionActive = active;
    damageActive = active;
}

void Ridu2017GameSwitch::SetDispatcherActive(bool active) {
    SetAllActive({taxi1Traffic, taxi1Gameplay}, active);
}

}  // namespace kerb
