#pragma once

#include "platform/scene/event.h"
#include "platform/time/tween.h"
#include "shared/enums.h"

namespace kerb {

class Image;
class Ridu2017AdsCornerBonus;

/// An offer of fuel, repair or cash for an ad, which pops up in a corner while driving. The game runs no such
/// offers, so it removes itself and its banner when it starts.
class Ridu2017GUIBonus : public Component {
public:
    using cornerBonusDelegate = Event<>;

    static inline cornerBonusDelegate HideComplete;

    Ref<Ridu2017AdsCornerBonus> cornerBonus;
    Ref<Image> bonusBackImage;
    Ref<Image> bonusButtonImage;
    Ref<Image> bonusExtraImage;
    Ref<Image> bonusPercentImage;  ///< its fill counts the offer down
    Ref<Image> bonusExtraBackImage;
    Ref<Image> bonusExtraImageFuel;
    Ref<Image> bonusExtraImageHealth;
    Ref<Image> bonusExtraImageCash;
    float bonusTime = 10;  ///< seconds, as are the next two
    float extraTime = 4;
    float displayDelay = 5;
    bool countdownIsActive = false;
    bool bonusIsAvaliable = true;
    BonusType bonusType = BonusType::Fuel;

    /// Offers what the car needs most, whatever is asked for. False when there is no ad.
    bool ShowBonus(BonusType type);
    void HideBonus();
    void HideBonusComplete();
    bool ClickIsAvailable() const;
    BonusType GetBonusType() const { return bonusType; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChooseKind();
    void HideKinds();
    void PopIn();
    void RunCountdown();

    Tween tw;
    bool isCountdownPaused = false;
};

}  // namespace kerb
