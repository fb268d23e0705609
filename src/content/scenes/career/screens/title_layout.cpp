// The loading screen, the start menu and the steering choice all stand before the same harbour at sunset.
#include <fmt/core.h>

#include "career/state/boot.h"
#include "content/art/screen_art.h"
#include "content/scenes/career/screens/screen_parts.h"
#include "screens/daily_bonus.h"
#include "screens/start_menu.h"
#include "screens/widgets.h"

namespace kerb {
namespace {

// AddCalendar reads one entry for each of the screen's days, so the day count must never exceed
// the five entries here.
constexpr float kDailyPays[] = {100, 250, 500, 750, 1500};

// The skyline's height is reckoned from this too, so the two move together when it changes.
constexpr float kRoadHeight = 78;
constexpr float kWidestScreen = 2560;  ///< canvas units

/// The dashes of the road's centre line, in frames that move them along.
void AddPassingDashes(Ref<Object> road) {
    // Each frame is a full set of dashes moved left by an eighth of the pitch, which is 20 units:
    // frame 3 stands at -60 and the last at -140. The next step would be -160, which looks the
    // same as frame 0, so the animation can start again without a jump.
    constexpr int kFrames = 8;
    constexpr float kPitch = 160;
    const Ref<Ridu2017ImageAnimator> animator = road->Add<Ridu2017ImageAnimator>();
    animator->speed = 1.0f / 30;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Ref<Object> dashes = AddGroup(
            road, "Dashes", At(Anchor::kBottom, {-kPitch * static_cast<float>(frame) / kFrames, 12}));
        // Eleven dashes, from -800 to 800. The steps are whole numbers that a float holds exactly,
        // so the last dash is not lost to rounding.
        for (float x = -5 * kPitch; x <= 5 * kPitch; x += kPitch) {
            AddPlate(dashes, "Dash", Centered({x, 0}, {76, 5}), {.fill = kWhite.WithAlpha(0.6f)});
        }
        // All the frames lie on top of one another, so just the first may start visible; the
        // others wait in the animator's list, which must keep this order.
        dashes->SetActive(frame == 0);
        animator->images.push_back(dashes);
    }
}

void AddTitleVehicle(Ref<Object> road, bool isBus) {
    const Ref<Object> vehicle =
        AddPicture(road, "Vehicle", At(Anchor::kBottom, {-270, 20}, {400, 200}), TitleVehiclePicture(isBus))
            ->object;
    // The wheels are children of the picture and shrink with it, so their places are given in the
    // unscaled 400 by 200 frame.
    vehicle->SetLocalScale({0.8f, 0.8f, 1});
    for (const Vec2 hub : kTitleHubs) {
        // A hub is the centre of a wheel, while the placement counts from its lower left corner.
        // Taking off 29, half of the wheel's 58, puts the centre on the hub.
        AddPicture(vehicle, "Wheel", At(Anchor::kBottomLeft, hub - 29.0f, {58, 58}).Pivoted(),
                   TitleWheelPicture())
            ->object->Add<GUIRotation>()
            ->speed = {0, 0, -700};
    }
}

/// Fading it fades the whole scene.
Ref<Image> AddHarbour(Ref<Object> canvas, const CareerScene& scene) {
    // A clear veil that serves as the parent of everything in the view. Callers that want to fade
    // the harbour keep the returned image.
    const Ref<Image> backdrop = AddVeil(canvas, kClear);
    const Ref<Object> view = backdrop->object;
    const Color dusk = Rgb(0x6A55A8);
    // The three bands of sky meet at 0.62 and 0.22 of the height, and each pair has the same
    // colour where it meets. Change one of those colours or heights and a hard line appears across
    // the sky.
    AddPlate(view, "High sky", {{0, 0.62f}, {1, 1}}, {.fill = Rgb(0x1B3585), .fillBelow = dusk});
    AddPlate(view, "Low sky", {{0, 0.22f}, {1, 0.62f}}, {.fill = dusk, .fillBelow = Rgb(0xFFB067)});
    AddPlate(view, "Horizon", {{0, 0}, {1, 0.22f}}, {.fill = Rgb(0xFFB067)});
    AddPicture(view, "Sun glow", At(Anchor::kBottom, {0, 20}, {620, 300}), HaloPicture())->color =
        Rgb(0xFFE2A0, 0.85f);

    // Starts 4 units below the road's upper edge. The road is added later and covers that strip,
    // so no gap can show between them.
    const Ref<Image> skyline = AddPicture(
        view, "Skyline", At(Anchor::kBottom, {0, kRoadHeight - 4}, {kWidestScreen, 320}), SkylinePicture());
    // Begins half a picture to the left and spans two, so over 2560 units each repeat is 1280 wide
    // and a whole one stands in the middle. The vertical range stops just short of both edges,
    // which keeps the opposite edge from bleeding in.
    skyline->uv = {-0.5f, 0.004f, 2, 0.99f};

    const Ref<Object> road = AddPlate(view, "Road", Across(Anchor::kBottom, 0, kRoadHeight),
                                      {.fill = Rgb(0x2B3148), .fillBelow = Rgb(0x181C2A)})
                                 ->object;
    AddPlate(road, "Kerb", Across(Anchor::kTop, 0, 9), {.fill = Rgb(0x9A93B5), .fillBelow = Rgb(0x55547A)});
    AddPassingDashes(road);
    // The bus edition alone gets a bus here; every other edition gets the other vehicle.
    AddTitleVehicle(road, scene.edition == GameName::Bus_1);
    return backdrop;
}

/// Deepens the top of the sky, behind the lettering.
Ref<Image> AddDusk(Ref<Object> canvas) {
    // The same colour at both ends, but with no opacity at the lower one, so the shade ends
    // without a visible edge.
    return AddPlate(canvas, "Dusk", {{0, 0.45f}, {1, 1}},
                    {.fill = Rgb(0x0C1440, 0.6f), .fillBelow = Rgb(0x0C1440, 0)});
}

std::string TaglineOf(GameName edition) {
    switch (edition) {
        case GameName::Bus_1: return "CITY BUS";
        case GameName::Taxi_1: return "TAXI DISPATCH";
        case GameName::DrivingSimulator: return "DRIVING SIMULATOR";
        // Any edition not named above gets this line, so a new one needs a case of its own to
        // differ.
        default: return "CITY TAXI";
    }
}

// Title and tagline hang from one group, so that the whole logo can be hidden at once.
Ref<Object> AddLogo(Ref<Object> canvas, const CareerScene& scene) {
    const Ref<Object> logo = AddGroup(canvas, "Logo", Centered({0, 128}));
    AddLabel(logo, "KERBSIDE", Centered({0, 16}, {700, 110}),
             {.size = 100, .font = Font::BlackItalic, .shadow = 0.3f}, kWhite);

    const std::string tagline = TaglineOf(scene.edition);
    const TextLook look{.size = 20, .font = Font::Black, .tracking = 0.25f};
    // TextWidth is not told about the tracking, so the text is measured at 1.4 times its size to
    // leave room for the spread letters. Half of that, plus 14, is where the chequers may begin.
    const float gap = TextWidth(tagline, look.size * 1.4f, look.font) / 2 + 14;
    // Whatever the tagline, both strips end 250 from the centre. A measured width of 172 gives a
    // gap of 100 and a length of 150, centred at 175. From a width of 472 on, nothing would be
    // left for them.
    const float length = 250 - gap;
    AddLabel(logo, tagline, Centered({0, -52}, {400, 24}), look, Theme::kYellow);
    for (const float side : {-1.0f, 1.0f})
        AddChequers(logo, Centered({side * (gap + length / 2), -52}, {length, 16}));
    return logo;
}

// Fully transparent at first, but active, so that its screen can fade it in. On the loading screen
// LogoGivesWay watches this very opacity.
Ref<Object> AddHiddenTitle(Ref<Object> canvas, std::string title) {
    const TextLook look{.size = 36, .font = Font::BlackItalic, .shadow = 0.3f};
    return AddLabel(canvas, std::move(title), Centered({0, 182}, {800, 50}), look, kWhite.WithAlpha(0))
        ->object;
}

/// The whole panel is the button.
Ref<Object> AddSteeringOption(Ref<Ridu2017GUISteeringSelect> screen, const std::string& name,
                              std::string caption, float x, void (Ridu2017GUISteeringSelect::*select)()) {
    const Ref<Object> panel = AddCard(screen->object, name, Centered({x, 14}, {280, 250}));
    panel->Get<Widget>()->clipsChildren = true;
    // The handler is a member of the screen that takes no arguments, and the button sits on the
    // card itself.
    panel->Add<Button>()->onClick.Add(screen, select);
    AddLabel(panel, std::move(caption), Centered({0, -90}, {240, 30}), Sized(Theme::kTitle, 24));
    // Added here, before the caller puts its pictures on the panel, so that they are drawn over
    // it.
    AddPlate(panel, "Well", Centered({0, 25}, {248, 168}), {.fill = kWhite.WithAlpha(0.1f), .radius = 14});
    return panel;
}

Ref<Ridu2017GUISteeringSelect> AddSteeringChoice(const CareerScene& scene) {
    using Choice = Ridu2017GUISteeringSelect;
    const Ref<Object> canvas = NewCanvas("Steering choice", CanvasOrder::kMenu);
    const Ref<Choice> screen = canvas->Add<Choice>();
    screen->backImage = AddHarbour(canvas, scene);
    // The dusk and the wallet are children of the backdrop and fade with it. The title and the two
    // panels hang from the canvas and have to be faded separately.
    AddDusk(screen->backImage->object)->color.a = 0.7f;
    screen->walletLabel = AddWalletLabel(screen->backImage->object);
    screen->nameLabel = AddHiddenTitle(canvas, "HOW DO YOU STEER?");
    screen->bottomBanner = AddBannerSlot(canvas, "SteeringSelect");

    // The field names do not follow the places: leftPanel is at 156, to the right of the centre,
    // and rightPanel at -156. Each panel is 280 wide, so 32 units lie between them.
    screen->leftPanel = AddSteeringOption(screen, "Arrows", "ARROWS", 156, &Choice::SelectArrow);
    screen->leftButton1 = AddBadge(screen->leftPanel, "chevron_left", Centered({-54, 25}, {92, 92}))->object;
    screen->leftButton2 = AddBadge(screen->leftPanel, "chevron_right", Centered({54, 25}, {92, 92}))->object;
    screen->rightPanel = AddSteeringOption(screen, "Wheel", "WHEEL", -156, &Choice::SelectWheel);
    // The bus edition shows its own kind of steering wheel.
    screen->rightButton = AddPicture(screen->rightPanel, "Picture", Centered({0, 25}, {168, 168}),
                                     SteeringWheelPicture(scene.edition == GameName::Bus_1))
                              ->object;
    return screen;
}

/// Laid out at five times the size at which it is seen.
void AddAdOffer(Ref<Ridu2017GUIStart> menu) {
    // Seen at a fifth, the 900 by 400 plate is 180 by 80. Its centre is 90 from the right edge, so
    // it just touches that edge, and it ends 30 above the bottom.
    const Ref<Object> corner = AddGroup(menu->object, "Offer", At(Anchor::kBottomRight, {-90, 70}));
    corner->SetLocalScale({0.2f, 0.2f, 1});
    const Ref<Object> bonus = menu->bonus = AddGroup(corner, "Bonus", Centered());
    menu->bonusBackImage =
        AddPlate(bonus, "Watch ad", Centered({}, {900, 400}), {.fill = Theme::kPanel, .radius = kRound});
    // The click belongs to the plate, so all of it answers and not just the play badge on top.
    menu->bonusBackImage->object->Add<Button>()->onClick.Add(menu, &Ridu2017GUIStart::ShowBonusAds);
    AddLabel(menu->bonusBackImage->object, "$500", At(Anchor::kLeft, {70, 0}, {340, 200}),
             Sized(Theme::kFigure, 130), Theme::kYellow);
    menu->bonusButtonImage =
        AddPicture(bonus, "Play", Centered({}, {280, 280}), BadgePicture("play_arrow", Theme::kGood));
    menu->bonusExtraBackImage = AddPlate(bonus, "Extra", Centered({170, 80}), {.radius = kRound});
    menu->bonusExtraImage = AddPicture(bonus, "Coin", Centered({170, 80}), CoinPicture());
}

Ref<Ridu2017GUIStart> AddStartMenu(const CareerScene& scene) {
    const Ref<Object> canvas = NewCanvas("Start menu", CanvasOrder::kMenu);
    const Ref<Ridu2017GUIStart> menu = canvas->Add<Ridu2017GUIStart>();
    AddHarbour(canvas, scene);
    // Here backImage is the dusk and not the harbour, so fading it leaves the view itself in
    // place, unlike on the steering screen.
    menu->backImage = AddDusk(canvas);
    AddLogo(canvas, scene);
    menu->walletLabel = AddWalletLabel(canvas);
    menu->bottomBanner = AddBannerSlot(canvas, "Start");
    menu->playButton =
        AddAction(canvas, "Play", Centered({0, -10}, {250, 72}), {.caption = "PLAY", .icon = "play_arrow"},
                  menu, &Ridu2017GUIStart::StartGame);
    AddAdOffer(menu);
    // Has a canvas of its own; the menu keeps it so that it can lead on to it.
    menu->steeringSelect = AddSteeringChoice(scene);
    return menu;
}

void AddCalendar(Ref<Ridu2017GUIDailyBonus> screen) {
    screen->whiteOn = Theme::kPaper;
    screen->goldOn = Theme::kYellow;
    screen->whiteOff = Theme::kMuted.WithAlpha(0.7f);
    screen->goldOff = Rgb(0xA68F52);
    screen->whiteDisable = screen->goldDisable = Theme::kRaised;
    // The screen's list and the labels below are both filled from kDailyPays, so the sum shown and
    // the sum stored cannot drift apart.
    screen->crash.assign(std::begin(kDailyPays), std::end(kDailyPays));
    screen->nameLabel = AddHiddenTitle(screen->object, "DAILY BONUS");

    const Ref<Object> card = screen->centerPanel =
        AddCard(screen->object, "Calendar", Centered({0, 60}, {660, 150}));
    card->Get<Widget>()->clipsChildren = true;
    // Cells are 126 apart and 114 wide, which leaves 12 between them. Subtracting 2 centres
    // exactly five: they run from -252 to 252, and the outer edges at 309 stay inside the card's
    // 330.
    for (int day = 0; day < screen->dayCount; ++day) {
        const Ref<Object> cell =
            AddPlate(card, "Day", Centered({126.0f * static_cast<float>(day - 2), 0}, {114, 112}),
                     Theme::kWell)
                ->object;
        // The two caption lists grow together, so one index stands for the same day in both.
        screen->dayCaption.push_back(AddLabel(cell, fmt::format("DAY {}", day + 1),
                                              Centered({0, 24}, {100, 20}), Sized(Theme::kCaption, 14))
                                         ->object);
        screen->payCaption.push_back(AddLabel(cell, fmt::format("${}", kDailyPays[day]),
                                              Centered({0, -12}, {100, 36}), Sized(Theme::kFigure, 28))
                                         ->object);
    }
    screen->bottomLine = AddChequers(screen->object, Centered({0, -36}, {420, 14}))->object;
    screen->playButton = AddAction(screen->object, "Collect", Centered({0, -90}, {240, 60}),
                                   {.caption = "COLLECT"}, screen, &Ridu2017GUIDailyBonus::Hide);
    screen->playButton->Get<Widget>()->clipsChildren = true;
}

/// The calendar takes the logo's place.
class LogoGivesWay : public Component {
public:
    // Must be set before the first frame, since OnFrame reads it without a check.
    Ref<Graphic> calendarTitle;

private:
    void OnFrame() override {
        // Hides the logo on the first frame in which the title has any opacity. Nothing here shows
        // it again.
        if (calendarTitle->color.a > 0) object->SetActive(false);
    }
};

}  // namespace

void AddTitleScreens(CareerScene& scene) {
    const Ref<Object> canvas = NewCanvas("Loading screen", CanvasOrder::kLoading);
    const Ref<Ridu2017GUIDailyBonus> screen = canvas->Add<Ridu2017GUIDailyBonus>();
    screen->backImage = AddHarbour(canvas, scene);
    AddDusk(canvas);
    const Ref<LogoGivesWay> logo = AddLogo(canvas, scene)->Add<LogoGivesWay>();
    screen->loader = AddSpinner(canvas, Centered({0, -10}, {52, 52}));
    screen->walletLabel = AddWalletLabel(canvas);
    screen->bottomBanner = AddBannerSlot(canvas, "DailyBonus");
    AddCalendar(screen);
    // Has to follow AddCalendar, which creates the label.
    logo->calendarTitle = screen->nameLabel->Get<Graphic>();

    screen->guiStartScreen = AddStartMenu(scene);
    // The loader must already exist; through this link it reaches the calendar, and through the
    // calendar the start menu.
    scene.loader->guiDailyBonus = screen;
}

}  // namespace kerb
