#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/time/sequence.h"
#include "shared/enums.h"

namespace kerb {

class Ridu2017GUIFailTicket;
class Ridu2017Phone;

/// The one way in which a drive opens and closes its screens. It decides nothing and cancels no wait.
class Ridu2017GUIController : public Component {
public:
    Ref<Object> summaryCanvas;
    Ref<Object> fuelCanvas;
    Ref<Object> assistanceCanvas;
    Ref<Object> serviceCanvas;
    Ref<Ridu2017Phone> phone;
    Ref<Ridu2017GUIFailTicket> failTicket;
    std::vector<Ref<Object>> elementsV1;
    std::vector<Ref<Object>> elementsV2;

    /// The delay gives the client time to get out; the amounts are read when it is over.
    Sequence ShowSummary(bool delay);
    void HideSummary();
    Sequence ShowFuel(bool delay);
    void HideFuel() { fuelCanvas->SetActive(false); }
    void ShowService(bool delay);
    void ShowServiceDelay();
    void HideService() { serviceCanvas->SetActive(false); }
    void ShowAssistance();
    void ShowFailTicket(Ridu2017FailType type);
    /// Turns the phone to its fare panel.
    void StartFare(float maxTime, float maxPrice, float maxTip);
    /// Activates the elements of the career that is running.
    void ShowScreens();
};

}  // namespace kerb
