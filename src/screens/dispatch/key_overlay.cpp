/*
 * Plays the reward for a finished job: a caption, a key that gains a part and, when the key is
 * whole, a new car. Overlay::Show first moves the key count on, then sets timers for the steps,
 * all counted from the same moment. The steps do not wait for one another, so their order rests on
 * the delay fields. Caption and icon run their own tweens within that frame, and both ways through
 * Show end in ClientComplete, which reports to the gameplay.
 */
#include "screens/dispatch/key_overlay.h"

#include "career/dispatch/key.h"
#include "career/dispatch/taxi_gameplay.h"
#include "career/state/sound_manager.h"
#include "career/vehicle/car_manager.h"
#include "platform/core.h"
#include "platform/render/screen.h"
#include "platform/ui/widget.h"
#include "screens/dispatch/backdrop.h"

namespace kerb {
namespace {

using Caption = Ridu2017GUIKeyCaption;
using KeyIcon = Ridu2017GUIKeyIcon;
using Overlay = Ridu2017GUIKey;

constexpr int kParts = Ridu2017KeySettings::kKeyParts;

}  // namespace

// Opens with the count as it was and lets ShowChangePartNumber raise it: a partId of 2 reads "part
// 2 of 5" and then "part 3 of 5".
void Caption::Show(int partId) {
    SetPartId(partId);
    TweenScale(back, BandScale(1), backScaleX_Time);
    FadeTexts(1, captionAlpha_Time, captionAlpha_Delay);
    After(changePartCaption_Delay, &Caption::ShowChangePartNumber);
}

void Caption::ShowChangePartNumber() {
    // The number is swapped in the callback, while the text is invisible. The fade back in is
    // delayed by the first fade's delay and time together, so it begins where that one ends.
    TweenAlpha(caption2Text, 0, captionAlpha_Time).Delay(captionAlpha_Delay).Then(this, [this] {
        ChangePartNumber(activePartId + 1);
    });
    TweenAlpha(caption2Text, 1, captionAlpha_Time).Delay(captionAlpha_Delay + captionAlpha_Time);
}

void Caption::ShowNewCar() {
    // The moment when both texts are gone. With a delay of 1 and a time of 0.5 the words change at
    // 1.5 s, and the fade back in starts newCar_captionAlpha_ShowDelay later.
    const float fadedOut = newCar_captionAlpha_Delay + newCar_captionAlpha_Time;
    FadeTexts(0, newCar_captionAlpha_Time, newCar_captionAlpha_Delay);
    After(fadedOut, &Caption::ChangeCaptionToNewCar);
    FadeTexts(1, newCar_captionAlpha_Time, fadedOut + newCar_captionAlpha_ShowDelay);
}

void Caption::ChangeCaptionToNewCar() {
    caption1Text->text = "Congratulations!";
    caption2Text->text = "New car unlocked";
}

void Caption::Hide() {
    FadeTexts(0, captionAlpha_Hide_Time, captionAlpha_Hide_Delay);
    TweenScale(back, BandScale(0), backScaleX_Hide_Time).Delay(backScaleX_Hide_Delay);
}

void Caption::Reset() {
    ChangePartNumber(0);
    back->SetLocalScale(BandScale(0));
    caption1Text->color = caption1TextColorTransparent;
    caption2Text->color = caption2TextColorTransparent;
}

// Writes both lines, which also takes back the new-car text of an earlier show. The 5 is part of
// the text and does not follow kKeyParts.
void Caption::ChangePartNumber(int partId) {
    caption1Text->text = "Key to your new car";
    caption2Text->text = fmt::format("part {} of 5", partId);
}

void Caption::SetPartId(int partId) {
    activePartId = partId;
    ChangePartNumber(partId);
}

void Caption::FadeTexts(float alpha, float seconds, float delay) {
    for (const Ref<Text>& text : {caption1Text, caption2Text}) TweenAlpha(text, alpha, seconds).Delay(delay);
}

// Only the width changes; height and depth are read from the band as it stands.
Vec3 Caption::BandScale(float width) const { return {width, back->LocalScale().y, back->LocalScale().z}; }

// Before any start: the overlay's own start wipes the colour.
void KeyIcon::OnCreate() {
    elementCount = static_cast<int>(elements.size());
    // The first outline speaks for all of them: Show fades each one to this alpha. The list must
    // not be empty, or at() throws.
    backColor = backElements.at(0)->color;
}

void KeyIcon::Show(int activeElements) {
    _activeElements = activeElements;
    for (const Ref<Image>& outline : backElements) TweenAlpha(outline, backColor.a, fadeTime);
    // Fades in the parts earned before, and leaves the new one to ShowNewElement: with
    // activeElements at 2, parts 0 and 1 appear here and part 2 flies in later. The minimum keeps
    // the loop inside the list.
    for (size_t part = 0; std::cmp_less(part, std::min(activeElements, elementCount)); ++part) {
        elements.at(part)->SetEnabled(true);
        TweenAlpha(elements[part], 1, fadeTime);
    }
    After(newElementShowDelay, &KeyIcon::ShowNewElement);
}

void KeyIcon::ShowNewElement() {
    constexpr std::array<float, kParts> kComesFrom{0.75f, 0.25f, 0.5f, 0.75f,
                                                   0.75f};  // of the screen's width
    // The count of earlier parts is also the index of the new one, so it must be below the size of
    // both lists, or at() throws.
    const auto index = static_cast<size_t>(_activeElements);
    Image& part = *elements.at(index);
    // Place and scale are read before the part is moved and enlarged, as they are where the tweens
    // must bring it back to.
    const Vec3 place = part.object->LocalPosition();
    const Vec3 scale = part.object->LocalScale();
    // The start is a share of the screen, so it does not depend on the icon's layout: on 1920 by
    // 1080, part 2 sets off from (960, 270).
    part.object->SetPosition(Vec3(Screen::Size() * Vec2{kComesFrom.at(index), 0.25f}, 0));
    part.object->SetLocalScale({2, 2, 1});
    part.SetEnabled(true);
    part.color = kWhite;
    TweenLocalPosition(part.object, place, newElementMoveTime);
    TweenScale(part.object, scale, newElementMoveTime);
}

void KeyIcon::Hide() {
    for (const Ref<Image>& outline : backElements) TweenAlpha(outline, 0, fadeTime);
    for (const Ref<Image>& part : elements) TweenAlpha(part, 0, fadeTime);
}

void KeyIcon::SetAllTransparent() {
    for (const Ref<Image>& outline : backElements) outline->color = transparentColor;
    for (const Ref<Image>& part : elements) {
        part->color = transparentColor;
        // Disabled as well as transparent, so that only the parts that Show or ShowNewElement
        // enables are drawn.
        part->SetEnabled(false);
    }
}

void KeyIcon::ShowLed() { led->SetEnabled(true); }

void KeyIcon::HideLed() { led->SetEnabled(false); }

void Overlay::Show() {
    // With no car left to win there is no key to show, but the gameplay still has to hear that the
    // client is done.
    if (key->IsAllCarUnlocked()) {
        After(allCarsUnlockedDelay, &Overlay::ClientComplete);
        return;
    }
    showElements = key->GetKeyPartId();
    // The count including the new part, which wraps to 0 when the key is whole: with five parts, 3
    // becomes 4 and 4 becomes 0.
    activeElements = (showElements + 1) % kParts;
    key->SetKeyPartId(activeElements);
    const bool isKeyWhole = activeElements == 0;

    Reset();
    After(captionShowDelay, &Overlay::ShowcaptionDelay);
    After(iconShowDelay, &Overlay::ShowIconDelay);
    if (isKeyWhole) AwardCar();
    const float hideDelay = isKeyWhole ? hideNewCarDelay : hideNewKeyDelay;
    After(hideDelay, &Overlay::Hide);
    // Counted from the hiding, so a longer show for a new car puts off the report as well.
    After(hideDelay + clientCompleteDelay, &Overlay::ClientComplete);
}

void Overlay::AwardCar() {
    // Saved with the spent key, so that quitting during the show loses nothing.
    key->UnlockNextCar(false);
    After(newCarShowDelay, &Overlay::ShowNewCar);
    After(unlockNextCarDelay, &Overlay::UnlockNextCar);
    After(blinkLedDelay, &Overlay::BlinkLed);
    After(showCarDelay, &Overlay::ShowCar);
}

void Overlay::Hide() {
    caption->Hide();
    icon->Hide();
    back->After(backHideDelay, &Ridu2017GUIKeyBackground::Hide);
}

void Overlay::Reset() {
    caption->Reset();
    icon->SetAllTransparent();
    back->Reset();
}

void Overlay::ShowNewCar() {
    back->Show();
    caption->ShowNewCar();
}

// AwardCar has already unlocked the car; this later step only changes to it, using the count that
// includes it.
void Overlay::UnlockNextCar() { key->ChangeCar(key->GetUnlockedCarCount()); }

void Overlay::BlinkLed() {
    Ridu2017SoundManager::PlayCarLockBeep();
    // Three flashes of 0.15 s each: on at 0, 0.3 and 0.6 s, off at 0.15, 0.45 and 0.75 s. The
    // engine follows at 1 s.
    for (const float onAt : {0.0f, 0.3f, 0.6f}) {
        icon->After(onAt, &KeyIcon::ShowLed);
        icon->After(onAt + 0.15f, &KeyIcon::HideLed);
    }
    After(1, &Overlay::PlayEngineStart);
}

void Overlay::PlayEngineStart() { Ridu2017SoundManager::PlayStartCarEngine(0); }

void Overlay::ShowCar() {
    // Read before the scale is set to zero, since the tween has to grow the picture back to it.
    const Vec3 scale = carScreenshot->object->LocalScale();
    carScreenshot->texture = carManager->carScreenShot;
    // Brings back the alpha, which the fade at the end of an earlier show left at 0.
    carScreenshot->color = kWhite;
    carScreenshot->SetEnabled(true);
    carScreenshot->object->SetLocalScale(kZero);
    TweenScale(carScreenshot->object, scale, 1).Ease(Ease::OutBack);
    // The picture stays until 4 s and is gone at 5 s, when HideCar disables it.
    TweenAlpha(carScreenshot, 0, 1).Delay(4).Ease(Ease::OutQuart).Then(this, &Overlay::HideCar);
}

void Overlay::HideCar() { carScreenshot->SetEnabled(false); }

void Overlay::ClientComplete() { gameplay->ClientComplete(); }

}  // namespace kerb
