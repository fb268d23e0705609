/*
 * Plays the two notices that open over the game, one for a fine and one for a failed ride. Each
 * fills in its own texts and icon and then runs the shared Present, which switches the canvas on,
 * animates the parts and switches it off again.
 */
#include "screens/tickets.h"

#include <fmt/core.h>

#include "platform/ui/canvas.h"
#include "screens/conventions.h"

namespace kerb {

void TicketOverlay::SetShown(bool isShown) { object->Get<Canvas>()->SetEnabled(isShown); }

Sequence TicketOverlay::Present(Ref<Text> otherText) {
    SetShown(true);
    ticketText->color.a = otherText->color.a = 0;
    bonusBackImage->color.a = bonusButtonImage->color.a = 1;
    object->SetLocalScale({0, 1, 1});
    TweenScale(object, kOne, 0.4f).Ease(Ease::OutQuint).Delay(0.5f);
    bonusButtonImage->SetSize({0, 0});
    TweenSize(bonusButtonImage, {77.8f, 80.1f}, 0.5f).Ease(Ease::OutQuint).Delay(0.75f);
    TweenAlpha(ticketText, 1, 0.25f).Delay(0.75f);
    TweenAlpha(otherText, 1, 0.25f).Delay(0.75f);

    co_await Seconds(2.5f);
    for (const Ref<Text>& text : {ticketText, otherText}) TweenAlpha(text, 0, 0.25f);
    for (const Ref<Image>& image : {bonusBackImage, bonusButtonImage}) TweenAlpha(image, 0, 0.25f);
    // The fade takes only 0.25 seconds; the rest of the wait keeps the canvas on with nothing
    // visible.
    co_await Seconds(1.75f);
    SetShown(false);
}

// The text is taken by value because it is read a second later, when a caller's string could be
// gone. A price of 12.5 reads "-$12.5".
Sequence Ridu2017GUITicket::ShowTicket(float price, std::string text) {
    if (!std::exchange(isFree, false)) co_return;
    co_await Seconds(1);
    priceText->text = fmt::format("-${}", price);
    ticketText->text = text;
    co_await Present(priceText);
    // Set only after Present has ended, so with the first second's wait the ticket is taken for
    // 5.25 seconds.
    isFree = true;
}

void Ridu2017GUIFailTicket::OnStart() {
    SetShown(false);
    SetActive({damagedIcon, gasIcon, timeIcon}, false);
}

void Ridu2017GUIFailTicket::ShowTicket(Ridu2017FailType type) {
    // Indexed by the value of the fail type, so the order here has to match the enum.
    const std::pair<const char*, Ref<Object>> reasons[] = {
        {"CAR DEMAGED", damagedIcon}, {"OUT OF GAS", gasIcon}, {"OUT OF TIME", timeIcon}};
    const auto& [reason, icon] = reasons[static_cast<int>(type)];

    SetActive({damagedIcon, gasIcon, timeIcon}, false);
    icon->SetActive(true);
    // Present animates whatever this points at, so it must be the chosen icon before the call
    // below.
    bonusButtonImage = icon->Get<Image>();
    ticketText->text = reason;
    Present(captionText);
}

}  // namespace kerb
