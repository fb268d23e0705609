// The ad service. No advertiser is attached to it: with a key, its one ad is a plain card.
#pragma once

#include <string>

#include "platform/scene/event.h"
#include "platform/time/sequence.h"

namespace kerb {

/// An ad that covers the screen until it is closed. One load is good for one showing.
class InterstitialAd : public Component {
public:
    explicit InterstitialAd(std::string adUnit) : unit(std::move(adUnit)) {}

    std::string unit;
    Event<> loaded;
    Event<const std::string&> loadFailed;
    Event<> displayed;
    Event<const std::string&> displayFailed;
    Event<> clicked;
    Event<> closed;
    Event<> infoChanged;  ///< a load has replaced an ad that was never shown

    Sequence Load();
    bool IsReady() const { return isReady; }
    void Show();

private:
    void OnDraw() override;

    bool isReady = false;
    bool isShowing = false;
};

class AdService : public Component {
public:
    static constexpr const char* kVersion = "1.0";

    Event<const std::string&> started;  ///< with a description of its configuration
    Event<const std::string&> startFailed;
    Event<const std::string&> impression;  ///< with the ad unit that was shown

    /// Answers in a later frame, through one of the first two events. Without a key it fails.
    Sequence Start(std::string key);
    Ref<InterstitialAd> NewInterstitial(std::string unit);
};

}  // namespace kerb
