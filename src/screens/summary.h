#pragma once

#include "screens/conventions.h"

namespace kerb {

class Image;
class Ridu2017GameCore;
class Text;

/// The end of a ride: counts up what it has earned, and pays when the player collects.
class Ridu2017GUISummary : public AdOfferScreen {
public:
    bool isVip = true;
    Ref<Object> centerPanel;
    Ref<Object> rightPanel;  ///< the ad offer, which stays hidden
    Ref<Object> bottomBanner;
    Ref<Text> captionText;

    // Each has a GUICounter beside it.
    Ref<Text> earnedText;
    Ref<Text> tipText;
    Ref<Text> extraText;
    Ref<Text> totalText;

    // The multiplied figures of the offer.
    Ref<Text> mEarnedText;
    Ref<Text> mTipText;
    Ref<Text> mExtraText;
    Ref<Text> mTotalText;

    // Shown only for a VIP, who pays double.
    Ref<Object> multiplerBack;
    Ref<Object> doublingMark;
    Ref<Object> vipBack;
    Ref<Object> vipIcon;

    Ref<Image> backImage;
    Ref<Ridu2017GameCore> gameCore;
    Ref<Object> normalButton;
    Ref<Object> extraButton;
    float money = 0;
    float extraMoney = 0;              ///< what the offer pays
    bool changePanelPosition = false;  ///< the two panels trade places

    void ShowMoney(float earned, float tip, float extra, float total, bool showExtra, int multiplier,
                   bool vip);
    void NormalClick();
    void ExtraClick();
    void ShowBonusAds();

    void RewardedAdsStartShow() override;
    void RewardedAdComplete() override;
    void RewardedAdInComplete() override;

private:
    void OnStart() override;
    void Reset();
    void PayOut(float amount);

    // Local, so that they hold at any size of the window.
    Vec3 fixCenterPosition = kZero;
    Vec3 fixRightPosition = kZero;
};

}  // namespace kerb
