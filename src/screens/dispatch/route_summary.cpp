/*
 * Plays the screen after a bus route. Showing it measures the layout, parks the moving parts,
 * fetches the five scores and then books the rest on timers: the top bar, the rows one by one,
 * their counting, and at last the Next button. While each row counts up, its points are also added
 * to the top bar, whose total is settled at once though its picture lags behind. Pressing Next
 * stores that total and hides the parts, and the event raised at the end tells whether the bar was
 * full.
 */
#include "screens/dispatch/route_summary.h"

#include "career/dispatch/key.h"
#include "career/state/sound_manager.h"
#include "platform/core.h"
#include "platform/render/screen.h"
#include "platform/ui/widget.h"
#include "screens/conventions.h"
#include "screens/dispatch/route_score.h"
#include "screens/widgets.h"
#include "services/promotion/self_advertisement.h"
#include "services/stats.h"

namespace kerb {
namespace {

using Row = Ridu2017GUISummaryV2Part;
using TopBar = Ridu2017GUISummaryV2TopBar;
using Summary = Ridu2017GUISummaryV2;

// A row with nothing to earn, such as passengers on a route without any, gets an empty bar instead
// of a division by zero.
float Share(float value, float most) { return most > 0 ? value / most : 0; }

}  // namespace

void Row::OnCreate() {
    SetActive({icon, background, nameLabel, bar}, false);
    // Must be read before Reset(), which sets this alpha to 0; Show() fades back to the value kept
    // here.
    backgroundImageAlpha = backgroundImage->color.a;
    Reset();
}

void Row::Show() {
    SetActive({icon, background, nameLabel, bar}, true);
    TweenAlpha(backgroundImage, backgroundImageAlpha, backgroundTime).Delay(backgroundDelay);
    FadeElements(1, elementsTime, elementsDelay);
}

void Row::Hide() {
    TweenAlpha(backgroundImage, 0, backgroundTime);
    FadeElements(0, backgroundTime, 0);
}

void Row::Reset() {
    backgroundImage->color.a = 0;
    FadeElements(0, 0, 0);
    barImage->fill = 0;
    WriteNumber(0);
}

void Row::FadeElements(float alpha, float seconds, float delay) {
    const Ref<Graphic> elements[] = {iconImage, nameLabelText, barBackground, barImage, barLabelText};
    for (const Ref<Graphic>& element : elements) TweenAlpha(element, alpha, seconds).Delay(delay);
}

void Row::SetProgressValue(float progress, float maxProgress) {
    progressValue = progress;
    progressMaxValue = maxProgress;
}

// Fills the bar from where it stands to the share set by SetProgressValue(), which therefore has
// to be called first. The number is worked out from the fill on each update, so the two cannot
// drift apart.
void Row::ShowProgress() {
    const auto fill = [this](float share) {
        barImage->fill = share;
        ProgressUpdate();
    };
    TweenValue(this, barImage->fill, Share(progressValue, progressMaxValue), barTime, fill)
        .Delay(barDelay)
        .Then(this, &Row::ProgressComplete);
}

void Row::ProgressUpdate() {
    WriteNumber(barImage->fill * progressMaxValue);
    Ridu2017SoundManager::PlayCoinSingle();
}

void Row::ProgressComplete() {
    WriteNumber(progressValue);  // The way through the bar's fill may fall a point short.
    Ridu2017SoundManager::PlaySummaryComponentComplete();
}

// Fractions are cut off, not rounded. With a multiplier of 100, 300 points read "3 x 100", and 250
// on the way there still read "2 x 100".
void Row::WriteNumber(float points) {
    barLabelText->text = multiplier == 0
                             ? fmt::format("{}", static_cast<int>(points))
                             : fmt::format("{} x {}", static_cast<int>(points / multiplier), multiplier);
}

void TopBar::Show(float value, float maxValue) {
    progressValue = std::min(value, maxValue);
    progressMaxValue = maxValue;
    ShowValue(progressValue);
}

// Raises the total at once and lets only the picture wait for the delay. Several calls can thus be
// made in a row, each aiming at the sum so far: from 100, adding 300 and then 200 aims at 400 and
// then 600. Whatever goes over the maximum is lost, so 900 of 1000 plus 300 gives 1000.
void TopBar::AddValue(float value, float duration, float delay) {
    progressValue = std::min(progressMaxValue, progressValue + value);
    const auto shown = [this] { return shownValue; };
    TweenProperty(this, shown, std::bind_front(&TopBar::ShowValue, this), progressValue, duration)
        .Delay(delay);
}

void TopBar::ShowValue(float value) {
    shownValue = value;
    barImage->fill = Share(value, progressMaxValue);
    UpdateLabel();
}

void TopBar::UpdateLabel() {
    barLabelText->text =
        fmt::format("{}/{}", static_cast<int>(shownValue), static_cast<int>(progressMaxValue));
}

void Summary::OnStart() {
    backImage->color.a = 0;
    // Has to be found before ResetNextButton(), which uses it.
    nextButton = nextButtonObject->Get<ButtonIcon>();
    ResetNextButton();
    // Rows 0 and 3 are the stops and the passengers, which ScoreRoute() pays at 100 points apiece,
    // so their labels read as a count times 100.
    item[0]->SetMultiplier(100);
    item[3]->SetMultiplier(100);
    object->SetActive(false);
}

void Summary::Show() {
    object->SetActive(true);
    // The top bar rests at the middle of the width, so twice its x is the width that was last
    // measured.
    const bool isResized = Screen::Size() != Vec2{2 * topBarPosition.x, screenHeight};
    // Comes before Reset(), which places the parts by these measurements.
    if (std::exchange(fTime, false) || isResized) GetSize();
    Reset();
    GetStats();
    nextIsAvaliable = true;
    TweenAlpha(backImage, 1, 1);
    Ridu2017Stats::SendNewEvent("Screen - Summary - Show");
    bottomBanner->Get<SelfAdvertisementBanner>()->Init();

    // Counting starts once every row has had its turn to appear. With an items delay of 1, a step
    // of 0.2 and a start delay of 0.5, that is 1 + 5 * 0.2 + 0.5 = 2.5 seconds after Show().
    const float countingAt = itemsDelay + kRows * itemStepDelay + startProgressAnimationDelay;
    After(0.1f, &Summary::ShowTopBar);
    After(itemsDelay, &Summary::ShowAllItem);
    After(countingAt, &Summary::ShowItemsProgress);
    After(countingAt + kRows * itemProgressStepDelay + showNextButtonDelay, &Summary::ShowNextButton);
    Slide(bottomBanner, normalBannerPosition, topBarDelay);
}

void Summary::GetSize() {
    screenHeight = Screen::Size().y;
    // Heights are given for a screen 540 units high and scaled to the real one: 470 becomes 940 on
    // a screen of 1080 pixels.
    const auto middleAt = [this](float units) {
        return Vec3{Screen::Size().x / 2, screenHeight * units / 540, 0};
    };
    topLabePosition = middleAt(470);
    topBarPosition = middleAt(355);
    normalBannerPosition = middleAt(100);
    hideBannerPosition = middleAt(0);
}

// The order of the scores is the order of the rows in `item`, so a change in ScoreRoute() has to
// be matched in the layout and in the multipliers set by OnStart().
void Summary::GetStats() {
    const auto scores = ScoreRoute({.stops = progressManager->GetBusStopCount(),
                                    .passengers = progressManager->GetBusClientCount(),
                                    .crashes = progressManager->GetBusCollisionCount(),
                                    .secondsLeft = progressManager->GetBusRealTime(),
                                    .secondsGiven = progressManager->GetBusTotalTime()});
    std::ranges::transform(scores, itemValue.begin(), &RouteScore::points);
    std::ranges::transform(scores, itemMaxValue.begin(), &RouteScore::most);
}

void Summary::Reset() {
    isNewCar = false;
    backImage->color.a = 0;
    ResetTopBar();
    ResetAllItem();
    ResetNextButton();
    bottomBanner->SetPosition(hideBannerPosition);
}

// Only y changes, so both parts later slide straight down to their places.
void Summary::ResetTopBar() {
    nameLabel->SetPosition(WithY(topLabePosition, screenHeight));
    topBar->SetPosition(WithY(topBarPosition, screenHeight));
}

void Summary::ResetAllItem() {
    for (const Ref<Row>& row : item) row->Reset();
}

void Summary::ResetNextButton() {
    nextButtonObject->SetActive(false);
    nextButton->Reset();
}

void Summary::Slide(Ref<Object> part, Vec3 to, float delay) const {
    TweenPosition(std::move(part), to, topBarTime).Delay(delay).Ease(topBarEase);
}

void Summary::ShowTopBar() {
    topBarPanel->Show(progressManager->GetUserPoints(), progressManager->GetStepPoints());
    ResetTopBar();
    Slide(nameLabel, topLabePosition, topBarDelay);
    Slide(topBar, topBarPosition, topBarDelay);
}

void Summary::ShowAllItem() {
    for (size_t i = 0; i < kRows; ++i) item[i]->After(static_cast<float>(i) * itemStepDelay, &Row::Show);
}

// Each row gets its value before its counting is booked. When the loop ends, the top bar's total
// already holds all five scores, though none may have been drawn yet.
void Summary::ShowItemsProgress() {
    for (size_t i = 0; i < kRows; ++i) {
        const float delay = static_cast<float>(i) * itemProgressStepDelay;
        item[i]->SetProgressValue(itemValue[i], itemMaxValue[i]);
        item[i]->After(delay, &Row::ShowProgress);
        topBarPanel->AddValue(itemValue[i], 1, delay);
    }
}

void Summary::ShowNextButton() {
    nextButtonObject->SetActive(true);
    nextButton->Reset();
    nextButton->Show();
}

// The flag lets one press through per Show(), so a double tap cannot store the points or start the
// hiding twice. Whether the bar is full has to be settled before Hide(), which chooses its ending
// by it.
void Summary::OnNextPress() {
    if (!std::exchange(nextIsAvaliable, false)) return;
    Log("OnNextPress");
    isNewCar = topBarPanel->GetValue() >= progressManager->GetStepPoints();
    progressManager->SetProgressPoints(topBarPanel->GetValue());
    Hide();
}

void Summary::Hide() {
    After(itemsHideDelay, &Summary::HideTopBar);
    After(itemsHideDelay, &Summary::HideAllItem);
    nextButton->After(hideNextButtonDelay, &ButtonIcon::Hide);
    Slide(bottomBanner, hideBannerPosition, 2 * topBarDelay);
    // With a new bus to come, the backdrop stays opaque until the screen is switched off.
    // Otherwise it fades for a second first, and the fade's end completes the hiding.
    if (isNewCar) {
        After(hideNextButtonDelay + 1, &Summary::HideComplete);
    } else {
        TweenAlpha(backImage, 0, 1).Delay(hideNextButtonDelay + 1).Then(this, &Summary::HideComplete);
    }
}

void Summary::HideTopBar() {
    Slide(nameLabel, WithY(topLabePosition, screenHeight), 2 * topBarDelay);
    Slide(topBar, WithY(topBarPosition, screenHeight), 2 * topBarDelay);
}

void Summary::HideAllItem() {
    for (const Ref<Row>& row : item) row->Hide();
}

// The flag is cleared only while the event is being chosen, after the points have been dealt with;
// clearing it sooner would keep the spent points and raise the wrong event.
void Summary::HideComplete() {
    object->SetActive(false);
    // Spent only in the frame in which the bus is unlocked, so that quitting before it loses nothing.
    if (isNewCar) progressManager->SetProgressPoints(0);
    (std::exchange(isNewCar, false) ? ScreenHideCompleteAndShowNewCar : ScreenHideComplete).Raise();
}

}  // namespace kerb
