/*
 * Builds the three screens where the player pays: fuel, full repair and roadside assistance.
 * AddPayScreen lays out what they share, a bill card, an icon and the offer of an ad instead, and
 * hands each part to the screen component, which receives the clicks. Each public builder then
 * adds its own: the fuel screen gets a pump sheet with meters and a hold button, the service
 * screen an opaque back and a way out. The fuel builder reads the scene's cameras and car manager
 * at once, so they must be set up first.
 */
#include "career/state/remote_settings.h"
#include "career/vehicle/camera_manager.h"
#include "career/vehicle/car_manager.h"
#include "content/scenes/career/screens/screen_parts.h"
#include "platform/render/camera.h"
#include "screens/hud.h"
#include "screens/pay/assistance_screen.h"
#include "screens/pay/fuel_screen.h"
#include "screens/pay/service_screen.h"
#include "screens/widgets.h"

namespace kerb {
namespace {

constexpr float kCardHeight = 236;
// Extra height of the holder below the card. With it a waiting holder keeps the card's shadow out
// of sight too, not just the card.
constexpr float kShadowRoom = 16;

struct BillStyle {
    const char* name;
    const char* place;  ///< the small line above the caption
    const char* caption;
    const char* icon;
    Color color;
    // Handed to AddBannerSlot, which makes the banner pressable only when it gets a name. Of the
    // bills here, only assistance sets one.
    const char* bannerEvents = "";
};

/// A card on a holder that a GUIMove carries. The holder hangs by its bottom edge, so that it is wholly out
/// of sight when it waits just above the screen.
Ref<Object> AddDroppingCard(Ref<Object> canvas, std::string name, Vec2 anchor, float x, float width) {
    const Placement place{anchor, anchor, Anchor::kBottom, {x, -160}, {width, kCardHeight + kShadowRoom}};
    const Ref<Object> holder = AddGroup(canvas, std::move(name), place);
    holder->Add<GUIMove>();
    // The answer is the card, for adding content. What moves is the holder, which callers reach
    // through `Parent()` and store as the screen's panel.
    return AddCard(holder, "Card", At(Anchor::kTop, {}, {width, kCardHeight}));
}

// Sits 90 above the card's bottom edge, 14 clear of the button, which ends at 76.
Ref<Object> AddRule(Ref<Object> card) {
    return AddChequers(card, Across(Anchor::kBottom, 90, 10, 24).Pivoted(), kWhite.WithAlpha(0.22f))->object;
}

Placement ButtonPlace() { return Across(Anchor::kBottom, 20, 56, 22); }

// Works for any screen class with these members and an ExtraClick method; a missing one shows up
// only when the template is used.
template <class Screen>
void AddOffer(Ref<Screen> screen) {
    const Ref<Object> card = AddDroppingCard(screen->object, "Offer", Anchor::kTop, 300, 220);
    screen->rightPanel = card->Parent();
    AddLabel(card, "OR FOR AN AD", At(Anchor::kTop, {0, -26}, {200, 16}), Theme::kCaption, Theme::kMuted);
    AddLabel(card, "FREE", At(Anchor::kTop, {0, -64}, {200, 56}), Theme::kFigure, Theme::kGood);
    screen->playAdButtonLine = AddRule(card);
    screen->playAdButton =
        LaidOutForScale(AddAction(card, "Watch ad", ButtonPlace(), {ButtonKind::Good, "WATCH", "play_arrow"},
                                  screen, &Screen::ExtraClick),
                        kPayButtonScale);
}

/// The caption is the card's child "Caption".
template <class Screen>
Ref<Screen> AddPayScreen(const BillStyle& style, void (Screen::*pay)()) {
    // `Screen` is deduced from the method pointer, so it is the class that declares the method.
    // Passing a method inherited from a base would create the base class instead.
    const Ref<Object> canvas = NewCanvas(style.name, CanvasOrder::kDialog);
    const Ref<Screen> screen = canvas->Add<Screen>();
    screen->backImage = AddPlate(canvas, "Veil", Stretched(), {.fill = Theme::kInk.WithAlpha(0.7f)});
    screen->bottomBanner = AddBannerSlot(canvas, style.bannerEvents);
    screen->walletLabel = AddWalletLabel(canvas);

    const Ref<Object> card = AddDroppingCard(canvas, "Bill", Anchor::kCenter, 0, 340);
    screen->centerPanel = card->Parent();
    AddLabel(card, style.place, At(Anchor::kTop, {0, -24}, {300, 16}), Theme::kCaption, style.color);
    // The rename is what lets AddAssistanceScreen find this label again by its path.
    AddLabel(card, style.caption, At(Anchor::kTop, {0, -44}, {300, 28}))->object->name = "Caption";
    screen->priceText = AddLabel(card, "", At(Anchor::kTop, {0, -76}, {300, 52}), Theme::kFigure);
    screen->payButtonLine = AddRule(card);
    screen->payButton = LaidOutForScale(
        AddAction(card, "Pay", ButtonPlace(), {.caption = "PAY", .icon = "credit_card"}, screen, pay),
        kPayButtonScale);

    // The badge is a child of the canvas, not of the card, so it does not travel with the dropping
    // holder. When the card rests 160 below the centre, its top edge is at 92, just over the
    // badge's lower edge at 88.
    screen->iconBack = AddBadge(canvas, style.icon, Centered({0, 132}, {88, 88}), style.color)->object;
    screen->icon = screen->iconBack->Find("Icon");
    screen->leftPanel = LaidOutForScale(screen->iconBack, PayScreen::kIconScale);
    AddOffer(screen);
    return screen;
}

/// Three seven-segment digits in a window, under a caption.
Ref<Ridu2017HUDDigitDisplay> AddMeter(Ref<Object> panel, std::string caption, float x, Color color) {
    // The caption is copied here as the window's name, and moved from only in the label that
    // follows, so the order matters.
    const Ref<Object> window =
        AddPlate(panel, caption, At(Anchor::kLeft, {x, 0}, {118, 80}), Theme::kWell)->object;
    AddLabel(window, std::move(caption), At(Anchor::kTop, {0, -8}, {110, 16}), Sized(Theme::kCaption, 11),
             Theme::kMuted);

    const Ref<Ridu2017HUDDigitDisplay> display = window->Add<Ridu2017HUDDigitDisplay>();
    // Columns are made from right to left, so `digits[0]` is the rightmost place and `digits[2]`
    // the leftmost.
    for (const float column : {28.0f, 0.0f, -28.0f}) {
        const Ref<Object> cell = AddGroup(window, "Digit", Centered({column, -10}, {28, 40}));
        const Ref<Ridu2017HUDDigit> digit = cell->Add<Ridu2017HUDDigit>();
        // All ten glyphs lie on top of each other in one cell, and the index equals the figure:
        // `digits[7]` is the label "7". Only one at a time can be readable.
        for (int glyph = 0; glyph < 10; ++glyph) {
            digit->digits.push_back(
                AddLabel(cell, std::to_string(glyph), Stretched(), Theme::kMeter, color)->object);
        }
        display->digits.push_back(digit);
    }
    return display;
}

/// Shows a player who hesitates that the button wants holding.
void AddTutorialHand(Ref<Button> button) {
    const Ref<Object> holder = AddGroup(button->object, "Hand", At(Anchor::kBottomRight, {-14, 2}));
    const Ref<Ridu2017HUDTutorialHand> hand = holder->Add<Ridu2017HUDTutorialHand>();
    hand->image1 = AddIcon(holder, "pan_tool_alt", Centered({5, -5}, {48, 48}))->object;
    hand->image2 = AddIcon(holder, "touch_app", Centered({}, {48, 48}))->object;
    // Once the player presses the button the hint has done its work, so the press cancels it.
    button->onPress.Add(hand, &Ridu2017HUDTutorialHand::Cancel);
}

/// A marker that floats over the nozzle in the car's tank.
void AddNozzlePin(const CareerScene& scene, Ref<Object> panel) {
    const Ref<Ridu2017GuiPin> pin = AddGroup(panel, "Nozzle pin", Centered())->Add<Ridu2017GuiPin>();
    // Either camera may be switched off while the scene is built, so inactive ones are included in
    // the search.
    pin->outCamera = scene.cameras->cameraOutside->GetInChildren<Camera>(Inactive::Include);
    pin->inCamera = scene.cameras->cameraInside->GetInChildren<Camera>(Inactive::Include);
    pin->objectTransform = scene.carManager->playerCarFuelPistol;
    // The symbols are set above the pin's centre, the arrow from 7 upwards, so the point being
    // marked stays uncovered.
    AddIcon(pin->object, "arrow_drop_down", Centered({0, 25}, {36, 36}), Theme::kSky);
    AddBadge(pin->object, "water_drop", Centered({0, 44}, {36, 36}), Theme::kSky);
}

/// A sheet that rises from the bottom edge, over the dials.
void AddPump(const CareerScene& scene, Ref<Ridu2017GUIFuel> screen) {
    const Ref<Object> panel = screen->panel =
        AddGroup(screen->object, "Pump panel", At(Anchor::kBottom, {0, 8}, {768, 112}));
    panel->SetActive(false);
    AddNozzlePin(scene, panel);
    // The sheet is 160 high in a panel of 112 that hangs 8 above the screen's edge, so its lowest
    // 40 run off the screen and its bottom corners are not seen.
    AddCard(panel, "Sheet", Across(Anchor::kTop, 0, 160));
    screen->fuelPriceDisplay = AddMeter(panel, "$ A LITRE", 16, Theme::kMuted);
    screen->fuelDisplay = AddMeter(panel, "LITRES", 144, Theme::kSky);
    screen->moneyDisplay = AddMeter(panel, "$ TO PAY", 272, Theme::kYellow);

    // A display zeroes itself when it starts, and the price is only for show.
    const Ref<Ridu2017HUDDigitDisplay> price = screen->fuelPriceDisplay;
    // The setting is read once, while the screen is built, so a later change does not reach this
    // meter. The cast drops any fraction.
    price->SetValue(static_cast<int>(Ridu2017RemoteSettings::FuelPrice));
    price->SetEnabled(false);

    const Ref<Button> pump = AddButton(panel, "Pump", At(Anchor::kLeft, {406, 0}, {216, 80}), {.icon = {}});
    AddIcon(pump->object, "local_gas_station", At(Anchor::kLeft, {18, 0}, {46, 46}), Theme::kInk);
    AddLabel(pump->object, "HOLD\nTO FILL", At(Anchor::kLeft, {76, 0}, {120, 60}),
             Aligned(Sized(Theme::kTitle, 22), Align::Left), Theme::kInk);
    // Filling lasts as long as the button is held, so it is bound to press and release rather than
    // to a click.
    pump->onPress.Add(screen, &Ridu2017GUIFuel::StartFuel);
    pump->onRelease.Add(screen, &Ridu2017GUIFuel::StopFuel);
    AddTutorialHand(pump);

    // Exit and Pay take the same place, so only one of them should be active at a time. This Pay
    // calls PayClick, while the one on the bill card calls ClickPay.
    const Placement leave = At(Anchor::kRight, {-16, 0}, {118, 80});
    screen->panelExitButton =
        AddAction(panel, "Exit", leave, {ButtonKind::Plain, "EXIT"}, screen, &Ridu2017GUIFuel::ExitClick);
    screen->panelPayButton =
        AddAction(panel, "Pay", leave, {ButtonKind::Good, "PAY"}, screen, &Ridu2017GUIFuel::PayClick);
}

}  // namespace

Ref<Ridu2017GUIFuel> AddFuelScreen(const CareerScene& scene) {
    const auto screen =
        AddPayScreen({"Fuel screen", "FUEL STATION", "Your fuel bill", "local_gas_station", Theme::kSky},
                     &Ridu2017GUIFuel::ClickPay);
    AddPump(scene, screen);
    return screen;
}

Ref<Ridu2017GUIService> AddServiceScreen() {
    const auto screen = AddPayScreen({"Service screen", "GARAGE", "Full repair", "build", Theme::kGood},
                                     &Ridu2017GUIService::PayClick);
    // Replaces the shared veil, which lets 30 per cent through, with a solid colour, so nothing
    // behind the service screen is seen.
    screen->backImage->plate.fill = Theme::kInk;
    screen->closeButton = AddAction(screen->object, "Close", Centered({0, -182}, {180, 44}),
                                    {ButtonKind::Plain, "NOT NOW"}, screen, &Ridu2017GUIService::ExitClick);
    return screen;
}

Ref<Ridu2017GUIAssistance> AddAssistanceScreen() {
    const auto screen = AddPayScreen({"Assistance screen", "ROADSIDE ASSISTANCE", "Repair your car",
                                      "car_repair", Theme::kBad, "Assistance"},
                                     &Ridu2017GUIAssistance::ClickPay);
    // The path starts at the moving holder, so it names the card first. Renaming either object in
    // the shared builders would break this lookup.
    screen->captionText = screen->centerPanel->Find("Card/Caption")->Get<Text>();
    return screen;
}

}  // namespace kerb
