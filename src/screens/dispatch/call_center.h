// The dispatcher in the corner of the screen: rings, hands out a job, praises and scolds.
#pragma once

#include "platform/scene/object.h"
#include "platform/time/sequence.h"
#include "shared/enums.h"

namespace kerb {

class AudioSource;
class Ridu2017BusV1Gameplay;
class Ridu2017TaxiV1Gameplay;

class Ridu2017GUICallCenter : public Component {
public:
    Ref<Object> phoneButton, phoneOffButton;
    Ref<Object> normalFace, angryFace;
    Ref<Object> waitingMessage, greateJobMessage, failMessage;
    Ref<AudioSource> callRinging, callClientWaiting, callGreatJob, callYouFailed;
    Ref<Ridu2017TaxiV1Gameplay> taxiV1Gameplay;
    Ref<Ridu2017BusV1Gameplay> busV1Gameplay;
    CallCenterAction action = CallCenterAction::Idle;  ///< no call comes through unless this is `Idle`

    /// Hides everything, shows `newAction` after `delayTime`, and hides it `hideDelayTime` later if that is
    /// above 0. It cancels nothing: an `Idle` straight after a message lets the message show and the next
    /// call come.
    void SetAction(CallCenterAction newAction, float delayTime, float hideDelayTime);
    CallCenterAction GetAction() const { return action; }
    void ShowGreatJob() { SetAction(CallCenterAction::Greate, 0, 3); }
    void ShowFail();
    void ShowAd();
    void PickUpThePhone();

    void HideAll();
    void SetIcon(CallCenterAction shown) const;
    void SetMessage(CallCenterAction shown) const;
    void PlaySound(CallCenterAction shown) const;

private:
    Sequence ShowAfter(CallCenterAction shown, float seconds);
    Sequence HideAfter(float seconds);
};

/// Takes the events of an animated part of the overlay.
class Ridu2017GUICallCenterPart : public Component {
public:
    Ref<Ridu2017GUICallCenter> callCenter;

    void AnimationComplete() const;

private:
    void OnStart() override;
};

/// On a message bubble.
class Ridu2017GUICallCenterDialog : public Ridu2017GUICallCenterPart {
public:
    void PlaySound(CallCenterAction action) const;

private:
    bool OnMessage(const Message& message) override;
};

/// On the phone's symbol.
class Ridu2017GUICallCenterIcon : public Ridu2017GUICallCenterPart {
public:
    void AnimationStart() const {}
    void AnimationStop() const {}

private:
    bool OnMessage(const Message& message) override;
};

}  // namespace kerb
