#pragma once

#include "screens/pay/pay_screen.h"

namespace kerb {

class Ridu2017HUDDigitDisplay;

/// The garage's bill. Paid or declined, the screen blacks out while the car is brought to the exit.
class Ridu2017GUIService : public PayScreen {
public:
    Ref<Object> closeButton;

    // A till like the pump's, which a garage has no use for: a scene may leave these empty.
    Ref<Object> panel;
    Ref<Object> panelPayButton;
    Ref<Object> panelExitButton;
    Ref<Ridu2017HUDDigitDisplay> moneyDisplay;
    Ref<Ridu2017HUDDigitDisplay> fuelDisplay;
    Ref<Ridu2017HUDDigitDisplay> fuelPriceDisplay;
    bool cameraInside = false;

    static float GetBill();

    void Show();
    void Hide() { object->SetActive(false); }
    void ShowCloseButton() { closeButton->SetActive(true); }
    void PayClick();
    void ClickPay() { PayClick(); }
    void Pay(bool free);
    void ExitClick();
    /// Hands the car back.
    void ShowCar();
    void ExtraClick();
    void ShowBonusAds();

    void RewardedAdsStartShow() override;
    void RewardedAdComplete() override;
    void RewardedAdInComplete() override;

private:
    void BlackOut(float seconds);
};

}  // namespace kerb
