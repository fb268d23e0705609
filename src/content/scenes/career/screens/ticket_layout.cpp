/*
 * Builds the small notices that appear over the drive: the fine, the failed ride and the bonus in
 * the corner. The two tickets share one template for their card and the same helpers for icon and
 * lines, and are returned to the caller. The corner bonus returns nothing, as its components are
 * linked to one another here.
 */
#include "content/art/screen_art.h"
#include "content/scenes/career/screens/screen_parts.h"
#include "screens/corner_bonus.h"
#include "screens/tickets.h"
#include "services/ads.h"

namespace kerb {
namespace {

/// A card under the phone, with room for an icon on the left and two lines on the right.
template <class Ticket>
Ref<Ticket> AddTicket(const std::string& name, float top) {
    const Ref<Object> holder =
        AddGroup(NewCanvas(name, CanvasOrder::kOverlay), "Ticket", At(Anchor::kTop, {0, -top}, {400, 104}));
    // The holder gets a canvas of its own inside the overlay, and the ticket component sits beside
    // it on the same object.
    holder->Add<Canvas>();
    const Ref<Ticket> ticket = holder->Add<Ticket>();
    // A copy, so that the red border does not spread to the theme's other cards.
    PlateLook look = Theme::kCard;
    look.border = 2;
    look.borderColor = Theme::kBad;
    // Whatever type is used as Ticket must have a bonusBackImage field that accepts this plate.
    ticket->bonusBackImage = AddPlate(holder, "Back", Stretched(), look);
    return ticket;
}

Ref<Image> AddTicketIcon(Ref<Object> ticket, std::string icon) {
    return AddPicture(ticket, "Icon", At(Anchor::kLeft, {14, 0}, {78, 80}).Pivoted(),
                      BadgePicture(std::move(icon), Theme::kBad));
}

// The text column starts at 108, which is 16 past the icon's right edge at 92, and ends at 380 on
// a card 400 wide. Longer wording is shrunk to fit.
Ref<Text> AddSmallLine(Ref<Object> ticket, std::string text) {
    const TextLook look{.size = 14, .align = Align::Left, .overflow = Overflow::Shrink, .tracking = 0.1f};
    return AddLabel(ticket, std::move(text), At(Anchor::kLeft, {108, 21}, {272, 20}), look, Theme::kBad);
}

Ref<Text> AddLargeLine(Ref<Object> ticket) {
    return AddLabel(ticket, "", At(Anchor::kLeft, {108, -10}, {272, 40}),
                    Aligned(Sized(Theme::kFigure, 32), Align::Left));
}

}  // namespace

Ref<Ridu2017GUITicket> AddFineTicket() {
    const auto ticket = AddTicket<Ridu2017GUITicket>("Fine ticket", 170);
    ticket->bonusButtonImage = AddTicketIcon(ticket->object, "local_police");
    // Both lines start empty and are kept by the ticket, which has the offence and the price to
    // fill in.
    ticket->ticketText = AddSmallLine(ticket->object, "");
    ticket->priceText = AddLargeLine(ticket->object);
    return ticket;
}

Ref<Ridu2017GUIFailTicket> AddFailTicket() {
    const auto ticket = AddTicket<Ridu2017GUIFailTicket>("Fail ticket", 170);
    // The three icons lie on exactly the same spot, one for each reason a ride can fail, so the
    // ticket has to show one and hide the others.
    ticket->damagedIcon = AddTicketIcon(ticket->object, "car_crash")->object;
    ticket->gasIcon = AddTicketIcon(ticket->object, "local_gas_station")->object;
    ticket->timeIcon = AddTicketIcon(ticket->object, "timer_off")->object;
    ticket->captionText = AddSmallLine(ticket->object, "RIDE FAILED");
    ticket->ticketText = AddLargeLine(ticket->object);
    return ticket;
}

/// Laid out at five times the size at which it is seen.
void AddCornerBonus() {
    const Ref<Object> canvas = NewCanvas("Corner bonus", CanvasOrder::kOverlay);
    // At a fifth of its size the 900 by 400 plate is seen as 180 by 80. Centred 120 below the top,
    // it ends at 160, just above the banner that starts at 170.
    const Ref<Object> holder = AddGroup(canvas, "Bonus", At(Anchor::kTopRight, {-110, -120}));
    holder->SetLocalScale({0.2f, 0.2f, 1});
    const Ref<Ridu2017GUIBonus> bonus = holder->Add<Ridu2017GUIBonus>();
    // The icon's name also serves as the object's name.
    const auto addBadge = [&](const char* icon, Vec2 at, float size, Color color) {
        return AddPicture(holder, icon, Centered(at, Vec2(size)), BadgePicture(icon, color));
    };

    bonus->bonusBackImage = AddPlate(holder, "Back", Centered({}, {900, 400}), Theme::kGlass);
    // Fuel, health and cash occupy one place; the bonus keeps all three images to pick the one
    // that fits.
    bonus->bonusExtraImageFuel = addBadge("local_gas_station", {-240, 0}, 300, Theme::kSky);
    bonus->bonusExtraImageHealth = addBadge("build", {-240, 0}, 300, Theme::kBad);
    bonus->bonusExtraImageCash = addBadge("attach_money", {-240, 0}, 300, Theme::kYellow);
    bonus->bonusButtonImage = addBadge("play_arrow", {240, 0}, 300, Theme::kGood);
    // With a clear fill, the border of 20 is all that shows, which makes a ring. Being a child of
    // the play badge, it moves and hides with it.
    bonus->bonusPercentImage = AddPlate(bonus->bonusButtonImage->object, "Countdown", Stretched({-30, -30}),
                                        {.fill = kClear, .radius = kRound, .border = 20});
    bonus->bonusPercentImage->fillMode = FillMode::Clockwise;
    bonus->bonusExtraBackImage =
        AddPlate(holder, "Extra", Centered({-110, 120}, {110, 110}), {.radius = kRound});
    bonus->bonusExtraImage = addBadge("add", {-110, 120}, 110, Theme::kPaper);

    // Sits on the canvas, above both the bonus and the banner, and holds the links to each.
    bonus->cornerBonus = canvas->Add<Ridu2017AdsCornerBonus>();
    bonus->cornerBonus->bonus = bonus;
    bonus->cornerBonus->banner = AddGroup(canvas, "Banner", At(Anchor::kTopRight, {-18, -170}, {90, 90}))
                                     ->Add<Ridu2017AdsCornerBanner>();
}

}  // namespace kerb
