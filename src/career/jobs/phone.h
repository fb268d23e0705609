// The phone in the car: the wallet between rides, the meter during one, and a pop-up for each pickup.
#pragma once

#include "platform/scene/object.h"
#include "platform/time/sequence.h"
#include "shared/enums.h"

namespace kerb {

class Image;
class Text;

/// Shows the client's mood.
class Ridu2017PhoneFace : public Component {
public:
    Ref<Object> happyFace;
    Ref<Object> normalFace;
    Ref<Object> angryFace;

    void SetClientStatus(ClientStatus status);
};

/// Counts the ride's allowed time down.
class Ridu2017PhoneClock : public Component {
public:
    Ref<Text> timerLabel;
    Ref<Image> clockImage;

private:
    void OnFrame() override;
};

/// A wipe that covers the panel from the left and uncovers it to the right.
class Ridu2017PhoneCurtain : public Component {
public:
    Ref<Image> image;

    Sequence ShowFade();
};

/// The amount of a pickup: it swells, rises and fades.
class Ridu2017PowerUP : public Component {
public:
    Vec3 localP;  ///< where it rises to

    void StartAnimation();
    void Kill();
};

class Ridu2017Phone : public Component {
public:
    Ref<Ridu2017PhoneFace> face;
    Ref<Ridu2017PhoneClock> clock;
    Ref<Object> leftNormal;
    Ref<Object> leftFare;
    Ref<Text> farePrice;
    Ref<Text> fareTip;
    Ref<Text> fareTotal;  ///< the wallet, on the fare panel
    Ref<Text> wallet;
    Ref<Ridu2017PhoneCurtain> leftCurtain;

    // The templates of the pop-ups.
    Ref<Object> powerUp100, powerUp250, powerUp1000;
    Ref<Object> powerUpFuel10, powerUpFuel25, powerUpFuel50;
    Ref<Object> powerUpHealt10, powerUpHealt25, powerUpHealt50;
    Ref<Object> clock3d;  ///< pop-ups show only while this does

    /// Starts the meter over. The phone has no use for the two caps.
    void StartFare(float maxTime, float maxPrice, float maxTip);
    void ShowFare() { WipeTo(true); }
    void ShowNormal() { WipeTo(false); }
    /// An amount without a template shows nothing.
    void ShowPowerUp(float value, Ridu2017PowerUpType type);
    void SetClientStatus(ClientStatus status);

private:
    void OnStart() override;
    void OnStep() override;
    void OnEnable() override;
    Sequence WipeTo(bool farePanel);
    void ShowPanel();
    void ShowWallet();
    Ref<Object> PopUpFor(float value, Ridu2017PowerUpType type) const;
    Vec2 PopUpPlace(Ridu2017PowerUpType type) const;

    bool wantsFarePanel = false;
    // What the texts and the face show.
    float walletCache = 0;
    float tipCache = 0;
    float priceCache = 0;
    ClientStatus clientStatusCache = ClientStatus::Happy;
};

}  // namespace kerb
