#pragma once

#include <string>

#include "platform/scene/component.h"
#include "shared/enums.h"

namespace kerb {

class AdService;
class InterstitialAd;

/// The game's one client of the ad service. It keeps no state of the ad, but asks each time.
class AdMediationCore : public Component {
public:
    static inline Ref<AdMediationCore> INSTANCE;

    Ref<InterstitialAd> interstitialAd;  ///< empty until the service has started

    /// Starts a load when the answer is no.
    bool InterstitialIsAvailable();
    /// Starts a load when there is nothing to show.
    bool ShowInterstitial();

private:
    void OnStart() override;
    void OnDisable() override;
    void OnServiceStarted(const std::string& configuration);

    Ref<AdService> service;
};

/// What the ad service knows this game by: "ad_key" and "ad_unit" of the configuration.
struct AdMediationConfig {
    static std::string AppKey();
    static std::string InterstitialAdUnitId();
    static std::string BannerAdUnitId() { return {}; }
    static std::string RewardedAdUnitId() { return {}; }
};

// Settings for a commercial ad service. Ours reads none of them.

struct ProAdsSettings {
    std::string taxiKey;
    std::string busKey;
    bool checkIntegration = false;
    bool showTestSuite = false;
    bool askPrivacy = false;
    std::string consent = "true";
};

struct Ads2023Settings {
    /// Only the first taxi and bus games have one.
    static std::string AdKeyOf(GameName game);
};

class Analytics2023 : public Component {};
class Analytics2023Settings : public Component {};
class RemoteConfig2023 : public Component {};
class RemoteConfig2023Settings : public Component {};

struct SelfBanner2023 {
    static std::string Address();
};

}  // namespace kerb
