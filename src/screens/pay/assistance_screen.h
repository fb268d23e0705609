#pragma once

#include <optional>

#include "screens/pay/pay_screen.h"
#include "shared/enums.h"

namespace kerb {

/// Gives the player's car the help it needs, and tells what was wrong with it; nothing if it was not stalled.
std::optional<CarStatus> RescueStalledCar(bool free);

/// Roadside assistance for a stalled car. It cannot be declined.
class Ridu2017GUIAssistance : public PayScreen {
public:
    Ref<Text> captionText;

    /// The price is only shown: the hub does the charging.
    void Show(float shownPrice);
    void Hide() { object->SetActive(false); }
    void ClickPay();
    void ExtraClick();
    void ShowBonusAds();

    void RewardedAdsStartShow() override;
    void RewardedAdComplete() override;
    void RewardedAdInComplete() override;
};

}  // namespace kerb
