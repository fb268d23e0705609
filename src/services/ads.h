// The career game's two doors to ads. Only the interstitial of Ads2023 ever shows one.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/event.h"
#include "shared/enums.h"

namespace kerb {

class Ridu2017GUIBonus;

/// What screens and rides ask for full-screen and rewarded ads. It has none to offer: every request is taken
/// and does nothing, and the reward events are never raised.
class Ridu2017ADS : public Component {
public:
    using adsDelegate = Event<>;

    static inline Ref<Ridu2017ADS> INSTANCE;
    static inline std::string adName;  ///< the last placement that was shown
    static inline std::string adType;
    static inline adsDelegate RewardedAdsStartShow;
    static inline adsDelegate RewardedAdComplete;
    static inline adsDelegate RewardedAdInComplete;

    std::string keyM;
    std::string keyK;

    static bool AdsIsAvailable() { return false; }
    static bool AdsRewardedIsAvailable() { return false; }
    static void ShowFullScreenAd(std::string_view /*adCodeName*/, bool /*showHud*/) {}
    static void ShowFullScreenRewardedAd(std::string_view /*adCodeName*/) {}
    static void ShowTestAd();
    static void ShowTestRewardedAd();
    static std::string GetKey();

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
};

/// The timer that would space ads out. With none to show it stays idle.
class Ridu2017AdManager : public Component {
public:
    static inline bool agressiveAdIsEnabled = false;
    static inline float lastShowAdTime = 0;  ///< seconds, as are the next three
    static inline float time = 0;
    static inline float lastTickTime = 0;
    static inline float tickTime = 0;
    static inline float counter = 0;
    static inline bool adExitCheck10 = false;
    static inline bool adExitCheck20 = false;
    static inline bool adExitCheck30 = false;
    static inline bool adShowed = false;

    /// The player has left the screen of that name.
    static void TickCounter(std::string_view /*adN*/) {}
    /// The player has started to drive.
    static void StartAgressive() {}
    static void Reset() {}

    static float GetTime() { return time; }
    static float GetTickTime() { return tickTime; }
    static float GetCounter() { return counter; }
    static bool GetAdExitCheck10() { return adExitCheck10; }
    static bool GetAdExitCheck20() { return adExitCheck20; }
    static bool GetAdExitCheck30() { return adExitCheck30; }
    static bool GetAdShowed() { return adShowed; }

private:
    void OnStart() override;
};

/// Sits beside the facade for the developer overlay, which shows the facade's state itself.
class Ridu2017AdDebugger : public Component {};

/// The promotion picture in the corner of the driving screen; removed before it shows anything.
class Ridu2017AdsCornerBanner : public Component {};

/// Ties the corner bonus widget to its banner. The widget removes all three when it starts.
class Ridu2017AdsCornerBonus : public Component {
public:
    Ref<Ridu2017GUIBonus> bonus;
    Ref<Ridu2017AdsCornerBanner> banner;
};

/// The interstitial behind the unlock buttons. Both questions start a load when no ad is ready, and both
/// answer false until the ad service has started.
class Ads2023 : public Component {
public:
    static inline Ref<Ads2023> INSTANCE;

    static bool IsInterstitialReady();
    /// True when an ad is now being shown.
    static bool ShowInterstitial();
    static void LoadInterstitial() {}
    void ShowRewardedVideo() {}

private:
    void OnStart() override { INSTANCE = this; }
};

/// The ads' constant switches, and the edition as the ads and the opening scene know it.
class Settings2023 : public Component {
public:
    static constexpr bool askPrivacy = false;
    static constexpr const char* consent = "true";

    /// The edition as the opening scene sees it: anything but the first taxi and bus games is `Taxi_2`.
    static GameName GetGameName();
};

}  // namespace kerb
