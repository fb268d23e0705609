/*
 * Opens the money screens of a drive by switching on the canvas that holds each and calling its
 * show method with the amounts it needs. Summary and fuel wait inside a sequence, service by a
 * timed call, and assistance opens at once. The phone and the fail ticket are called directly,
 * with no canvas switched here.
 */
#include "screens/controller.h"

#include "career/jobs/fare.h"
#include "career/jobs/phone.h"
#include "career/state/data_store.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "platform/device/log.h"
#include "screens/pay/assistance_screen.h"
#include "screens/pay/fuel_screen.h"
#include "screens/pay/service_screen.h"
#include "screens/summary.h"
#include "screens/tickets.h"

namespace kerb {
namespace {

constexpr int kAdOfferMultiplier = 5;

template <class Screen>
Ref<Screen> Open(Ref<Object> holder) {
    // The holder is switched on before the caller shows the screen, which must sit on the holder
    // itself.
    holder->SetActive(true);
    return holder->Get<Screen>();
}

}  // namespace

Sequence Ridu2017GUIController::ShowSummary(bool delay) {
    if (delay) co_await Seconds(6);
    Open<Ridu2017GUISummary>(summaryCanvas)
        ->ShowMoney(Ridu2017Fare::GetPrice(), Ridu2017Fare::GetTip(), Ridu2017Fare::GetTimeBonus(),
                    Ridu2017DataStore::WALLET, true, kAdOfferMultiplier, Ridu2017Fare::isVip);
}

void Ridu2017GUIController::HideSummary() {
    summaryCanvas->SetActive(false);
    phone->ShowNormal();
}

Sequence Ridu2017GUIController::ShowFuel(bool delay) {
    if (delay) co_await Seconds(0.5f);
    Open<Ridu2017GUIFuel>(fuelCanvas)->Show();
}

void Ridu2017GUIController::ShowService(bool delay) {
    if (delay) {
        After(2, &Ridu2017GUIController::ShowServiceDelay);
    } else {
        ShowServiceDelay();
    }
}

void Ridu2017GUIController::ShowServiceDelay() { Open<Ridu2017GUIService>(serviceCanvas)->Show(); }

void Ridu2017GUIController::ShowAssistance() {
    Log("ShowAssistance");
    Open<Ridu2017GUIAssistance>(assistanceCanvas)->Show(Ridu2017GameCore::kAssistancePrice);
}

void Ridu2017GUIController::ShowFailTicket(Ridu2017FailType type) { failTicket->ShowTicket(type); }

void Ridu2017GUIController::StartFare(float maxTime, float maxPrice, float maxTip) {
    // The phone gets the fare's numbers before it turns to the panel.
    phone->StartFare(maxTime, maxPrice, maxTip);
    phone->ShowFare();
}

void Ridu2017GUIController::ShowScreens() {
    // The list of the other career is left as it is, not switched off.
    for (const Ref<Object>& element : Ridu2017GameSwitch::GameIsEngineV2() ? elementsV2 : elementsV1) {
        element->SetActive(true);
    }
}

}  // namespace kerb
