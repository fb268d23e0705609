/*
 * Lays out the showroom: the shop's own canvas, the row of ratings and purchase buttons, and the
 * two dialogs for a player who cannot pay. The Shop component is made first, since the buttons are
 * bound to its methods and its fields collect the widgets it has to change later. The dialogs are
 * built as a chain of their own and stored in the shop. Last come the links to the car manager,
 * the player's car and the coins that fall before the showroom's camera.
 */
#include "career/vehicle/car_manager.h"
#include "content/art/screen_art.h"
#include "content/scenes/career/screens/screen_parts.h"
#include "platform/render/particles.h"
#include "screens/shop/car_shop.h"
#include "screens/shop/offers.h"

namespace kerb {
namespace {

using Shop = Ridu2017GuiCarShop;

// Finds the text by the child's name and uses the result at once, so it suits only buttons that
// have a child called "Caption".
Ref<Text> CaptionOf(Ref<Object> button) { return button->Find("Caption")->Get<Text>(); }

/// The ratings and the choice share one row. Its origin is where the middle of a 16:9 screen would be.
void AddBottomRow(Ref<Shop> shop) {
    // The row hangs from the bottom edge and its origin is 254 above it, so the negative heights
    // below still land on the screen: -204 puts a centre 50 above the edge.
    const Ref<Object> row = AddGroup(shop->object, "Bottom row", At(Anchor::kBottom, {0, 254}));
    const RatingBars bars = AddRatingBars(row, Centered({-330, -204}, {196, 46}), {208, 0});
    shop->speedBar = bars.speed;
    shop->fuelBar = bars.fuel;
    shop->healtBar = bars.condition;
    for (const Ref<Object>& bar : {bars.speed, bars.fuel, bars.condition}) bar->Add<Ridu2017GuiCarBar>();

    // Select, Unlock and Locked fill the same rectangle, so no more than one of them should be
    // visible at a time.
    const Placement choice = Centered({318, -204}, {220, 58});
    shop->selectButton = AddAction(row, "Select", choice, {.caption = "SELECT", .icon = "check"}, shop,
                                   &Shop::SelectButtonPress);
    shop->unlockButton = AddAction(row, "Unlock", choice, {ButtonKind::Good, "UNLOCK", "smart_display"}, shop,
                                   &Shop::OnUnlockPress);
    // Made with AddButton and given no handler: it tells the player the state of the car and calls
    // nothing on the shop.
    shop->lockedButton = AddButton(row, "Locked", choice, {ButtonKind::Plain, "LOCKED", "lock"})->object;

    // Also shares its place with the ad button below. At 54 high around -136 its lower edge is at
    // -163, which leaves 12 units above the choice button, whose top is at -175.
    shop->buyButton = AddAction(row, "Buy", Centered({318, -136}, {220, 54}), {.caption = "BUY"}, shop,
                                &Shop::NormalPriceButtonPress);
    shop->buyButtonAd = AddAction(row, "Buy with ad", Centered({318, -136}, {220, 54}),
                                  {ButtonKind::Good, "BUY"}, shop, &Shop::HalfNormalPriceAdButtonPress);
    AddBadge(shop->buyButtonAd, "smart_display", At(Anchor::kTopRight, {10, 14}, {28, 28}), Theme::kPaper);
    // Sits above the ad button rather than in its place, so both offers can be shown together: its
    // lower edge is at -97 and the ad button's top at -109.
    shop->buyButtonMini = AddAction(row, "Buy at full price", Centered({318, -78}, {180, 38}),
                                    {ButtonKind::Plain, "BUY"}, shop, &Shop::NormalPriceAdButtonPress);
    // The captions are kept as texts of their own, so that the shop can reword a button without
    // searching its children again.
    shop->buyButtonCaption = CaptionOf(shop->buyButton);
    shop->buyButtonAdCaption = CaptionOf(shop->buyButtonAd);
    shop->buyButtonMiniCaption = CaptionOf(shop->buyButtonMini);
}

Ref<Ridu2017GuiCarShopOpps> AddMessage() {
    // One step above the shop's canvas, which uses kDialog, so that the message covers it.
    const auto screen =
        NewCanvas("Not enough money", CanvasOrder::kDialog + 1)->Add<Ridu2017GuiCarShopOpps>();
    screen->backImage = AddVeil(screen->object)->object;
    const Ref<Object> card = screen->panel = AddCard(screen->object, "Card", Centered({0, -16}, {380, 232}));
    AddBadge(card, "money_off", At(Anchor::kTop, {0, 36}, {72, 72}), Theme::kBad);
    AddLabel(card, "Not enough money", At(Anchor::kTop, {0, -50}, {340, 34}), Sized(Theme::kTitle, 26));
    AddLabel(card, "Take a few more fares, and this car will be waiting for you.",
             At(Anchor::kTop, {0, -90}, {300, 48}), Theme::kBody, Theme::kMuted);
    screen->okButton = AddAction(card, "OK", Across(Anchor::kBottom, 22, 54, 22), {.caption = "OK"}, screen,
                                 &Ridu2017GuiCarShopOpps::Close);
    return screen;
}

Ref<Ridu2017GuiCarShopSpecial> AddSpecialOffer() {
    using Special = Ridu2017GuiCarShopSpecial;
    const auto screen = NewCanvas("Special offer", CanvasOrder::kDialog + 1)->Add<Special>();
    // A veil of 0.45 lets more than half of the showroom through, which keeps the falling coins
    // visible behind the card.
    AddVeil(screen->object, Theme::kInk.WithAlpha(0.45f));
    const Ref<Object> card = AddCard(screen->object, "Card", Centered({0, -16}, {380, 232}));
    screen->coins = AddGroup(card, "Coins", At(Anchor::kTop));
    // The middle coin is added last to lie over its neighbours. With a radius of 40 it reaches
    // well past their inner edges, which are 15 from the centre. The test on x gives it the larger
    // size.
    for (const Vec2 at : {Vec2(-44, -2), Vec2(44, -2), Vec2(0, 6)}) {
        AddPicture(screen->coins, "Coin", Centered(at, Vec2(at.x == 0 ? 80 : 58)), CoinPicture());
    }
    AddLabel(card, "SPECIAL OFFER", At(Anchor::kTop, {0, -54}, {340, 16}), Sized(Theme::kCaption, 14),
             Theme::kYellow);
    // Empty until the price is known; the screen keeps the object to fill it in.
    screen->priceLabel = AddLabel(card, "", At(Anchor::kTop, {0, -78}, {340, 56}), Theme::kFigure)->object;
    AddAction(card, "Watch ad", Across(Anchor::kBottom, 22, 54, 22),
              {ButtonKind::Good, "WATCH AD", "play_arrow"}, screen, &Special::ShowAd);
    AddAction(card, "Close", At(Anchor::kTopRight, {-12, -12}, {40, 40}),
              {.kind = ButtonKind::Glass, .icon = "close"}, screen, &Special::Close);
    return screen;
}

/// They fall past the showroom's camera, behind the offer.
Ref<ParticleEmitter> AddFallingCoins(Ref<Object> camera) {
    // As a child of the camera the emitter follows every move of it, staying 2.5 above and 4 ahead
    // in the camera's own frame. A rate of 30 over a duration of 3 makes about 90 coins in a run.
    const Ref<ParticleEmitter> coins = camera->AddChild("Falling coins", {0, 2.5f, 4}, {90, 0, 0})
                                           ->Add<ParticleEmitter>(ParticleStyle{.rate = 30,
                                                                                .duration = 3,
                                                                                .box = {8, 1, 0},
                                                                                .lifetime = {2},
                                                                                .speed = {1, 2},
                                                                                .acceleration = {0, -3, 0},
                                                                                .size = {0.2f, 0.35f},
                                                                                .endColor = kWhite,
                                                                                .texture = CoinPicture()});
    // Without this the coins would start as soon as their object is enabled, and not when the
    // offer calls for them.
    coins->playsOnEnable = false;
    return coins;
}

// The chain component knows both dialogs, and the shop receives all three together. The returned
// values are matched by position, so they must keep the order of the fields in CarShopScreens.
CarShopScreens AddNoMoneyScreens() {
    const auto chain = NewObject("No money")->Add<Ridu2017GuiCarNoMoney>();
    chain->oppsScreen = AddMessage();
    chain->specialScreen = AddSpecialOffer();
    return {chain, chain->oppsScreen, chain->specialScreen};
}

}  // namespace

// Needs the scene's car manager, with its shop camera, and the player's car to be in place
// already.
Ref<Shop> AddShopScreen(CareerScene& scene) {
    const Ref<Object> canvas = NewCanvas("Shop screen", CanvasOrder::kDialog);
    // Added before any button, because each AddAction below binds to this component.
    const Ref<Shop> shop = canvas->Add<Shop>();
    AddPlaceSign(canvas, "storefront", "SHOWROOM");
    shop->walletLabel = AddWalletLabel(canvas);
    shop->captionLabel = AddLabel(canvas, "", At(Anchor::kTop, {0, -14}, {400, 40}), Theme::kTitle)->object;
    shop->loader = AddSpinner(canvas, At(Anchor::kTop, {0, -70}, {44, 44}));
    shop->closeButton = AddAction(canvas, "Close", At(Anchor::kTopRight, {-Theme::kMargin, -14}, {48, 48}),
                                  {.kind = ButtonKind::Glass, .icon = "close"}, shop, &Shop::CloseScreen);
    shop->prevButton =
        AddAction(canvas, "Previous", At(Anchor::kLeft, {Theme::kMargin, 10}, {72, 72}),
                  {.kind = ButtonKind::Glass, .icon = "chevron_left"}, shop, &Shop::ShowPrevCar);
    shop->nextButton =
        AddAction(canvas, "Next", At(Anchor::kRight, {-Theme::kMargin, 10}, {72, 72}),
                  {.kind = ButtonKind::Glass, .icon = "chevron_right"}, shop, &Shop::ShowNextCar);
    AddBottomRow(shop);
    shop->screens = AddNoMoneyScreens();

    // The shop and its no-money chain must work on the same car manager, so both are set in one
    // statement.
    shop->carManager = shop->screens.noMoneyScreen->carManager = scene.carManager;
    shop->car = scene.playerCar;
    // The coins live in the showroom's world and the offer on a canvas, so the offer needs this
    // link to reach them.
    shop->screens.specialScreen->fallingCoins = AddFallingCoins(scene.carManager->shopCamera);
    return shop;
}

}  // namespace kerb
