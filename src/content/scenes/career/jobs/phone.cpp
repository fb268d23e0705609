// The phone that hangs from the top of the screen: the wallet or the meter on its left, the map on its right.
#include "career/jobs/phone.h"

#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "career/vehicle/car_manager.h"
#include "career/vehicle/gui_3d.h"
#include "content/scenes/career/career_scene.h"
#include "content/ui/widgets.h"
#include "platform/render/camera.h"

namespace kerb {
namespace {

constexpr Vec2 kPhoneSize{300, 122};
constexpr float kBezel = 7;
// The map is a square as high as the case allows between two bezels: 122 - 2 * 7 = 108.
constexpr float kMapSide = kPhoneSize.y - 2 * kBezel;
// The panel gets what the map leaves after three bezels, at the left edge, between the two and at
// the right edge: 300 - 108 - 21 = 171 wide. A change to kBezel or kPhoneSize moves both along,
// but the offsets inside the views are written for 171 by 108.
constexpr Vec2 kPanelSize{kPhoneSize.x - kMapSide - 3 * kBezel, kMapSide};

constexpr PlateLook kCase{.fill = Rgb(0x1B212B),
                          .fillBelow = Theme::kInk,
                          .radius = 16,
                          .border = 1.5f,
                          .borderColor = Rgb(0x566176),
                          .shadow = 8};
constexpr PlateLook kDisplay{.fill = Theme::kPanel, .radius = 10};
constexpr TextLook kSmallCaption{.size = 9, .align = Align::Left, .tracking = 0.1f};

/// Spares the map's camera its work while nobody can see the picture.
class MapSwitch : public Component {
public:
    // Both references must be set before the first late frame, as OnLateFrame uses them unchecked.
    // AddPhone does so right after adding the component.
    Ref<Ridu2017GUI3D> dashboard;
    Ref<Camera> mapCamera;

private:
    // The state is set anew on each late frame, so the camera comes back by itself once the phone
    // is in view again.
    void OnLateFrame() override { mapCamera->SetEnabled(dashboard->IsPhoneInView()); }
};

// This view stays active when it is built while the fare view is switched off, so the phone starts
// out showing the wallet. The amount is an empty label that is kept in phone.wallet for the phone
// to fill.
void AddWalletView(Ridu2017Phone& phone, Ref<Object> panel) {
    const Ref<Object> view = phone.leftNormal = AddGroup(panel, "Wallet View");
    const Ref<Object> sign = AddPlate(view, "For Hire", At(Anchor::kTop, {0, -12}, {112, 24}),
                                      {.fill = Theme::kYellow, .radius = kRound})
                                 ->object;
    AddIcon(sign, "local_taxi", At(Anchor::kLeft, {10, 0}, {16, 16}), Theme::kInk);
    AddLabel(sign, "FOR HIRE", Centered({9, 0}, {80, 20}), Theme::kCaption, Theme::kInk);
    AddLabel(view, "WALLET", Centered({0, 2}, {140, 14}), Aligned(kSmallCaption, Align::Center),
             Theme::kMuted);
    phone.wallet = AddLabel(view, "", Centered({0, -24}, {kPanelSize.x - 16, 34}), Sized(Theme::kFigure, 28));
}

// Places a caption with a figure below it and returns the figure alone, since the caption never
// changes. The caption covers 7 to 19 below the top edge and the figure starts at 22, so the two
// don't touch.
Ref<Text> AddMeterFigure(Ref<Object> view, std::string caption, float left, float width, Color color) {
    AddLabel(view, std::move(caption), At(Anchor::kTopLeft, {left, -7}, {width, 12}), kSmallCaption,
             Theme::kMuted);
    // Shrinking keeps a long amount inside its own width instead of letting it run into the next
    // column.
    const TextLook digits{
        .size = 22, .font = Font::Meter, .align = Align::Left, .overflow = Overflow::Shrink};
    return AddLabel(view, "0", At(Anchor::kTopLeft, {left, -22}, {width, 28}), digits, color);
}

// The three faces share one centre and one size, so they lie on top of each other and only make
// sense with one shown at a time. Ridu2017PhoneFace receives all three as separate objects.
void AddMoodFace(Ridu2017Phone& phone, Ref<Object> view) {
    const Ref<Object> holder = AddGroup(view, "Face", At(Anchor::kTopRight, {-7, -13}, {34, 34}));
    const auto mood = [&](const char* icon, Color color) {
        return AddIcon(holder, icon, Centered({}, {34, 34}), color)->object;
    };
    phone.face = holder->Add<Ridu2017PhoneFace>();
    phone.face->happyFace = mood("sentiment_very_satisfied", Theme::kGood);
    phone.face->normalFace = mood("sentiment_neutral", Theme::kYellow);
    phone.face->angryFace = mood("sentiment_very_dissatisfied", Theme::kBad);
}

// The top row is laid out for the panel's width of 171: the fare takes 10 to 70, the tip 78 to
// 126, and the face starts at 171 - 7 - 34 = 130. A wider column needs the others moved.
void AddFareView(Ridu2017Phone& phone, Ref<Object> panel) {
    const Ref<Object> view = phone.leftFare = AddGroup(panel, "Fare View");
    phone.farePrice = AddMeterFigure(view, "FARE $", 10, 60, Theme::kYellow);
    phone.fareTip = AddMeterFigure(view, "TIP $", 78, 48, Theme::kGood);
    AddMoodFace(phone, view);

    phone.clock = view->Add<Ridu2017PhoneClock>();
    AddIcon(view, "timer", At(Anchor::kBottomLeft, {8, 30}, {18, 18}), Theme::kMuted);
    // The bar runs from 30 to 118, which is just where the time label begins: 171 - 9 - 44 = 118.
    phone.clock->clockImage =
        AddBar(view, "Time Left", At(Anchor::kBottomLeft, {30, 34}, {88, 10}), Theme::kSky);
    phone.clock->timerLabel =
        AddLabel(view, "", At(Anchor::kBottomRight, {-9, 29}, {44, 20}), {.size = 16, .align = Align::Right});

    AddIcon(view, "account_balance_wallet", At(Anchor::kBottomLeft, {9, 8}, {16, 16}), Theme::kMuted);
    phone.fareTotal = AddLabel(view, "", At(Anchor::kBottomLeft, {30, 7}, {130, 18}),
                               {.size = 14, .align = Align::Left, .overflow = Overflow::Shrink});
    // The wallet view fills the same panel, so this one has to stay hidden until a ride needs it.
    view->SetActive(false);
}

// The plate stretches over the whole panel and takes the panel's own corner radius, so it covers
// both views without showing at the corners. AddPhone adds it after them.
void AddCurtain(Ridu2017Phone& phone, Ref<Object> panel) {
    const Ref<Image> curtain =
        AddPlate(panel, "Curtain", Stretched(), {.fill = Theme::kYellow, .radius = kDisplay.radius});
    phone.leftCurtain = curtain->object->Add<Ridu2017PhoneCurtain>();
    phone.leftCurtain->image = curtain;
}

void AddMap(Ref<Object> body, TexturePtr map) {
    const Ref<Object> picture =
        AddPicture(body, "Map", At(Anchor::kRight, {-kBezel, 0}, Vec2(kMapSide)), std::move(map))->object;
    // A frame in the colour of the case rounds the picture's corners off.
    constexpr float kOverlap = 4;
    // The negative margin makes the frame 4 larger than the picture on each side, 116 against 108,
    // which still fits into the bezel of 7. The border is 4.5 wide, so it reaches 0.5 over the
    // picture's edge and leaves no gap. The radius grows by the same 4 to keep the curves
    // concentric with those of the panel.
    AddPlate(picture, "Frame", Stretched(Vec2(-kOverlap)),
             {.fill = kClear,
              .radius = kDisplay.radius + kOverlap,
              .border = kOverlap + 0.5f,
              .borderColor = Rgb(0x181D26)});
}

// Builds a pill that stays inactive until it is wanted. The text is only a caption; no amount is
// stored with it.
Ref<Object> AddPopUp(Ref<Object> canvas, std::string amount, Color color) {
    const Ref<Object> popUp =
        AddPlate(canvas, "Power Up", Centered({}, {50, 18}), {.fill = color, .radius = kRound})->object;
    AddLabel(popUp, std::move(amount), Stretched({4, 0}),
             {.size = 11, .font = Font::Black, .overflow = Overflow::Shrink}, Theme::kInk);
    // The label is a child of the plate, so without this it would not fade together with it.
    popUp->Get<Image>()->fadesChildren = true;
    popUp->Add<Ridu2017PowerUP>();
    popUp->SetActive(false);
    return popUp;
}

// phone.object is the canvas, so the pop-ups are siblings of the holder and don't move when the
// holder does.
void AddPopUps(Ridu2017Phone& phone) {
    constexpr Color kFuel = Rgb(0xFF8A4C);
    phone.powerUp100 = AddPopUp(phone.object, "+$100", Theme::kGood);
    phone.powerUp250 = AddPopUp(phone.object, "+$250", Theme::kGood);
    phone.powerUp1000 = AddPopUp(phone.object, "+$1,000", Theme::kGood);
    phone.powerUpFuel10 = AddPopUp(phone.object, "+10%", kFuel);
    phone.powerUpFuel25 = AddPopUp(phone.object, "+25%", kFuel);
    phone.powerUpFuel50 = AddPopUp(phone.object, "+50%", kFuel);
    phone.powerUpHealt10 = AddPopUp(phone.object, "+10%", Theme::kSky);
    phone.powerUpHealt25 = AddPopUp(phone.object, "+25%", Theme::kSky);
    phone.powerUpHealt50 = AddPopUp(phone.object, "+50%", Theme::kSky);
}

}  // namespace

// The canvas is created in each edition, because the game switch and the car manager both keep a
// reference to it. Outside the open city it stays empty and inactive, and scene.phone is left
// unset. Later steps read scene.phone and gameSwitch->phoneGUI, so this has to run before the
// pickups and the pause are added.
void AddPhone(CareerScene& scene) {
    const Ref<Object> canvas = NewCanvas("Phone", CanvasOrder::kPhone);
    canvas->SetActive(scene.IsOpenCity());
    scene.gameSwitch->phoneGUI = scene.carManager->phoneGui = canvas;
    if (!scene.IsOpenCity()) return;

    // The holder is what the dashboard gets as its phone. The case hangs 8 below the holder's top
    // inside it, so moving the holder carries the whole phone along.
    const Ref<Object> holder = AddGroup(canvas, "Holder", At(Anchor::kTop, {}, kPhoneSize));
    const Ref<Object> body = AddPlate(holder, "Case", At(Anchor::kTop, {0, -8}, kPhoneSize), kCase)->object;
    const Ref<Object> panel =
        AddPlate(body, "Panel", At(Anchor::kLeft, {kBezel, 0}, kPanelSize), kDisplay)->object;
    scene.core->gui3D->phone = holder;

    scene.phone = canvas->Add<Ridu2017Phone>();
    scene.phone->clock3d = scene.core->gui3D->clocks;
    AddWalletView(*scene.phone, panel);
    AddFareView(*scene.phone, panel);
    AddCurtain(*scene.phone, panel);
    // The picture shows the texture the map camera draws into, so the camera and its target must
    // exist by now.
    AddMap(body, scene.mapCamera->target);
    AddPopUps(*scene.phone);

    // The switch sits on the camera's own object but disables only the Camera component. Were the
    // object itself switched off, the switch would stop running too and could not turn the camera
    // on again.
    const Ref<MapSwitch> mapSwitch = scene.mapCamera->object->Add<MapSwitch>();
    mapSwitch->dashboard = scene.core->gui3D;
    mapSwitch->mapCamera = scene.mapCamera;
}

}  // namespace kerb
