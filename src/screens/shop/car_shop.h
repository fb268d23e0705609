#pragma once

#include <string>

#include "screens/conventions.h"
#include "shared/enums.h"

namespace kerb {

class Rigidbody;
class Ridu2017CarManager;
class Ridu2017GuiCarNoMoney;
class Ridu2017GuiCarShopOpps;
class Ridu2017GuiCarShopSpecial;
class Text;

/// Where a purchase leads when the wallet is short.
struct CarShopScreens {
    Ref<Ridu2017GuiCarNoMoney> noMoneyScreen;
    Ref<Ridu2017GuiCarShopOpps> oppsScreen;
    Ref<Ridu2017GuiCarShopSpecial> specialScreen;
};

/// The showroom's screen: a car's ratings, arrows through the catalogue, and the button that takes the car.
class Ridu2017GuiCarShop : public AdOfferScreen {
public:
    static inline bool lockChange = false;  ///< the arrows wait while a car loads

    CarShopScreens screens;
    Ref<Ridu2017CarManager> carManager;
    Ref<Object> walletLabel;
    Ref<Object> captionLabel;
    Ref<Object> selectButton;
    Ref<Object> unlockButton;
    Ref<Object> lockedButton;
    Ref<Object> nextButton;
    Ref<Object> prevButton;
    Ref<Object> buyButton;
    Ref<Object> buyButtonMini;  ///< the full price, beside the offer
    Ref<Object> buyButtonAd;    ///< the half price, for an ad
    Ref<Text> buyButtonCaption;
    Ref<Text> buyButtonMiniCaption;
    Ref<Text> buyButtonAdCaption;
    Ref<Object> speedBar;
    Ref<Object> fuelBar;
    Ref<Object> healtBar;
    Ref<Object> closeButton;
    Ref<Object> loader;
    Ref<Object> car;  ///< the player's
    Ref<Rigidbody> carRigidbody;

    // The car on show.
    std::string carName;
    float carPrice = 0;
    float carHalfPrice = 0;
    float carSpeed = 0;
    float carFuel = 0;
    float carCondition = 0;

    /// `isNext` is true when the shop is already open, and an arrow has brought this car.
    void Show(float price, const std::string& carCodeName, float speed, float fuel, float condition,
              bool isNext);
    void ShowCar(float price, const std::string& carCodeName, float speed, float fuel, float condition,
                 bool isNext);
    /// For when the model stands on the turntable.
    void StartShowAnimation();
    void StartNextAnimation();
    void ShowSpeedBar() { ShowBar("ShowSpeedBar", speedBar, carSpeed); }
    void ShowFuelBar() { ShowBar("ShowFuelBar", fuelBar, carFuel); }
    void ShowHealtBar() { ShowBar("ShowHealtBar", healtBar, carCondition); }
    void HideLoader();
    void ShowCloseButton();
    void CloseScreen();

    // Paging

    void UnlockChange();
    void ShowArrows() { ScaleArrows("ShowArrows", kOne); }
    void HideArrows() { ScaleArrows("HideArrows", kCollapsed); }
    void ShowNextCar();
    void ShowPrevCar();

    // Taking a car

    void ShowSelectButtons();
    void SelectButtonPress();
    void OnUnlockPress();

    // Buying one

    void ShowNormalButtons();
    void ShowAdButtons();
    void ShowButtons();
    void ShowButtonsAd();
    void NormalPriceButtonPress() { BuyAtFullPrice("NormalPriceButtonPress", true); }
    void NormalPriceAdButtonPress() { BuyAtFullPrice("NormalPriceAdButtonPress", false); }
    void HalfNormalPriceAdButtonPress();
    void ShowHalfPriceAds();
    void ShowNoMoney(bool showAd);
    void NoMoneyClosed();

    void RewardedAdsStartShow() override;
    void RewardedAdComplete() override;
    void RewardedAdInComplete() override;

private:
    void OnStart() override;
    void ReportShow() const;
    /// Sends the event twice: plain, and with the car's name.
    void Report(std::string_view action) const;
    void ClearForLoading(bool isNext);
    void ShowChoiceButton();
    void ShowRatings();
    void ShowBar(std::string_view operation, Ref<Object> bar, float rating);
    void ScaleArrows(std::string_view operation, Vec3 scale);
    bool BeginPaging();
    bool IsModelReady() const;
    void TakeCar();
    void BuyAtFullPrice(const std::string& operation, bool offersAd);

    CarStatus statusOnArrival = CarStatus::Run;
};

/// Marks a rating's bar.
class Ridu2017GuiCarBar : public Component {};

}  // namespace kerb
