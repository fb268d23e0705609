#pragma once

#include "screens/pay/pay_screen.h"

namespace kerb {

class Ridu2017HUDDigitDisplay;

/// A stop at a pump: the tank fills while the player holds the button, and then comes the bill.
class Ridu2017GUIFuel : public PayScreen {
public:
    Ref<Object> panel;  ///< the pump
    Ref<Object> panelPayButton;
    Ref<Object> panelExitButton;
    Ref<Ridu2017HUDDigitDisplay> moneyDisplay;
    Ref<Ridu2017HUDDigitDisplay> fuelDisplay;
    Ref<Ridu2017HUDDigitDisplay> fuelPriceDisplay;
    bool cameraInside = false;  ///< the player sat in the cockpit when the screen opened
    bool fuelIsActive = false;
    bool fuelIsMax = false;
    float fuelFuled = 0;  ///< litres pumped in this stop
    float maxFuel = 0;    ///< litres that fit
    float startFuel = 0;
    float bill = 0;

    void Show();
    void Hide();

    // The pump's buttons
    void StartFuel();
    void StopFuel();
    void ExitClick();
    void PayClick();

    // The bill's buttons
    void ClickPay();
    void ExtraClick();
    void ShowBonusAds();

    void RewardedAdsStartShow() override;
    void RewardedAdComplete() override;
    void RewardedAdInComplete() override;

private:
    void OnStep() override;
    void ResetPump();
    void ClosePump();
    void UpdateDisplays();
    void EndStop();
};

}  // namespace kerb
