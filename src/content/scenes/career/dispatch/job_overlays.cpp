// The top middle of the screen belongs in turn to the ringing phone, the dispatcher and the countdown.
#include "career/dispatch/bus_gameplay.h"
#include "career/dispatch/calls.h"
#include "career/dispatch/countdown.h"
#include "career/dispatch/route_line.h"
#include "career/dispatch/taxi_gameplay.h"
#include "career/jobs/pause.h"
#include "content/art/dispatch_art.h"
#include "content/promotion/banners.h"
#include "content/scenes/career/dispatch/dispatch_parts.h"
#include "content/scenes/career/screens/screen_parts.h"
#include "content/sounds/sounds.h"
#include "platform/animation/animator.h"
#include "platform/ui/canvas.h"
#include "screens/dispatch/bus_hud.h"
#include "screens/dispatch/call_center.h"
#include "screens/dispatch/go_sign.h"

namespace kerb {
namespace {

using CallCenter = Ridu2017GUICallCenter;

/// The overlay counts as busy from the end of a bubble's clip until it clears itself, 3 s after the bubble
/// came. A longer clip would leave it busy for good, and the phone silent.
constexpr float kBubbleSeconds = 2.6f;

// Grows from a fifth of the size to 1.08 at 0.16 s, then settles at exactly 1 by 0.26 s. The track
// sets the scale itself, so an object that uses it can't keep a scale of its own.
AnimationTrack PoppingUp() { return {.scales = {{0, Vec3(0.2f)}, {0.16f, Vec3(1.08f)}, {0.26f, kOne}}}; }

/// Plays the clip each time `object` appears.
void Animate(Ref<Object> object, AnimationClip clip) {
    object->Add<Animator>(MakeAnimations({std::move(clip)}))->restartsOnEnable = true;
}

// Answering goes to the call centre alone, while hanging up has to reach two others: the timer
// that started the call and the taxi job that counts the refusal.
void AddPhoneButtons(Ref<CallCenter> center, const DispatchParts& parts) {
    center->phoneButton =
        AddAction(center->object, "Answer", At(Anchor::kTop, {-40, -20}, {210, 64}),
                  {ButtonKind::Good, "ANSWER", "call"}, center, &CallCenter::PickUpThePhone);
    AnimationTrack shake;
    // Nine keys, 0.06 s apart, give the angles 0, -18, 18, -18, 18, -18, 18, -18, 0 and end at
    // 0.48 s. The first and the last are equal, so the loop has no jump.
    for (int i = 0; i <= 8; ++i)
        shake.rotations.push_back({i * 0.06f, Euler(0, 0, i % 8 == 0 ? 0 : i % 2 == 0 ? 18 : -18)});
    // Found by the name that the button's builder gives its picture; only the icon shakes, and the
    // button under it stays still.
    const Ref<Object> icon = center->phoneButton->Find("Icon");
    Animate(icon, {.name = "Ringing", .loops = true, .tracks = {shake}});
    icon->Add<Ridu2017GUICallCenterIcon>()->callCenter = center;

    const Ref<Button> hangUp = AddButton(center->object, "Hang up", At(Anchor::kTop, {112, -20}, {64, 64}),
                                         {.kind = ButtonKind::Glass, .icon = "call_end"});
    // The glass button has no red of its own, so its plate is recoloured after it is built.
    hangUp->object->Get<Image>()->plate.fill = Theme::kBad;
    // Two listeners on one press: the timer ends the call, and the taxi job is told that nobody
    // answered. Dropping either leaves the other half of the job undone.
    hangUp->onClick.Add(parts.taxi->clientGeneratorTimer, &Ridu2017Taxi1ClientGeneratorTimer::TurnOffCall);
    hangUp->onClick.Add(parts.taxi, &Ridu2017TaxiV1Gameplay::PlayerDontPickUpThePhone);
    center->phoneOffButton = hangUp->object;
}

// Both faces share one place, so the call centre must show only one of them at a time.
Ref<Object> AddFace(const CallCenter& center, std::string name, DispatcherMood mood) {
    const Ref<Object> face =
        AddPicture(center.object, std::move(name), At(Anchor::kTop, {-140, -12}, {104, 104}).Pivoted(),
                   DispatcherPicture(mood))
            ->object;
    Animate(face, {.name = "Appear", .tracks = {PoppingUp()}});
    return face;
}

Ref<Object> AddBubble(Ref<CallCenter> center, std::string words) {
    // The pivot is on the left edge, so the bubble pops out from the side of its tail, towards the
    // right of the dispatcher's face.
    const Ref<Object> bubble =
        AddGroup(center->object, "Bubble", At(Anchor::kTop, {62, -32}, {270, 64}).Pivoted(Anchor::kLeft));
    AddPlate(bubble, "Balloon", Stretched(), {.fill = Theme::kPaper, .radius = 20, .shadow = 8});
    // A square of 18 turned by 45 degrees is about 25 from corner to corner. The corner that
    // stands out to the left of the balloon makes the tail, and the equal fill hides the rest.
    AddPlate(bubble, "Tail", At(Anchor::kLeft, {-7, 0}, {18, 18}).Pivoted(),
             {.fill = Theme::kPaper, .radius = 3})
        ->object->SetLocalEuler({0, 0, 45});
    AddLabel(bubble, std::move(words), Stretched({18, 0}), Theme::kHeading, Theme::kInk);
    // The track is over at 0.26 s, so the length is given to hold the clip open until its event at
    // the very end. The event goes by its text, which the compiler can't check against the
    // handler's name.
    Animate(bubble, {.name = "Speak",
                     .length = kBubbleSeconds,
                     .tracks = {PoppingUp()},
                     .events = {{kBubbleSeconds, "AnimationComplete"}}});
    bubble->Add<Ridu2017GUICallCenterDialog>()->callCenter = center;
    return bubble;
}

// Fills every field of the call centre before it hides the lot. The three bubbles share one place,
// as the faces do.
Ref<CallCenter> AddCallCenter(const CareerScene& scene, Ref<Object> canvas, const DispatchParts& parts) {
    const auto center = AddGroup(canvas, "Dispatcher")->Add<CallCenter>();
    center->taxiV1Gameplay = parts.taxi;
    center->busV1Gameplay = parts.bus;
    AddPhoneButtons(center, parts);
    center->normalFace = AddFace(*center, "Friendly face", DispatcherMood::Friendly);
    center->angryFace = AddFace(*center, "Angry face", DispatcherMood::Angry);
    center->waitingMessage = AddBubble(
        center, scene.edition == GameName::Bus_1 ? "Passengers are waiting!" : "A client is waiting!");
    center->greateJobMessage = AddBubble(center, "Great job!");
    center->failMessage = AddBubble(center, "You failed!");
    center->callRinging = AddSound(center->object, Sound::PhoneRing);
    center->callClientWaiting = AddSound(center->object, Sound::VoiceClientWaiting);
    center->callGreatJob = AddSound(center->object, Sound::VoiceGreatJob);
    center->callYouFailed = AddSound(center->object, Sound::VoiceYouFailed);
    // Comes last: the pieces are built visible, and hiding them needs the fields above to be set.
    center->HideAll();
    return center;
}

// One clock serves both jobs and starts hidden. The zeros are only there until the first time is
// written.
Ref<Ridu2017Taxi1Clock> AddCountdown(Ref<Object> canvas, const DispatchParts& parts) {
    const Ref<Object> card = AddCard(canvas, "Countdown", At(Anchor::kTop, {0, -14}, {190, 56}));
    AddBadge(card, "timer", At(Anchor::kLeft, {10, 0}, {36, 36}))->plate.shadow = 0;
    const auto clock = card->Add<Ridu2017Taxi1Clock>();
    clock->taxiV1Gameplay = parts.taxi;
    clock->busV1Gameplay = parts.bus;
    clock->timerLabel =
        AddLabel(card, "00:00", At(Anchor::kRight, {-12, 0}, {128, 44}), Sized(Theme::kMeter, 30));
    clock->normalColor = Theme::kYellow;
    clock->alertColor = Theme::kBad;
    clock->Hide();
    return clock;
}

Ref<Ridu2017GUIGo> AddGoSign(Ref<Object> canvas) {
    const Ref<Object> sign = AddPlate(canvas, "Go sign", Centered({0, 130}, {180, 84}),
                                      {.fill = Theme::kGood, .radius = 22, .border = 4, .shadow = 10})
                                 ->object;
    AddLabel(sign, "GO!", Stretched(), {.size = 58, .font = Font::BlackItalic}, Theme::kInk);
    Animate(sign, {.name = "Appear", .tracks = {PoppingUp()}});
    return sign->Add<Ridu2017GUIGo>();
}

// The sign has the same centre as the GO sign, {0, 130}, so the arrow is given that sign to keep
// the two apart.
Ref<Ridu2017TaxiV1Arrow> AddWrongWaySign(const CareerScene& scene, Ref<Object> canvas, Ref<Object> goSign) {
    const Ref<Image> sign = AddPicture(canvas, "Wrong way", Centered({0, 130}, {280, 70}), WrongWayPicture());
    // Only the picture is switched off. The object stays active, so that the arrow component on it
    // keeps running and can bring the picture back.
    sign->SetEnabled(false);
    const AnimationTrack throb{.scales = {{0, kOne}, {0.3f, Vec3(1.12f)}, {0.6f, kOne}}};
    Animate(sign->object, {.name = "Wrong Way", .length = 0.6f, .loops = true, .tracks = {throb}});
    const auto arrow = sign->object->Add<Ridu2017TaxiV1Arrow>();
    // A child of the player's car, so it travels with the car and a bearing can be taken from
    // there.
    arrow->helperObject = scene.playerCar->AddChild("Route Bearing");
    arrow->goIcon = goSign;
    return arrow;
}

Ref<Ridu2017GUIHUDBus> AddBusHud(Ref<Object> canvas, Ref<Ridu2017BusV1Gameplay> bus) {
    const auto hud = AddGroup(canvas, "Bus HUD")->Add<Ridu2017GUIHUDBus>();
    // The two door buttons lie on the same place, so just one of them may be visible at a time.
    const Placement place = At(Anchor::kBottom, {0, 30}, {290, 68});
    hud->openButton =
        AddAction(hud->object, "Open doors", place, {.caption = "OPEN DOORS", .icon = "door_sliding"}, bus,
                  &Ridu2017BusV1Gameplay::OpenDoorPress);
    hud->closeButton =
        AddAction(hud->object, "Close doors", place, {ButtonKind::Good, "CLOSE DOORS", "door_sliding"}, bus,
                  &Ridu2017BusV1Gameplay::CloseDoorPress);
    hud->topBanner = AddPromotionBanner(hud->object, At(Anchor::kTop, {}, kPromotionBannerSize),
                                        SelfAdvertisementBannerScreen::ClientScreen)
                         ->object;
    hud->bannerShowTime = hud->bannerHideTime = 0.5f;
    hud->bannerShowDelay = 0.3f;
    return hud;
}

}  // namespace

// The call centre goes to three holders and the clock to two, so that both jobs drive the same
// overlay. The GO sign is built before the wrong way sign, which takes its object.
void AddJobOverlays(const CareerScene& scene, const DispatchParts& parts) {
    const Ref<Object> canvas = NewCanvas("Job overlays", CanvasOrder::kOverlay);
    // Gives the pause the whole canvas, so everything built below can be covered by one reference.
    scene.pause->jobOverlays = canvas->Get<Canvas>();
    Ridu2017TaxiV1Gameplay& taxi = *parts.taxi;
    taxi.callCenter = taxi.clientGenerator->callCenter = parts.bus->callCenter =
        AddCallCenter(scene, canvas, parts);
    taxi.clock = parts.bus->clock = AddCountdown(canvas, parts);
    taxi.goImage = AddGoSign(canvas);
    taxi.roadLine->arrow = AddWrongWaySign(scene, canvas, taxi.goImage->object);
    parts.bus->busHud = AddBusHud(canvas, parts.bus);
}

}  // namespace kerb
