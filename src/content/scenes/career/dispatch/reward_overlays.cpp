// What a delivery and a route earn: the key in five parts, and the route's summary.
#include "career/dispatch/bus_gameplay.h"
#include "career/dispatch/key.h"
#include "career/dispatch/taxi_gameplay.h"
#include "content/art/dispatch_art.h"
#include "content/promotion/banners.h"
#include "content/scenes/career/dispatch/dispatch_parts.h"
#include "content/scenes/career/screens/screen_parts.h"
#include "screens/dispatch/backdrop.h"
#include "screens/dispatch/key_overlay.h"
#include "screens/dispatch/route_summary.h"
#include "screens/widgets.h"

namespace kerb {
namespace {

using Summary = Ridu2017GUISummaryV2;

// The name is both the label on the screen and the name of the row's object. The pointers aren't
// owned, so they have to refer to literals.
struct ScoreRow {
    const char* name;
    const char* icon;
    Color color;
};

// Row i becomes summary->item[i], so the order here decides which item carries which caption. More
// entries than Summary::kRows won't compile, but fewer would leave rows with null names.
constexpr std::array<ScoreRow, Summary::kRows> kScoreRows{{
    {"Stops", "signpost", Theme::kYellow},
    {"Punctuality", "schedule", Theme::kSky},
    {"Speed bonus", "speed", Theme::kSky},
    {"Passengers", "groups", Theme::kYellow},
    {"Safe driving", "verified_user", Theme::kGood},
}};

// Both overlays add this before anything else, so that it lies behind the rest.
Ref<Ridu2017GUIKeyBackground> AddBackdrop(Ref<Object> parent) {
    const Ref<Image> image = AddPlate(parent, "Backdrop", Stretched(), {});
    const auto back = image->object->Add<Ridu2017GUIKeyBackground>();
    back->backImage = image;
    back->backColor = Theme::kInk;
    // The same ink with no opacity, so a fade changes only how much shows through and never passes
    // through another colour.
    back->transparentColor = Theme::kInk.WithAlpha(0);
    return back;
}

Ref<Ridu2017GUIKeyCaption> AddKeyCaption(Ref<Object> canvas) {
    const auto caption =
        AddGroup(canvas, "Caption", At(Anchor::kCenter, {0, 190}, {480, 96}))->Add<Ridu2017GUIKeyCaption>();
    // The band is taller than its caption on purpose. The caption's top is at 190 + 48 = 238, and
    // 240 down from there is -2, so the band also backs the key, which spans 10 to 130.
    caption->back = AddCard(caption->object, "Band", At(Anchor::kTop, {}, {480, 240}));
    caption->caption1Text = AddLabel(caption->object, "", Centered({0, 16}, {440, 40}), Theme::kTitle);
    caption->caption2Text = AddLabel(caption->object, "", Centered({0, -22}, {440, 30}));
    caption->caption1TextColorTransparent = Theme::kPaper.WithAlpha(0);
    caption->caption2TextColorTransparent = Theme::kYellow.WithAlpha(0);

    caption->backScaleX_Time = caption->backScaleX_Hide_Time = 0.4f;
    // Counted from the same moment, the words start at 0.25 s, before the band has opened at 0.4
    // s, and are full at 0.55 s. On the way out the band waits 0.25 s while the words fade.
    caption->captionAlpha_Time = caption->captionAlpha_Hide_Time = caption->newCar_captionAlpha_Time = 0.3f;
    caption->captionAlpha_Delay = caption->backScaleX_Hide_Delay = 0.25f;
    caption->changePartCaption_Delay = 1.5f;
    caption->newCar_captionAlpha_Delay = 0.3f;
    caption->newCar_captionAlpha_ShowDelay = 0.3f;
    return caption;
}

/// The parts are upright slices of one picture.
Ref<Ridu2017GUIKeyIcon> AddKeyPicture(Ref<Object> canvas) {
    constexpr Vec2 kSize{300, 120};
    // With five parts the share is 0.2 and a slice is 60 wide. Part 2 then starts at x 120 and
    // shows the picture from 0.4 to 0.6.
    constexpr float kShare = 1.0f / Ridu2017KeySettings::kKeyParts;
    const auto key = AddGroup(canvas, "Key", Centered({0, 70}, kSize))->Add<Ridu2017GUIKeyIcon>();
    // Cuts a picture into one image for each part and keeps them in order from left to right, so
    // that an index means the same part in both lists.
    const auto slices = [&](const TexturePtr& picture, Color color) {
        std::vector<Ref<Image>> images;
        for (int part = 0; part < Ridu2017KeySettings::kKeyParts; ++part) {
            const Placement place =
                At(Anchor::kLeft, {part * kShare * kSize.x, 0}, {kShare * kSize.x, kSize.y});
            images.push_back(AddPicture(key->object, "Part", place.Pivoted(), picture));
            // The place and the piece of the picture use the same share; if they differed, the
            // slices would no longer join into one key.
            images.back()->uv = {part * kShare, 0, kShare, 1};
            images.back()->color = color;
        }
        return images;
    };
    // The faint shape is laid first and the real slices go exactly over it, so a part that isn't
    // shown leaves its shadow.
    key->backElements = slices(CarKeyShapePicture(), kWhite.WithAlpha(0.16f));

    key->elements = slices(CarKeyPicture(), kWhite);
    // The lamp's position is a fraction of the picture, while Centered() counts from the middle,
    // hence the half taken off. A fraction of 0.8 across, for example, gives 0.3 * 300 = 90 to the
    // right.
    key->led = AddPlate(key->object, "Lamp", Centered((kCarKeyLamp - 0.5f) * kSize, {12, 12}),
                        {.fill = Theme::kBad, .radius = kRound, .shadow = 14, .shadowColor = Theme::kBad});
    key->HideLed();
    // A new part is in place after 1.1 + 0.7 = 1.8 s. The overlay's hideNewKeyDelay has to stay
    // longer than that, or the key would go while the part is moving.
    key->newElementShowDelay = 1.1f;
    key->newElementMoveTime = 0.7f;
    return key;
}

// The height `y` counts from the panel's middle. The pieces are kept both as components, for their
// colours and texts, and as objects that can be shown one by one.
Ref<Ridu2017GUISummaryV2Part> AddScoreRow(Ref<Object> panel, const ScoreRow& look, float y) {
    const Ref<Object> holder = AddGroup(panel, look.name, Centered({0, y}, {600, 40}));
    const auto row = holder->Add<Ridu2017GUISummaryV2Part>();
    row->backgroundImage = AddPlate(holder, "Plate", Stretched(), {.fill = Theme::kPanel, .radius = 12});
    row->iconImage = AddBadge(holder, look.icon, At(Anchor::kLeft, {8, 0}, {28, 28}), look.color);
    row->nameLabelText = AddLabel(holder, look.name, At(Anchor::kLeft, {48, 0}, {150, 30}),
                                  Aligned(Sized(Theme::kHeading, 17), Align::Left));
    // The bar and its number share a group, so they can appear together after the rest of the row.
    row->bar = AddGroup(holder, "Score");
    row->barImage = AddBar(row->bar, "Track", At(Anchor::kLeft, {200, 0}, {280, 12}), look.color);
    // AddBar() returns the moving fill; the track is the image on its parent. A change to how
    // AddBar() nests the two would break this.
    row->barBackground = row->barImage->object->Parent()->Get<Image>();
    row->barLabelText = AddLabel(row->bar, "0", At(Anchor::kRight, {-14, 0}, {100, 30}),
                                 Aligned(Sized(Theme::kHeading, 18), Align::Right));
    row->background = row->backgroundImage->object;
    row->icon = row->iconImage->object;
    row->nameLabel = row->nameLabelText->object;

    row->backgroundTime = row->elementsTime = 0.3f;
    row->elementsDelay = 0.1f;
    row->barTime = 0.6f;
    return row;
}

/// This and the title are placed by their lower edges, so that they hide above the screen.
Ref<Ridu2017GUISummaryV2TopBar> AddProgressBar(Ref<Object> panel) {
    const Ref<Object> card = AddCard(panel, "Next bus", At(Anchor::kBottom, {}, {600, 92}));
    const auto bar = card->Add<Ridu2017GUISummaryV2TopBar>();
    AddBadge(card, "directions_bus", At(Anchor::kLeft, {16, 0}, {60, 60}));
    AddLabel(card, "NEXT BUS", At(Anchor::kLeft, {92, 18}, {200, 20}),
             Aligned(Sized(Theme::kCaption, 14), Align::Left), Theme::kMuted);
    bar->barLabelText =
        AddLabel(card, "", At(Anchor::kRight, {-22, 18}, {220, 30}), Aligned(Theme::kHeading, Align::Right));
    // The track runs from 92 to 92 + 486 = 578 on a card of 600, so it ends 22 from the edge,
    // level with the label above it.
    bar->barImage = AddBar(card, "Track", At(Anchor::kLeft, {92, -16}, {486, 20}));
    return bar;
}

// Put together by hand so that the plate and the caption are separate objects for ButtonIcon. The
// summary has to exist already, as it is the listener.
Ref<Object> AddNextButton(Ref<Summary> summary) {
    const Ref<Object> next = AddGroup(summary->object, "Next",
                                      At(Anchor::kBottomRight, {-Theme::kMargin, 40}, {150, 60}).Pivoted());
    next->Add<Button>()->onClick.Add(summary, &Summary::OnNextPress);
    const auto face = next->Add<ButtonIcon>();
    face->background = AddPlate(next, "Plate", Stretched(), {.fill = Theme::kYellow, .radius = 16})->object;
    face->caption =
        AddLabel(next, "NEXT", Stretched(), {.size = 22, .font = Font::Black}, Theme::kInk)->object;
    return next;
}

}  // namespace

// Needs the bus job's key, which the taxi edition has as well. The pieces are added from back to
// front: the backdrop, the caption with its band, the car and the key.
void AddKeyOverlay(const CareerScene& scene, const DispatchParts& parts) {
    const Ref<Object> canvas = NewCanvas("Key overlay", CanvasOrder::kDialog);
    const auto overlay = parts.taxi->keyGui = canvas->Add<Ridu2017GUIKey>();
    overlay->key = parts.bus->key;
    overlay->carManager = scene.carManager;
    overlay->gameplay = parts.taxi;
    overlay->back = AddBackdrop(canvas);
    overlay->caption = AddKeyCaption(canvas);
    // There is no picture yet, because the photograph is taken during play. The image is hidden
    // straight away so that no blank square shows.
    overlay->carScreenshot = AddPicture(canvas, "New car", Centered({0, -130}, {430, 430}), nullptr);
    overlay->HideCar();
    overlay->icon = AddKeyPicture(canvas);

    overlay->iconShowDelay = 0.3f;
    overlay->hideNewKeyDelay = 3.8f;
    overlay->clientCompleteDelay = 1;
    overlay->allCarsUnlockedDelay = 4;
    // The cars are swapped behind the backdrop, and the new one is photographed before it is shown.
    overlay->newCarShowDelay = 2.7f;
    // Counted from one start, the swap at 3.8 s leaves 0.8 s for the photograph before the car is
    // shown at 4.6 s. It then stays until 8.6 s, which is 4 s on view.
    overlay->unlockNextCarDelay = 3.8f;
    overlay->blinkLedDelay = 3.9f;
    overlay->showCarDelay = 4.6f;
    overlay->hideNewCarDelay = 8.6f;
    overlay->backHideDelay = 0.4f;
}

// Needs parts.progress. The backdrop belongs to the canvas and the rest to a panel of its own, so
// the shade and the summary can come and go separately.
void AddRouteSummary(const DispatchParts& parts) {
    const Ref<Object> canvas = NewCanvas("Route summary", CanvasOrder::kDialog);
    const auto shade = canvas->Add<Ridu2017GUIProgress>();
    shade->back = AddBackdrop(canvas);
    parts.bus->guiProgress = shade;

    const Ref<Object> panel = AddGroup(canvas, "Summary");
    const auto summary = parts.bus->summaryScreen = panel->Add<Summary>();
    summary->progressManager = parts.progress;
    summary->backImage = AddVeil(panel, Theme::kInk);
    summary->nameLabel =
        AddLabel(panel, "ROUTE COMPLETE", At(Anchor::kBottom, {}, {600, 48}), Sized(Theme::kTitle, 36))
            ->object;
    summary->topBarPanel = AddProgressBar(panel);
    summary->topBar = summary->topBarPanel->object;
    // The rows stand at 50, 4, -42, -88 and -134. They are 40 high and 46 apart, which leaves gaps
    // of 6.
    for (size_t i = 0; i < kScoreRows.size(); ++i)
        summary->item[i] = AddScoreRow(panel, kScoreRows[i], 50 - 46.0f * i);
    // Held by its upper edge, the reverse of the title and the card, so that it can hide below the
    // screen.
    summary->bottomBanner = AddPromotionBanner(panel, At(Anchor::kTop, {}, kPromotionBannerSize),
                                               SelfAdvertisementBannerScreen::SummaryScreen)
                                ->object;
    summary->nextButtonObject = AddNextButton(summary);

    // The card arrives at 0.2 + 0.6 = 0.8 s, just when itemsDelay lets the first row in. The fifth
    // row follows at 0.8 + 4 * 0.15 = 1.4 s.
    summary->topBarDelay = 0.2f;
    summary->topBarTime = 0.6f;
    summary->itemsDelay = 0.8f;
    summary->itemStepDelay = 0.15f;
    summary->startProgressAnimationDelay = 0.3f;
    // Longer than the 0.6 s that AddScoreRow() gives a bar, so one bar has finished before the
    // next begins.
    summary->itemProgressStepDelay = 0.7f;
    summary->showNextButtonDelay = 0.3f;
    summary->itemsHideDelay = summary->hideNextButtonDelay = 0.1f;
}

}  // namespace kerb
