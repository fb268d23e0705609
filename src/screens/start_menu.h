// The two screens between loading and the driver's wardrobe. Each runs once, and is gone when it hands over.
#pragma once

#include "platform/time/sequence.h"
#include "screens/conventions.h"
#include "shared/enums.h"

namespace kerb {

class Image;

/// Asks whether to steer with arrows or with a wheel.
class Ridu2017GUISteeringSelect : public Component {
public:
    Ref<Image> backImage;
    Ref<Object> walletLabel;
    Ref<Object> nameLabel;
    Ref<Object> bottomBanner;
    Ref<Object> leftPanel;  ///< the arrows; each panel is shown where the other was laid out
    Ref<Object> rightPanel;
    Ref<Object> leftButton1;
    Ref<Object> leftButton2;
    Ref<Object> rightButton;

    void Show();
    void ShowPanels();
    void SelectArrow();
    void SelectWheel() { Select(Ridu2017UserSteeringType::Wheel, "Wheel"); }
    void Hide();
    void HideBottomBanner() { SlideUp(bottomBanner, -kBannerDrop, 0.5f, 0.5f); }
    void ShowNextScreen();

private:
    void OnStart() override;
    void Select(Ridu2017UserSteeringType type, const std::string& name);
    void FadeButtons(float alpha, float seconds, float delay);

    bool isHiding = false;
};

/// The game's name and the play button. It can also offer money for an ad, which a launch does not.
class Ridu2017GUIStart : public AdOfferScreen {
public:
    Ref<Image> backImage;
    Ref<Object> playButton;
    Ref<Object> walletLabel;
    Ref<Object> bottomBanner;
    Ref<Image> bonusBackImage;
    Ref<Image> bonusButtonImage;
    Ref<Image> bonusExtraImage;
    Ref<Image> bonusExtraBackImage;
    Ref<Object> bonus;
    bool buttonIsActive = true;
    Ref<Ridu2017GUISteeringSelect> steeringSelect;

    void Show();
    Sequence FadeBackground(float wait);
    Sequence ShowPlayButton(float wait);
    void HideBottomBanner(bool fast) { SlideUp(bottomBanner, -kBannerDrop, fast ? 0 : 0.5f); }
    void StartGame();
    void Hide();
    void StartHideAnimation();
    void HidePlayButton();
    void GoToNextScreen();

    // The offer

    Sequence ShowBonus(float wait);
    void HideBonus();
    void ShowBonusAds();
    void RewardedAdsStartShow() override;
    void RewardedAdComplete() override;
    void RewardedAdInComplete() override;

private:
    void OnStart() override;
    void GrantBonus();
};

}  // namespace kerb
