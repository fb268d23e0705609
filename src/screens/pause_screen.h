#pragma once

#include "screens/conventions.h"

namespace kerb {

/// What is seen while the game is paused. Game time stands still then, so nothing on it is animated.
class Ridu2017GUIPause : public AdOfferScreen {
public:
    Ref<Object> bottomBanner;
    Ref<Object> walletLabel;

    void Show();
    void Hide();

    void RewardedAdsStartShow() override;
    /// Rescues a stalled car for free.
    void RewardedAdComplete() override;
    void RewardedAdInComplete() override;

private:
    void OnStart() override;
};

}  // namespace kerb
