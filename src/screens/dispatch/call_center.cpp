/*
 * Drives the overlay through SetAction, which clears it and starts one sequence to show the action
 * and, if asked, another to hide it. The sequences run independently and nothing cancels them, so
 * overlapping calls take effect in the order in which their delays run out. Animated parts send
 * messages by name, which the dialog and icon classes turn into method calls, and the end of an
 * animation comes back to SetAction.
 */
#include "screens/dispatch/call_center.h"

#include "career/dispatch/bus_gameplay.h"
#include "career/dispatch/taxi_gameplay.h"
#include "career/state/edition.h"
#include "career/state/game_switch.h"
#include "platform/audio/audio_source.h"
#include "platform/core.h"
#include "screens/conventions.h"
#include "services/ads.h"

namespace kerb {

namespace {
using enum CallCenterAction;
}

void Ridu2017GUICallCenter::SetAction(CallCenterAction newAction, float delayTime, float hideDelayTime) {
    // Also sets the action to Idle, which it stays until ShowAfter gets past its wait.
    HideAll();
    ShowAfter(newAction, delayTime);
    // Both sequences count from now, hence the sum: PickUpThePhone's 1 and 4 show the message at 1
    // s and hide it at 5 s. With 0 it stays until something else hides it.
    if (hideDelayTime > 0) HideAfter(delayTime + hideDelayTime);
}

Sequence Ridu2017GUICallCenter::ShowAfter(CallCenterAction shown, float seconds) {
    co_await Seconds(seconds);
    action = shown;
    SetIcon(shown);
    SetMessage(shown);
    PlaySound(shown);
}

Sequence Ridu2017GUICallCenter::HideAfter(float seconds) {
    co_await Seconds(seconds);
    HideAll();
}

void Ridu2017GUICallCenter::ShowFail() {
    SetAction(Fail, 0, 3);
    // Five seconds after the message has gone, as SetAction hides it at 3 s.
    After(8, &Ridu2017GUICallCenter::ShowAd);
}

void Ridu2017GUICallCenter::ShowAd() {
    if (Ridu2017GameSwitch::GameIsEngineV2()) Ridu2017ADS::ShowFullScreenAd("Client - Fail", true);
}

void Ridu2017GUICallCenter::PickUpThePhone() {
    // Only the message waits a second; the route or the client below is started at once.
    SetAction(NewClient, 1, 4);
    const GameName edition = Ridu2017EngineSettings::GetGameName();
    Log("PickUpThePhone Game name : {}   {}", NameOf(edition), edition == GameName::Bus_1 ? "True" : "False");
    if (edition == GameName::Bus_1) busV1Gameplay->StartNewRoute();
    if (edition == GameName::Taxi_1) taxiV1Gameplay->CreateWaitingClient(false);
}

void Ridu2017GUICallCenter::HideAll() {
    SetActive(
        {phoneButton, phoneOffButton, normalFace, angryFace, waitingMessage, greateJobMessage, failMessage},
        false);
    for (const Ref<AudioSource>& sound : {callRinging, callClientWaiting, callGreatJob, callYouFailed})
        sound->Stop();
    action = Idle;
}

// This and the two methods below only switch things on, and rely on HideAll having cleared what
// was there. Idle and Hide match no branch, so they show and play nothing.
void Ridu2017GUICallCenter::SetIcon(CallCenterAction shown) const {
    if (shown == Call) SetActive({phoneButton, phoneOffButton}, true);
    if (shown == NewClient || shown == Greate) normalFace->SetActive(true);
    if (shown == Fail) angryFace->SetActive(true);
}

void Ridu2017GUICallCenter::SetMessage(CallCenterAction shown) const {
    if (shown == NewClient) waitingMessage->SetActive(true);
    if (shown == Greate) greateJobMessage->SetActive(true);
    if (shown == Fail) failMessage->SetActive(true);
}

void Ridu2017GUICallCenter::PlaySound(CallCenterAction shown) const {
    if (shown == Call) callRinging->Play();
    if (shown == NewClient) callClientWaiting->Play();
    if (shown == Greate) callGreatJob->Play();
    if (shown == Fail) callYouFailed->Play();
}

void Ridu2017GUICallCenterPart::OnStart() {
    // A missing call centre is only logged; the methods that use it test for it themselves.
    if (!callCenter) Log("CallCenter object missing{}", object->name);
}

void Ridu2017GUICallCenterPart::AnimationComplete() const {
    // Clears the overlay at once and then leaves Hide as the action, since a hide delay of 0
    // starts no second sequence.
    if (callCenter) callCenter->SetAction(Hide, 0, 0);
}

void Ridu2017GUICallCenterDialog::PlaySound(CallCenterAction action) const {
    if (callCenter) callCenter->PlaySound(action);
}

bool Ridu2017GUICallCenterDialog::OnMessage(const Message& message) {
    using Dialog = Ridu2017GUICallCenterDialog;
    const auto playNumbered = [](Dialog& self, const std::string& number) {
        // The message carries the action as its number in the enum. Text that does not begin with
        // a number makes stoi throw, while a number that fits no action simply plays nothing.
        // Reordering the enum would change which sound an animation plays.
        self.PlaySound(static_cast<CallCenterAction>(std::stoi(number)));
    };
    return Answer(this, message,
                  {{"PlaySound", playNumbered}, {"AnimationComplete", &Dialog::AnimationComplete}});
}

bool Ridu2017GUICallCenterIcon::OnMessage(const Message& message) {
    using Icon = Ridu2017GUICallCenterIcon;
    return Answer(this, message,
                  {{"AnimationStart", &Icon::AnimationStart},
                   {"AnimationStop", &Icon::AnimationStop},
                   {"AnimationComplete", &Icon::AnimationComplete}});
}

}  // namespace kerb
