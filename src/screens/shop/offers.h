// The screens that follow a purchase for which the wallet is short. They all end back in the shop.
#pragma once

#include <string>

#include "platform/scene/event.h"
#include "screens/conventions.h"

namespace kerb {

class ParticleEmitter;
class Ridu2017CarManager;

/// Says that the money is not enough.
class Ridu2017GuiCarShopOpps : public Component {
public:
    using noMoneyOppsDelegate = Event<>;

    noMoneyOppsDelegate oppsScreenHide;
    Ref<Object> backImage;
    Ref<Object> panel;
    Ref<Object> okButton;

    void Show() { object->SetActive(true); }
    void Close();

private:
    void OnStart() override { object->SetActive(false); }
};

/// Offers money for watching an ad.
class Ridu2017GuiCarShopSpecial : public AdOfferScreen {
public:
    using specialDelegate = Event<>;

    specialDelegate specialScreenHide;
    Ref<Object> priceLabel;
    Ref<ParticleEmitter> fallingCoins;
    Ref<Object> coins;
    float specialPrice = 0;
    std::string carCodeName;

    void Show(float price, const std::string& carName);
    void ShowAd();
    void Close();

    void RewardedAdsStartShow() override;
    void RewardedAdComplete() override;
    void RewardedAdInComplete() override;

private:
    void OnStart() override { object->SetActive(false); }
    void Report(std::string_view action) const;
    void TraceAndReport(std::string_view operation) const;
    void Leave();
};

/// Leads from the message to the offer and back, with the showroom's car out of sight.
class Ridu2017GuiCarNoMoney : public Component {
public:
    using noMoneyDelegate = Event<>;

    noMoneyDelegate noMoneyScreenHide;
    Ref<Ridu2017CarManager> carManager;
    Ref<Ridu2017GuiCarShopOpps> oppsScreen;
    Ref<Ridu2017GuiCarShopSpecial> specialScreen;
    bool showAdAvaliable = true;
    std::string carCodeName;

    void Show(bool showAd, const std::string& carName);
    void OppsScreenHide();
    void ShowSpecialScreen();
    void SpecialScreenHide();
    void Hide();

private:
    void OnStart() override { object->SetActive(false); }
    void Report(std::string_view action) const;
};

}  // namespace kerb
