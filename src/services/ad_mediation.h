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

// Settings that a commercial ad service would take. Ours reads none of them, but the ads object carries them
// with this edition's keys, so that one place says what the game would hand over.

/// The keys of both first games, the service's own checks, and what the player has agreed to.
class ProAdsSettings : public Component {
public:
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

/// Where a hosted analytics service would be set up; our statistics go to the maker's own server instead.
class Analytics2023 : public Component {};
class Analytics2023Settings : public Component {};
/// Where a hosted remote configuration would be set up; ours comes from the configuration file.
class RemoteConfig2023 : public Component {};
class RemoteConfig2023Settings : public Component {};

/// A banner service on the maker's analytics server, which nothing asks yet.
class SelfBanner2023 : public Component {
public:
    static std::string Address();
};

}  // namespace kerb
