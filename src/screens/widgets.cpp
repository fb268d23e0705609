/*
 * Holds the small animated parts that the screens share. The timed ones work in three steps:
 * SetData stores the end points, Schedule starts the wait, and OnFrame then passes the elapsed
 * time to the subclass's Apply until the run is over. The others show digits, cycle pictures or
 * fade their images.
 */
#include "screens/widgets.h"

#include "platform/time/clock.h"
#include "platform/ui/widget.h"
#include "screens/conventions.h"
#include "shared/money.h"

namespace kerb {
namespace {

std::string Formatted(std::string format, float number) {
    // Looked for first because it ends in a "0" itself, which the plain search would take alone
    // and leave "#,###" standing. With "$#,###0", 1500 becomes "$1,500".
    constexpr std::string_view kGrouped = "#,###0";
    if (const size_t at = format.find(kGrouped); at != format.npos) {
        return format.replace(at, kGrouped.size(), GroupedText(number));
    }
    // A format without a "0" gets the number at its end, since the position falls back to the
    // format's length.
    const size_t at = std::min(format.find('0'), format.size());
    return format.replace(at, 1, WholeText(number));
}

}  // namespace

Sequence GUITimedRun::StartAnimation() {
    co_await Seconds(delay);
    totalTime = 0;
    isActive = true;
}

void GUITimedRun::Stop() {
    StopSequences();
    isActive = false;
}

// The time has to be above zero, because the subclasses divide by it.
void GUITimedRun::Schedule(float timeValue, float delayValue, bool autoStart) {
    time = timeValue;
    delay = delayValue;
    if (autoStart) StartAnimation();
}

void GUITimedRun::OnFrame() {
    if (!isActive) return;
    totalTime += Time::Delta();
    if (totalTime > time) {
        // Cut back so that the last Apply lands exactly on the target: in a run of 2 seconds, 1.99
        // plus a frame of 0.02 counts as 2.
        totalTime = time;
        isActive = false;
    }
    Apply(totalTime);
}

void GUIMove::SetData(Vec2 startValue, Vec2 targetValue, float timeValue, float delayValue, bool autoStart) {
    const Ref<Widget> widget = object->Get<Widget>();
    // The object is put at each point in turn so that the widget can give the matching anchored
    // position. The start comes second, which leaves the object there.
    object->SetPosition(Vec3(targetValue, 0));
    target = widget->AnchoredPosition();
    object->SetPosition(Vec3(startValue, 0));
    start = widget->AnchoredPosition();
    Schedule(timeValue, delayValue, autoStart);
}

float GUIMove::EaseOutBack(float t, float b, float c, float d) { return b + c * Eased(Ease::OutBack, t / d); }

void GUIMove::Apply(float elapsed) {
    object->Get<Widget>()->SetAnchoredPosition(start + (target - start) * EaseOutBack(elapsed, 0, 1, time));
}

void GUICounter::SetData(float startValue, float targetValue, float timeValue, float delayValue,
                         bool autoStart) {
    start = startValue;
    target = targetValue;
    text = object->Get<Text>();
    Schedule(timeValue, delayValue, autoStart);
}

void GUICounter::Apply(float elapsed) { text->text = Formatted(format, Lerp(start, target, elapsed / time)); }

void GUIRotation::OnFrame() { object->Rotate(speed * Time::Delta()); }

void ButtonIcon::Init() {
    // The background image doubles as the mark that this has run. A second pass after Reset would
    // read an alpha of 0 and take it for the designed one.
    if (backgroundImage) return;
    if (icon) {
        iconImage = icon->Get<Image>();
        icon->SetActive(false);
    }
    backgroundImage = background->Get<Image>();
    captionText = caption->Get<Text>();
    SetActive({background, caption}, false);
    backgroundImageAlpha = backgroundImage->color.a;
}

void ButtonIcon::Reset() {
    backgroundImage->color.a = 0;
    captionText->color.a = 0;
    if (iconImage) iconImage->color.a = 0;
}

void ButtonIcon::Show() {
    Init();
    Reset();
    SetActive({background, caption}, true);
    TweenAlpha(backgroundImage, backgroundImageAlpha, backgroundTime).Delay(backgroundDelay);
    TweenAlpha(captionText, 1, elementsTime).Delay(elementsDelay);
    if (!icon) return;
    icon->SetActive(true);
    TweenAlpha(iconImage, 1, elementsTime).Delay(elementsDelay);
}

void ButtonIcon::Hide() {
    TweenAlpha(backgroundImage, 0, backgroundTime);
    TweenAlpha(captionText, 0, backgroundTime);
    if (iconImage) TweenAlpha(iconImage, 0, backgroundTime);
}

void Ridu2017HUDDigit::ShowDigit(int id) {
    // An id outside the list switches every glyph off.
    for (int i = 0; i < std::ssize(digits); ++i) digits[i]->SetActive(i == id);
}

// Takes digits from the right, so 472 gives 2, 7 and 4 to units, tens and hundreds. Smaller
// numbers keep their zeros: 7 shows as 007.
void Ridu2017HUDDigitDisplay::SetValue(int val) {
    for (const Ref<Ridu2017HUDDigit>& digit : digits) {
        digit->ShowDigit(val % 10);
        val /= 10;
    }
}

void Ridu2017ImageAnimator::OnStart() {
    count = static_cast<int>(images.size());
    // NextImage divides by the count, so an empty list must never reach it.
    if (count == 0) return;
    NextImage();
    Every(speed, speed, [this] { NextImage(); });
}

// Steps before showing, so three images starting from index 0 appear as 1, 2, 0. A single image is
// switched off and straight on again.
void Ridu2017ImageAnimator::NextImage() {
    images[idp]->SetActive(false);
    idp = (idp + 1) % count;
    images[idp]->SetActive(true);
}

// Hands the progress to the fill as it comes, without dividing by kFullRating.
void Ridu2017HudCarStatBar::SetProgress(float progress, float time, float delay) {
    TweenFill(progressImage, progress, time).Delay(delay);
}

void Ridu2017HudCarStatBar::Fade(float alpha, float duration, float delay) {
    for (const Ref<Image>& image : {iconImage, progressImage, backImage})
        TweenAlpha(image, alpha, duration).Delay(delay);
}

}  // namespace kerb
