/*
 * Two paths lead through this screen. Once the city has loaded, CheckBonus shrinks the loader and
 * half a second later GetActiveDay passes straight on to the start menu. The calendar path begins
 * in AddBonus, which stores the day and date, and from there each step starts the next when its
 * tween or delay ends, up to the button; Hide then pays and folds the calendar up. Both paths end
 * in HideComplete, which brings up the start menu before it destroys this object.
 */
#include "screens/daily_bonus.h"

#include "career/state/data_store.h"
#include "career/state/sound_manager.h"
#include "platform/device/date.h"
#include "platform/device/log.h"
#include "platform/store/store.h"
#include "platform/ui/widget.h"
#include "screens/start_menu.h"
#include "services/stats.h"

namespace kerb {
namespace {

using DailyBonus = Ridu2017GUIDailyBonus;

// Takes only the width to zero and keeps the height. The setup is returned so that the caller can
// add a delay or a follow-up.
TweenSetup Narrow(Ref<Object> object, float seconds) {
    const Ref<Widget> widget = object->Get<Widget>();
    return TweenSize(widget, {0, widget->Size().y}, seconds);
}

}  // namespace

void DailyBonus::OnStart() {
    Reset();
    ShiftUp(bottomBanner, -kBannerDrop);
}

void DailyBonus::Reset() {
    SetActive({centerPanel, playButton, bottomLine}, false);
    // Zero seconds, to grey the days out without a visible fade. Both caption lists need at least
    // dayCount entries, or at() throws.
    for (int day = 0; day < dayCount; ++day) TintDay(day, whiteDisable, goldDisable, 0, 0);
    backImage->color.a = 1;
    WriteWallet(walletLabel);
    nameLabel->Get<Text>()->color.a = 0;
    ShiftUp(walletLabel, kWalletLift);
    ShiftUp(bottomBanner, -kBannerDrop);
}

void DailyBonus::TintDay(int day, Color white, Color gold, float seconds, float delay) {
    TweenColor(dayCaption.at(day)->Get<Text>(), white, seconds).Delay(delay);
    TweenColor(payCaption.at(day)->Get<Text>(), gold, seconds).Delay(delay);
}

void DailyBonus::CheckBonus() {
    if (loader) TweenScale(loader, kZero, 0.5f).Ease(Ease::OutQuint).Then(this, [this] { Destroy(loader); });
    After(0.5f, &DailyBonus::GetActiveDay);
}

void DailyBonus::GetActiveDay() {
    walletLabel->SetActive(false);
    GoToNextScreen();
}

void DailyBonus::GoToNextScreen() {
    Log("GoToNextScreen");
    Ridu2017Stats::SendNewEvent("Screen - DailyBonus - ShowNextScreen");
    HideComplete();
}

void DailyBonus::HideComplete() {
    guiStartScreen->object->SetActive(true);
    guiStartScreen->Show();
    Destroy(object);
}

void DailyBonus::ResetBonus() {
    Log("ResetBonus");
    // Minus one makes (-1 + 1) % dayCount, so the calendar opens on day 0.
    AddBonus(-1);
}

void DailyBonus::AddBonus(int day) {
    Log("AddBonus");
    Ridu2017Stats::SendNewEvent("Screen - DailyBonus - Show");
    Ridu2017Stats::SendNewEvent(fmt::format("Screen - DailyBonus - Day: {}", day));
    // Wraps after the last day: with a dayCount of 5, day 1 leads to 2 and day 4 leads back to 0.
    activeDay = (day + 1) % dayCount;

    const LocalTime date = LocalTime::Now().PlusDays(testDay);
    Store::SetInt("LastBonusDay", activeDay);
    Store::SetInt("LastRunDay", date.day);
    Store::SetInt("LastRunMonth", date.month);
    Store::SetInt("LastRunYear", date.year);
    Show();
}

void DailyBonus::Show() {
    // Takes back the lift that Reset gave the label.
    SlideUp(walletLabel, -kWalletLift, 1, 1);
    FadeTo(nameLabel, 1, 1).Delay(2).Then(this, &DailyBonus::ShowCenterPanel);
}

void DailyBonus::ShowCenterPanel() { Unfold(centerPanel, {0, 1}, 0.5f).Then(this, &DailyBonus::ShowDays); }

void DailyBonus::ShowDays() {
    // The days light up in a wave, 0.2 s apart. With five days the last starts at 0.8 s and ends
    // at 1.8 s, before ShowDay tints the active day at 2 s, so no two tweens work on one caption
    // at once.
    for (int day = 0; day < dayCount; ++day)
        TintDay(day, whiteOff, goldOff, 1, 0.2f * static_cast<float>(day));
    ShowDay();
}

void DailyBonus::ShowDay() {
    TintDay(activeDay, whiteOn, goldOn, 0.5f, 2);
    // The tint's delay of 2 s and its 0.5 s together, so the line unfolds once the day is lit.
    After(2.5f, &DailyBonus::ShowBottomLine);
}

void DailyBonus::ShowBottomLine() { Unfold(bottomLine, {0, 1}, 0.3f).Then(this, &DailyBonus::ShowButton); }

void DailyBonus::ShowButton() { Unfold(playButton, {0, 0}, 0.3f); }

void DailyBonus::Hide() {
    // The button can be pressed again while the calendar folds up; only the first call gets past
    // here and pays.
    if (std::exchange(isCollected, true)) return;
    for (int day = 0; day < dayCount; ++day) TintDay(day, whiteDisable, goldDisable, 0.5f, 0);
    FadeTo(nameLabel, 0, 1);
    TweenSize(playButton->Get<Widget>(), {0, 0}, 0.5f);
    Narrow(bottomLine, 0.5f);
    // Waits for the button and the line to go, and closes the screen after one second in all.
    Narrow(centerPanel, 0.5f).Delay(0.5f).Then(this, &DailyBonus::HideComplete);

    // Paid at once, not after the folding, and before the label is written so that it can take in
    // the new sum. The list needs an entry for activeDay, or at() throws.
    Ridu2017DataStore::AddMoney(crash.at(activeDay));
    WriteWallet(walletLabel);
    Ridu2017SoundManager::PlayButtonSound1();
}

}  // namespace kerb
