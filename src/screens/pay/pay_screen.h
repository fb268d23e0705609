#pragma once

#include "platform/time/sequence.h"
#include "screens/conventions.h"

namespace kerb {

class Image;
class Text;

/// What the fuel station, the garage and roadside assistance share: a bill that drops in from the top, with
/// an ad offer beside it.
class PayScreen : public AdOfferScreen {
public:
    /// The scale that `leftPanel` is laid out for.
    static constexpr float kIconScale = 0.25f;

    Ref<Object> leftPanel;    ///< the icon
    Ref<Object> centerPanel;  ///< the bill, with a GUIMove
    Ref<Object> rightPanel;   ///< the offer, with a GUIMove
    Ref<Object> bottomBanner;
    Ref<Object> icon;
    Ref<Object> iconBack;
    Ref<Object> payButton;
    Ref<Object> payButtonLine;
    Ref<Object> playAdButton;
    Ref<Object> playAdButtonLine;
    Ref<Object> walletLabel;
    Ref<Image> backImage;
    Ref<Text> priceText;
    float price = 0;
    float yPosition = 0;  ///< pixels: the height at which the bill and the offer stand

    /// Sends the offer off the top of the screen.
    void HideBonus();

protected:
    /// Puts everything out of sight, also in the middle of an entrance.
    void ResetPanels();
    void PlayBillEntrance(float amount);
    void ParkOffer();
    Sequence RevealOffer();
    /// Shows or hides the wallet, the icon and the bill. The offer is hidden either way.
    void SetBillShown(bool isShown);

private:
    void OnStart() override;

    Vec2 billPlace{0, 0};  ///< anchored, as is the next
    Vec2 walletPlace{0, 0};
};

}  // namespace kerb
