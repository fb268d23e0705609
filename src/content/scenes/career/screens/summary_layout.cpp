/*
 * Lays out the screen shown after a ride: a main card with the pay and a smaller one beside it
 * that offers more for watching an ad. Both cards take their rows from AddFigures and their title,
 * badge and button places from the same helpers, so they stay alike. The four texts come back in a
 * Figures value, and each card stores them in its own set of fields on the summary component. The
 * veil is added before the cards so that it lies behind them.
 */
#include "content/scenes/career/screens/screen_parts.h"
#include "screens/summary.h"
#include "screens/widgets.h"

namespace kerb {
namespace {

// The rows are laid out by hand against this height. The total's well ends 308 below the top edge
// and the button starts at 322, so 14 units are left between them; a shorter card would make them
// meet.
constexpr Vec2 kCardSize{360, 400};

struct Figures {
    Ref<Text> fare, tip, timeBonus, total;
};

// Takes the distance down from the card's top as a positive number. Rows are 40 high and start at
// 110, 150 and 190, so they touch without overlapping.
Ref<Text> AddFigureRow(Ref<Object> card, float top, std::string icon, std::string name) {
    // The name is still needed for the label below, so it may be moved from there but not here.
    const Ref<Object> row = AddGroup(card, name, Across(Anchor::kTop, -top, 40, 30));
    AddIcon(row, std::move(icon), At(Anchor::kLeft, {}, {24, 24}), Theme::kMuted);
    AddLabel(row, std::move(name), At(Anchor::kLeft, {36, 0}, {140, 30}),
             Aligned(Sized(Theme::kBody, 18), Align::Left));
    return AddLabel(row, "$0", At(Anchor::kRight, {}, {120, 30}), Aligned(Theme::kHeading, Align::Right));
}

Figures AddFigures(Ref<Object> card, Color totalColor) {
    AddChequers(card, Across(Anchor::kTop, -90, 10, 30), kWhite.WithAlpha(0.22f));
    // The initialisers run in order, so the rows are created from top to bottom. The total stays
    // empty until its well exists.
    Figures figures{AddFigureRow(card, 110, "local_taxi", "Fare"),
                    AddFigureRow(card, 150, "thumb_up", "Tip"),
                    AddFigureRow(card, 190, "timer", "Time bonus"),
                    {}};
    const Ref<Object> well =
        AddPlate(card, "Total", Across(Anchor::kTop, -240, 68, 22), Theme::kWell)->object;
    AddLabel(well, "TOTAL", At(Anchor::kLeft, {18, 0}, {80, 30}),
             Aligned(Sized(Theme::kCaption, 14), Align::Left), Theme::kMuted);
    figures.total = AddLabel(well, "$0", At(Anchor::kRight, {-16, 0}, {170, 50}),
                             Aligned(Sized(Theme::kFigure, 38), Align::Right), totalColor);
    return figures;
}

Placement TitlePlace() { return At(Anchor::kTop, {0, -46}, {320, 34}); }
// Raised by half its own height, the badge straddles the card's upper edge.
Placement BadgePlace() { return At(Anchor::kTop, {0, 36}, {72, 72}); }
Placement ButtonPlace() { return At(Anchor::kBottom, {0, 22}, {316, 56}); }

// The VIP title and star use the same places as the plain title and tick, which they are meant to
// replace.
void AddVipDecoration(Ridu2017GUISummary& screen, Ref<Object> card) {
    screen.vipBack =
        AddPlate(
            card, "VIP frame", Stretched(),
            {.fill = kClear, .radius = Theme::kCard.radius, .border = 2.5f, .borderColor = Theme::kYellow})
            ->object;
    // A child of the frame, so hiding the frame hides this title too.
    AddLabel(screen.vipBack, "VIP RIDE", TitlePlace(), Sized(Theme::kTitle, 26), Theme::kYellow);
    screen.vipIcon = AddBadge(card, "star", BadgePlace())->object;
    // The disc and the "×2" share this place but are separate objects, so the screen must show and
    // hide both.
    const Placement mark = At(Anchor::kTopRight, {16, 16}, {56, 56});
    screen.multiplerBack =
        AddPlate(card, "Double", mark, {.fill = Theme::kBad, .radius = kRound, .shadow = 6})->object;
    screen.doublingMark = AddLabel(card, "×2", mark, Sized(Theme::kTitle, 24))->object;
}

void AddRideCard(Ref<Ridu2017GUISummary> screen) {
    const Ref<Object> card = screen->centerPanel =
        AddCard(screen->object, "Ride", Centered({0, -22}, kCardSize));
    AddBadge(card, "check", BadgePlace(), Theme::kGood);
    screen->captionText = AddLabel(card, "RIDE COMPLETE", TitlePlace(), Sized(Theme::kTitle, 26));
    AddVipDecoration(*screen, card);

    const Figures figures = AddFigures(card, Theme::kGood);
    // These four texts get counters; the offer card's figures do not.
    for (const Ref<Text>& text : {figures.fare, figures.tip, figures.timeBonus, figures.total})
        text->object->Add<GUICounter>();
    screen->earnedText = figures.fare;
    screen->tipText = figures.tip;
    screen->extraText = figures.timeBonus;
    screen->totalText = figures.total;
    screen->normalButton =
        LaidOutForScale(AddAction(card, "Collect", ButtonPlace(), {.caption = "COLLECT", .icon = "payments"},
                                  screen, &Ridu2017GUISummary::NormalClick),
                        kPayButtonScale);
}

void AddOfferCard(Ref<Ridu2017GUISummary> screen) {
    const Ref<Object> card = screen->rightPanel =
        AddCard(screen->object, "Offer", Centered({330, -22}, kCardSize));
    // Scaled to 0.75 the card is 270 wide and, centred at 330, starts at 195. The ride card ends
    // at 180, so 15 units remain between them.
    card->SetLocalScale({0.75f, 0.75f, 1});
    AddBadge(card, "smart_display", BadgePlace(), Theme::kGood);
    AddLabel(card, "FIVE TIMES THE PAY", TitlePlace(), Sized(Theme::kTitle, 26));

    const Figures figures = AddFigures(card, Theme::kYellow);
    screen->mEarnedText = figures.fare;
    screen->mTipText = figures.tip;
    screen->mExtraText = figures.timeBonus;
    screen->mTotalText = figures.total;
    // Laid out for the same scale as the collect button, so the two pay buttons match.
    screen->extraButton = LaidOutForScale(
        AddAction(card, "Watch ad", ButtonPlace(), {ButtonKind::Good, "WATCH AD", "play_arrow"}, screen,
                  &Ridu2017GUISummary::ExtraClick),
        kPayButtonScale);
}

}  // namespace

Ref<Ridu2017GUISummary> AddSummaryScreen(CareerScene& scene) {
    const Ref<Ridu2017GUISummary> screen =
        NewCanvas("Summary screen", CanvasOrder::kDialog)->Add<Ridu2017GUISummary>();
    screen->gameCore = scene.core;
    screen->backImage = AddVeil(screen->object, Theme::kInk.WithAlpha(0.82f));
    screen->bottomBanner = AddBannerSlot(screen->object, "Summary");
    AddRideCard(screen);
    AddOfferCard(screen);
    return screen;
}

}  // namespace kerb
