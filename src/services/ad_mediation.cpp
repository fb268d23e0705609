/*
 * Connects the game to the ad service and keeps its one interstitial. Starting is asynchronous:
 * OnStart asks the service to start, and the ad object is made only when OnServiceStarted is
 * called. From then on loading is driven by demand, as a question that finds no ready ad asks for
 * one and answers no. Apart from creating the ad, the service's events are only logged.
 */
#include "services/ad_mediation.h"

#include "platform/core.h"
#include "platform/device/application.h"
#include "platform/net/ad_service.h"
#include "services/servers.h"

namespace kerb {

void AdMediationCore::OnStart() {
    INSTANCE = this;
    Log("Ad service {} in game version {}", AdService::kVersion, Application::version);
    service = object->Add<AdService>();
    // Both listeners are added before Start, so an answer that comes at once is not missed.
    service->started.Add(this, &AdMediationCore::OnServiceStarted);
    service->startFailed.Add(this,
                             [](const std::string& error) { Log("Ad service did not start: {}", error); });
    service->Start(AdMediationConfig::AppKey());
}

void AdMediationCore::OnServiceStarted(const std::string& configuration) {
    Log("Ad service started: {}", configuration);
    service->impression.Add(this, [](const std::string& unit) { Log("Ad impression: unit \"{}\"", unit); });

    // Only makes the ad and listens to it. No load is asked for here; the first availability check
    // does that.
    interstitialAd = service->NewInterstitial(AdMediationConfig::InterstitialAdUnitId());
    InterstitialAd& ad = *interstitialAd;
    ad.loaded.Add(this, [] { Log("Interstitial loaded"); });
    ad.loadFailed.Add(this, [](const std::string& error) { Log("Interstitial load failed: {}", error); });
    ad.displayed.Add(this, [] { Log("Interstitial displayed"); });
    ad.displayFailed.Add(this,
                         [](const std::string& error) { Log("Interstitial display failed: {}", error); });
    ad.clicked.Add(this, [] { Log("Interstitial clicked"); });
    ad.closed.Add(this, [] { Log("Interstitial closed"); });
    ad.infoChanged.Add(this, [] { Log("Interstitial information changed"); });
}

void AdMediationCore::OnDisable() { Destroy(interstitialAd); }

// The answer is about this moment. A load started here can help only a later call, so callers have
// to ask again.
bool AdMediationCore::InterstitialIsAvailable() {
    if (interstitialAd && interstitialAd->IsReady()) return true;
    Log("Interstitial is not ready");
    if (interstitialAd) interstitialAd->Load();
    return false;
}

bool AdMediationCore::ShowInterstitial() {
    // This check also covers the time before the service has started, when there is no ad object
    // to show.
    if (!InterstitialIsAvailable()) return false;
    Log("Showing the interstitial");
    interstitialAd->Show();
    return true;
}

std::string AdMediationConfig::AppKey() { return Application::configuration.adKey; }

std::string AdMediationConfig::InterstitialAdUnitId() { return Application::configuration.adUnit; }

// Both first games get the same key, the one in this build's configuration.
std::string Ads2023Settings::AdKeyOf(GameName game) {
    return game == GameName::Taxi_1 || game == GameName::Bus_1 ? AdMediationConfig::AppKey() : "";
}

std::string SelfBanner2023::Address() { return AnalyticsAddress("/ads/banner.php"); }

}  // namespace kerb
