/*
 * Builds the four scenes that come before a level: the title, the steering menu, the level menu
 * and the car menu. Each builder lays out the street and its view first, then adds a screen
 * component and hands it textures from the shared menu art. AddMenu does the part that the three
 * menus have in common, and the title does its own. Headlines on the title and the car menu are
 * drawn by small components beside the screen, and the car menu's follows the page that is open.
 */
#include "content/scenes/levels/level_menus.h"

#include "content/art/level_menu_art.h"
#include "content/art/screen_art.h"
#include "content/models/vehicles/coachwork/livery.h"
#include "content/models/vehicles/street_designs.h"
#include "content/models/vehicles/work_vehicles.h"
#include "content/promotion/banners.h"
#include "content/scenes/levels/menu_street.h"
#include "content/ui/theme.h"
#include "levelgame/cameras/follow_cameras.h"
#include "levelgame/controls/pedals.h"
#include "levelgame/menus/car_menu.h"
#include "levelgame/menus/level_menu.h"
#include "levelgame/menus/start_screen.h"
#include "levelgame/menus/steering_menu.h"
#include "levelgame/route/compass.h"
#include "levelgame/state/core_settings.h"
#include "levelgame/utilities/showpieces.h"
#include "platform/device/application.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

// The title, the steering menu and the level menu all use this view, so a change here moves the
// picture in three scenes.
constexpr Vec3 kTitleEye{0, 3.6f, -27};
constexpr Vec3 kTitleAim{0, 6.4f, 0};
constexpr int kLetteringDepth = -1;

struct Parking {
    WorkVehicle vehicle;
    Vec3 place;
    float yaw;
};

// The row leaves its middle free, between x -6 and 6.5. The hatchback's spot is there, at z -6,
// nearer to the eye at z -27.
constexpr Parking kTitleLineUp[] = {
    {WorkVehicle::FireTruck, {-13, 0, 4}, 140},
    {WorkVehicle::Ambulance, {-6, 0, 1}, 156},
    {WorkVehicle::Tipper, {6.5f, 0, 2}, 204},
    {WorkVehicle::Tractor, {12.2f, 0, 1}, 214},
};

struct CarOnOffer {
    WorkVehicle vehicle;
    const char* name;
    const char* remark;
};

// A car's index is its page number. CarLettering reads the table by the active page, and
// BuildCarMenuScene parks pages 0, 1 and 2 as car1 to car3, so a further row also needs a place
// there.
constexpr CarOnOffer kCars[] = {
    {WorkVehicle::Hatchback, "HATCHBACK", "At home in any street"},
    {WorkVehicle::Offroader, "OFFROADER", "Dressed for the farm track"},
    {WorkVehicle::Racer, "RACER", "Made to be looked at"},
};

/// A headline over a line in yellow, about the middle of the screen. `size` is the headline's, in units.
void DrawHeadline(std::string_view headline, std::string_view subline, float middle, float size) {
    Gui gui(kLetteringDepth);
    // The rects are in design units, but the font sizes have to be scaled by hand. For the title,
    // with middle 235 and size 210, the headline fills 130 to 340 and the line below starts at
    // 340.
    gui.Label(AboutTheMiddle(-600, middle - size / 2, 1200, size), headline,
              {.size = CoreSettings::scaleY(size), .font = Font::BlackItalic, .shadow = 0.35f});
    gui.color = Theme::kYellow;
    gui.Label(AboutTheMiddle(-600, middle + size * 0.5f, 1200, 60), subline,
              {.size = CoreSettings::scaleY(42), .font = Font::Black, .tracking = 0.12f, .shadow = 0.5f});
}

class TitleLettering : public Component {
    void OnDraw() override { DrawHeadline("KERBSIDE", "DRIVING MISSIONS", 235, 210); }
};

class CarLettering : public Component {
    void OnDraw() override {
        // Looked up at every draw, so the words change as soon as the page does. The page must
        // stay within the table.
        const CarOnOffer& car = kCars[HUD_CarMenu::activePage];
        DrawHeadline(car.name, car.remark, 112, 90);
    }
};

Ref<Object> Park(Ref<Object> parent, const Parking& parking) {
    const Ref<Object> root = AddWorkVehicle(parent, parking.vehicle).root;
    root->SetLocalPosition(parking.place);
    root->SetLocalEuler({0, parking.yaw, 0});
    return root;
}

void Spin(Ref<Object> object, Vec3 degreesASecond) {
    const Ref<Move> move = object->Add<Move>();
    move->speed = degreesASecond;
    move->isActive = move->isRotate = true;
}

void AddHoveringHelicopter() {
    // The rotors turn on their own parts while the bobbing is put on the root, so each object has
    // one Move and they do not disturb each other. The main rotor's 900 degrees a second are two
    // and a half turns.
    const HelicopterModel helicopter = AddHelicopter(NewObject("Hover Point", {28, 20, 34}, {6, 245, 0}));
    Spin(helicopter.rotor, {0, 900, 0});
    Spin(helicopter.tailRotor, {1300, 0, 0});
    const Ref<Move> bob = helicopter.root->Add<Move>();
    bob->speed = {0, 0.9f, 0};
    bob->isActive = bob->isLocal = bob->isPingPong = true;
}

/// Lets a developer try other paints on the title's car.
void AddPaintGallery(Ref<Object> car) {
    // Makes a whole body material for the color and keeps only its texture.
    const auto paint = [](uint32_t color) {
        return MakeBodyMaterial(HatchbackDesign(Rgb(color)), 1024)->texture;
    };
    const Ref<Galery> gallery = NewObject("Paint Gallery")->Add<Galery>();
    gallery->carObj = car;
    // The body is found by its name, and its first material must be the paint. That texture
    // becomes the first choice, so the car's own color stays in the gallery.
    gallery->carBodyObj = car->Find("Shell");
    gallery->texture1 = gallery->carBodyObj->Get<MeshRenderer>()->materials[0]->texture;
    gallery->texture2 = paint(0x2E9BE6);
    gallery->texture3 = paint(0x3DB86B);
}

/// Lets a developer compare the plain mouse wheel with the one in the levels.
void AddPracticeWheel() {
    const Ref<SteerWheel> wheel = NewObject("Practice Wheel")->Add<SteerWheel>();
    wheel->wheelTexture = SteeringWheelPicture();
    wheel->wheelSize = 110;
}

/// The mouse's wheel steps closer to the car on show. Dragging is left to turn the car.
void LetZoom(Ref<Object> viewer, Vec3 sight) {
    // The car menu's eye is about 14 from the sight, which lies between these limits, so the view
    // can go both nearer and farther.
    const Ref<MaxCamera> zoom = viewer->Add<MaxCamera>();
    zoom->target = NewObject("Showroom Sight", sight);
    zoom->minDistance = 9;
    zoom->maxDistance = 18;
    zoom->panSpeed = 0;
}

template <class Menu>
Ref<Menu> AddMenu(const char* name, TexturePtr background, TexturePtr caption) {
    const LevelMenuArt& art = TheLevelMenuArt();
    const Ref<Menu> menu = NewObject(name)->Add<Menu>();
    menu->star_texture = art.glyphs;
    menu->homeTexture = art.home;
    menu->backgroundTexture = std::move(background);
    menu->captionTexture = std::move(caption);
    // Decided when the template is compiled, so a menu without pages need not have the arrow
    // fields.
    if constexpr (std::is_base_of_v<PagedMenu, Menu>) {
        menu->leftArrowTexture = art.leftArrow;
        menu->rightArrowTexture = art.rightArrow;
    }
    return menu;
}

}  // namespace

void BuildStartScene(Ref<Object> core) {
    AddMenuStreet(kTitleEye, kTitleAim);
    const Ref<Object> lineUp = NewObject("Line-up");
    for (const Parking& parking : kTitleLineUp) Park(lineUp, parking);
    const Ref<Object> showCar = AddWorkVehicle(lineUp, WorkVehicle::Hatchback).root;
    // The car gets no place of its own here. The spot holds the position and the yaw, and its
    // StartPoint is given the car.
    NewObject("Show Spot", {0, 0, -6}, {0, 212, 0})->Add<StartPoint>()->car = showCar;
    showCar->Add<CarRotate>()->horozontalSpeed = 0.4f;
    if (Application::isDevelopment) AddPaintGallery(showCar);
    AddHoveringHelicopter();

    const Ref<HUD_StartScreen> screen = NewObject("Start Screen")->Add<HUD_StartScreen>();
    screen->corePrefab = core;
    screen->backgroundTexture = TheLevelMenuArt().titleVeil;
    screen->startTexture = TheLevelMenuArt().play;
    screen->object->Add<TitleLettering>();
    AddTitlePromotion(NewObject("Promotion"));
}

void BuildSteeringMenuScene() {
    const LevelMenuArt& art = TheLevelMenuArt();
    AddMenuStreet(kTitleEye, kTitleAim);
    const auto menu = AddMenu<HUD_SteeringMenu>("Steering Menu", art.menuVeil, art.steeringCaption);
    menu->button1Texture = art.wheel;
    menu->button2Texture = art.arrows;
    menu->button3Texture = art.tilt;
    if (Application::isDevelopment) AddPracticeWheel();
}

void BuildLevelMenuScene() {
    const LevelMenuArt& art = TheLevelMenuArt();
    AddMenuStreet(kTitleEye, kTitleAim);
    const auto menu = AddMenu<HUD_LevelMenu>("Level Menu", art.menuVeil, art.levelsCaption);
    menu->star0Texture = art.levelByStars[0];
    menu->star1Texture = art.levelByStars[1];
    menu->star2Texture = art.levelByStars[2];
    menu->star3Texture = art.levelByStars[3];
    menu->blockTexture = art.locked;
}

void BuildCarMenuScene() {
    const LevelMenuArt& art = TheLevelMenuArt();
    constexpr Vec3 kSight{0, 1.8f, 0};
    LetZoom(AddMenuStreet({0, 1.9f, -14}, kSight), kSight);
    // There is no caption texture, because CarLettering writes the name of the car on show
    // instead.
    const auto menu = AddMenu<HUD_CarMenu>("Car Menu", art.titleVeil, nullptr);
    menu->selectTexture = art.select;
    menu->blockMaterial = MakeMaterial({.color = Theme::kPanel});
    menu->platformObject = NewObject("Platform");
    // Must be set before the cars are parked, because show reads it: page 2 stands at x 40.
    menu->stepX = 20;
    menu->object->Add<CarLettering>();

    const auto show = [&](int page) {
        // The place is relative to the platform, so the cars keep their spacing when the platform
        // moves.
        const Ref<Object> car =
            Park(menu->platformObject, {kCars[page].vehicle, {menu->stepX * page, 0, 0}, 235});
        car->Add<CarRotate>()->horozontalSpeed = 0.4f;
        return car;
    };
    menu->car1 = show(0);
    menu->car2 = show(1);
    menu->car3 = show(2);
}

}  // namespace kerb
