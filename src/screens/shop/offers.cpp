/*
 * Takes a player who is short of money through a message and, if allowed, an ad that pays a bonus,
 * then back to the shop. Ridu2017GuiCarNoMoney steers: it subscribes to a screen's hide event
 * before showing that screen, and the event decides the next step. Both routes end in its Hide,
 * which raises noMoneyScreenHide for the shop and brings the showroom's car back.
 */
#include "screens/shop/offers.h"

#include "career/state/data_store.h"
#include "career/state/remote_settings.h"
#include "career/vehicle/car_manager.h"
#include "platform/device/log.h"
#include "platform/render/particles.h"
#include "platform/ui/widget.h"
#include "services/ads.h"
#include "services/stats.h"
#include "shared/money.h"

namespace kerb {
namespace {

constexpr const char* kAdPlacement = "Screen - CarShopSpecial";

/// Sends the event twice: plain, and with the car's name.
void ReportForCar(std::string_view screen, std::string_view action, std::string_view carName) {
    Ridu2017Stats::SendNewEvent(fmt::format("Screen - {} - {}", screen, action));
    Ridu2017Stats::SendNewEvent(fmt::format("Screen - {} - {} - {}", screen, action, carName));
}

}  // namespace

// The listener runs before this screen goes, so the offer can already be open when the message
// disappears.
void Ridu2017GuiCarShopOpps::Close() {
    oppsScreenHide.Raise();
    object->SetActive(false);
}

void Ridu2017GuiCarShopSpecial::Report(std::string_view action) const {
    ReportForCar("CarShopSpecial", action, carCodeName);
}

void Ridu2017GuiCarShopSpecial::TraceAndReport(std::string_view operation) const {
    Log("Ridu2017GuiCarShopSpecial {}", operation);
    Report(operation);
}

void Ridu2017GuiCarShopSpecial::Show(float price, const std::string& carName) {
    // Stored before the report, which takes the car's name from this field.
    carCodeName = carName;
    TraceAndReport("Show");
    specialPrice = price;
    priceLabel->Get<Text>()->text = "GET $" + GroupedText(price);
    object->SetActive(true);
    fallingCoins->Play();
}

// A rewarded ad pays only in RewardedAdComplete. The full-screen ad has no such callback here, so
// the bonus is paid and the screen left before it starts. With no ad, the offer stays open and
// Close is the way out.
void Ridu2017GuiCarShopSpecial::ShowAd() {
    Log("Ridu2017GuiCarShopSpecial ShowAd");
    if (Ridu2017ADS::AdsRewardedIsAvailable()) {
        Report("AdsRewardedIsAvailable");
        RequestRewardedAd(kAdPlacement);
    } else if (Ridu2017ADS::AdsIsAvailable()) {
        Report("AdsIsAvailable");
        // Paid before Leave, whose event runs on through Hide to the shop, where the wallet label
        // is rewritten. Paid afterwards, the bonus would be missing from that label.
        Ridu2017DataStore::AddMoney(specialPrice);
        Leave();
        Ridu2017ADS::ShowFullScreenAd(kAdPlacement, false);
    } else {
        Report("NOAdsIsAvailable");
    }
}

void Ridu2017GuiCarShopSpecial::Close() {
    TraceAndReport("Close");
    Ridu2017AdManager::TickCounter("Shop");
    Leave();
}

void Ridu2017GuiCarShopSpecial::RewardedAdsStartShow() { TraceAndReport("RewardedAdsStartShow"); }

void Ridu2017GuiCarShopSpecial::RewardedAdComplete() {
    TraceAndReport("RewardedAdComplete");
    Ridu2017DataStore::AddMoney(specialPrice);
    Leave();
}

void Ridu2017GuiCarShopSpecial::RewardedAdInComplete() {
    TraceAndReport("RewardedAdInComplete");
    Leave();
}

// Every way out of the offer passes here: closed, watched or abandoned. Without the event the
// steering screen would stay open and the showroom's car hidden.
void Ridu2017GuiCarShopSpecial::Leave() {
    StopListeningForAd();
    specialScreenHide.Raise();
    object->SetActive(false);
}

void Ridu2017GuiCarNoMoney::Report(std::string_view action) const {
    ReportForCar("CarNoMoney", action, carCodeName);
}

void Ridu2017GuiCarNoMoney::Show(bool showAd, const std::string& carName) {
    Log("Ridu2017GuiCarNoMoney Show");
    carCodeName = carName;
    // Kept until the message closes, because only then is it decided whether the offer follows.
    showAdAvaliable = showAd;
    Report("Show");
    // Hide is the counterpart that shows the car again, so each visit has to end there.
    carManager->HideCar();
    object->SetActive(true);
    oppsScreen->oppsScreenHide.Add(this, &Ridu2017GuiCarNoMoney::OppsScreenHide);
    oppsScreen->Show();
}

void Ridu2017GuiCarNoMoney::OppsScreenHide() {
    Log("Ridu2017GuiCarNoMoney OppsScreenHide");
    oppsScreen->oppsScreenHide.Remove(this);
    // Availability is asked now and not in Show, as it may have changed while the message was
    // read. If the caller allowed no offer, or there is no ad, the visit ends here.
    if (showAdAvaliable && AdOfferScreen::IsAnyAdAvailable()) {
        Log("OppsScreenHide specialScreen");
        ShowSpecialScreen();
    } else {
        Report("OppsScreenHide");
        Hide();
    }
}

void Ridu2017GuiCarNoMoney::ShowSpecialScreen() {
    Log("Ridu2017GuiCarNoMoney ShowSpecialScreen");
    Report("ShowSpecialScreen");
    specialScreen->specialScreenHide.Add(this, &Ridu2017GuiCarNoMoney::SpecialScreenHide);
    specialScreen->Show(Ridu2017RemoteSettings::PriceBonus, carCodeName);
}

void Ridu2017GuiCarNoMoney::SpecialScreenHide() {
    Log("Ridu2017GuiCarNoMoney SpecialScreenHide");
    specialScreen->specialScreenHide.Remove(this);
    Hide();
}

void Ridu2017GuiCarNoMoney::Hide() {
    Log("Ridu2017GuiCarNoMoney Hide");
    Report("Hide");
    // OppsScreenHide has normally removed this listener already. Removing it here as well covers a
    // direct call to Hide while the message is still open.
    oppsScreen->oppsScreenHide.Remove(this);
    noMoneyScreenHide.Raise();
    carManager->ShowCar();
    object->SetActive(false);
}

}  // namespace kerb
