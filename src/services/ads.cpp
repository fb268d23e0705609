/*
 * Gives the career game its ad calls. The Ridu2017 classes mostly log and keep timers, while
 * Ads2023 passes its two questions on to the mediation component.
 */
#include "services/ads.h"

#include "career/state/remote_settings.h"
#include "platform/core.h"
#include "platform/device/application.h"
#include "services/ad_mediation.h"

namespace kerb {

void Ridu2017ADS::OnStart() {
    INSTANCE = this;
    Log("Ridu2017ADS start");
    Log("***** ADVERTISEMENT START ******");
}

void Ridu2017ADS::OnApplicationPause(bool paused) { Log("Ridu2017ADS application paused: {}", paused); }

void Ridu2017ADS::ShowTestAd() { Log("Show Test Ad"); }

void Ridu2017ADS::ShowTestRewardedAd() { Log("Show Test RewardedAd"); }

std::string Ridu2017ADS::GetKey() {
    if (!INSTANCE) return {};
    // A remote setting chooses which of the two keys is in use.
    return Ridu2017RemoteSettings::AdvertisementKamActive ? INSTANCE->keyK : INSTANCE->keyM;
}

// These values are static and would otherwise carry over from an earlier instance.
void Ridu2017AdManager::OnStart() {
    lastShowAdTime = Time::Now();
    tickTime = Time::Now();
    time = 0;
    counter = 0;
}

bool Ads2023::IsInterstitialReady() {
    // The instance is tested first, so before the mediation component has started the answer is
    // simply no.
    return AdMediationCore::INSTANCE && AdMediationCore::INSTANCE->InterstitialIsAvailable();
}

bool Ads2023::ShowInterstitial() {
    Log("Ads2023 INIT ShowInterstitial");
    return AdMediationCore::INSTANCE && AdMediationCore::INSTANCE->ShowInterstitial();
}

// The identifier has to match in full; one with a suffix counts as `Taxi_2`.
GameName Settings2023::GetGameName() {
    if (Application::identifier == "com.tarnwick.bus.simulator") return GameName::Bus_1;
    if (Application::identifier == "com.tarnwick.taxi.simulator") return GameName::Taxi_1;
    return GameName::Taxi_2;
}

}  // namespace kerb
