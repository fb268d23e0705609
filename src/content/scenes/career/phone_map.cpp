// The open city as the phone shows it: a flat drawing that only the map's camera sees, and the route on it.
#include "content/scenes/career/phone_map.h"

#include "career/state/game_switch.h"
#include "content/art/painter.h"
#include "content/models/kit/mesh_builder.h"
#include "content/scenes/career/career_scene.h"
#include "content/scenes/city/street_navigation.h"
#include "content/scenes/map_camera.h"
#include "content/ui/theme.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "shared/layers.h"

namespace kerb {
namespace {

constexpr float kMapReach = 190;  // from the car to the picture's edge
constexpr float kPinSize = 58;
// The pins' symbols are held up by kLineHeight, so the car's arrow clears them by 10.
constexpr float kOverRoute = Ridu2017GPSRoute::kLineHeight + 10;  // and over every pin

constexpr Color kRoad = Rgb(0x77849A);
constexpr Color kBlock = Rgb(0x2B3442);
constexpr Color kPark = Rgb(0x2C5540);
constexpr Color kSea = Rgb(0x1F4C75);

struct PinLook {
    const char* icon;
    Color color;
};

// By PinType.
constexpr PinLook kPinLooks[]{
    {"flag", Rgb(0x3DDC84)},  {"local_gas_station", Rgb(0xFF8A4C)},
    {"build", Rgb(0x5AB4FF)}, {"directions_car", Rgb(0xC792FF)},
    {"home", Rgb(0xF5F7FA)},  {"person", Theme::kYellow},
};

MaterialPtr Sticker(int width, int height, std::function<void(Painter&)> paint) {
    return MakeMaterial({.texture = PaintPicture(width, height, std::move(paint)),
                         .shading = Shading::Unlit,
                         .blend = Blend::Alpha,
                         .takesHaze = false});
}

/// A picture that is upright for a camera turned as its object is.
Ref<Object> AddSticker(Ref<Object> parent, std::string name, MaterialPtr sticker, Vec2 size,
                       Vec3 position = kZero) {
    // The face looks back along the object's forward axis, so a camera turned the same way,
    // looking along that axis, sees the front.
    const Ref<Object> shown = MeshBuilder(std::move(sticker))
                                  .Panel(kZero, size, -kForward)
                                  .AddTo(parent, std::move(name), position);
    shown->SetLayer(kLayerMap);
    return shown;
}

// Paints each sticker once, at its first use, and returns a reference into the static array, which
// stays valid. Pins of one type share the material, so a change to it shows on all of them. A new
// PinType needs its row in kPinLooks, at the matching place.
const MaterialPtr& PinSticker(Ridu2017GPSPin::PinType type) {
    static std::array<MaterialPtr, std::size(kPinLooks)> stickers;
    const auto index = static_cast<size_t>(type);
    if (!stickers[index]) {
        stickers[index] = Sticker(64, 64, [look = kPinLooks[index]](Painter& p) {
            p.Disc({32, 32}, 31, Theme::kInk)
                .Disc({32, 32}, 27, look.color)
                .Icon(look.icon, {32, 32}, 40, Theme::kInk);
        });
    }
    return stickers[index];
}

// Stacks flat layers in one mesh, where the higher hides the lower from above: sea at -3, road at
// -2, blocks at -1, plots at 0. Streets are not drawn as such; the road colour shows wherever no
// block covers it.
void DrawCity(Ref<Object> parent, const StreetPlan& plan) {
    constexpr float kFar = 900;
    MeshBuilder map(GlowingMaterial());
    const auto fill = [&map](std::vector<Vec3> outline, float height, Color color) {
        for (Vec3& point : outline) point.y = height;
        map.Paint(color).Polygon(outline);
    };
    const auto fillRect = [&map](Rect area, float height, Color color) {
        map.Paint(color).Panel({area.Center().x, height, area.Center().y}, area.Size(), kUp);
    };
    // The rectangle's second axis is the world's z. It starts at -900 and is 900 + kShoreZ deep,
    // so the sea ends exactly at kShoreZ.
    fillRect({-kFar, -kFar, 2 * kFar, kFar + StreetPlan::kShoreZ}, -3, kSea);
    std::vector<Vec3> ring = plan.outside.Outline();
    // This outline runs the other way round from those of the blocks. The winding decides which
    // side of a polygon is seen, so it is reversed to face up.
    std::ranges::reverse(ring);
    fill(ring, -2, kRoad);
    for (const PlanBlock& block : plan.blocks)
        fill(block.Outline(), -1, block.district == District::Park ? kPark : kBlock);
    for (const PlanPlot& plot : plan.plots) fillRect(plot.Area(), 0, Lerp(kBlock, kRoad, 0.4f));
    map.AddTo(parent, "City Map")->Get<MeshRenderer>()->castsShadow = false;
}

Ref<Camera> AddMapCamera(Ref<Object> gps) {
    const Ref<Camera> camera = AddOverheadMapCamera(gps, {0, 100, 0}, kMapReach, 110, kBlock);

    const MaterialPtr arrow = Sticker(64, 64, [](Painter& p) {
        p.Icon("navigation", {32, 32}, 64, Theme::kInk).Icon("navigation", {32, 33}, 48, kWhite);
    });
    // The camera looks down from a height of 100, so this distance puts the arrow at height
    // kOverRoute: were that 30, it would hang 70 below the camera. The 100 must match the height
    // passed above. As the camera's child, the arrow stays in the middle of the picture.
    AddSticker(camera->object, "Car Arrow", arrow, {56, 56}, {0, 0, 100 - kOverRoute});
    return camera;
}

void AddRoute(Ref<Object> gps, Ref<Object> car, Ref<Object> camera) {
    const auto route = gps->AddChild("Route")->Add<Ridu2017GPSRoute>();
    route->car = car;
    route->target = gps->AddChild("Target");

    const MaterialPtr sign = Sticker(256, 64, [](Painter& p) {
        p.Box({0, 0, 256, 64}, Theme::kInk, 16)
            .Icon("gps_off", {36, 32}, 40, Rgb(0xFF5A4F))
            .Text("NO SIGNAL", {152, 32}, 30, kWhite);
    });
    // Only 10 from the camera, so that the map lies behind it. The size of 280 by 70 keeps the
    // picture's shape of 4 to 1.
    route->noSignal = AddSticker(camera, "No Signal", sign, {280, 70}, {0, 80, 10});
    route->noSignal->SetActive(false);

    const auto line = route->object->AddChild("Line")->Add<LineRenderer>();
    line->width = 13;
    line->liesFlat = true;
    const TexturePtr chevrons = PaintTexture(64, 16, [](Painter& p) {
        p.Fill(Theme::kYellow).Polyline({{28, 3}, {35, 8}, {28, 13}}, 3, Theme::kYellow.Shaded(0.55f));
    });
    // The chevron picture is filled edge to edge, so unlike the stickers it needs no alpha
    // blending.
    line->material = MakeMaterial({.texture = chevrons, .shading = Shading::Unlit, .takesHaze = false});
}

}  // namespace

Ref<Object> AddMapPin(Ref<Object> parent, Ridu2017GPSPin::PinType type) {
    const Ref<Object> pin = parent->AddChild("GPS Pin");
    pin->isStatic = false;
    pin->Add<Ridu2017GPSPin>()->type = type;
    // The pin looks down, as the camera does; its symbol is held up above the route.
    AddSticker(pin, "Symbol", PinSticker(type), Vec2{kPinSize}, -kForward * Ridu2017GPSRoute::kLineHeight);
    return pin;
}

void AddPhoneMap(CareerScene& scene) {
    // Outside the open city nothing is made, and gameSwitch->gps and mapCamera stay as they were.
    if (!scene.IsOpenCity()) return;
    const auto ground = NewObject("Navigation")->Add<NavMesh>();
    ground->clearance = 4;
    AddNavigationGround(*ground, OpenCityPlan());

    const Ref<Object> gps = scene.gameSwitch->gps = NewObject("GPS");
    gps->SetLayer(kLayerMap);
    gps->Add<Ridu2017GPS>();
    DrawCity(gps, OpenCityPlan());
    // Must come before the follower and the route, as both are given this camera's object.
    scene.mapCamera = AddMapCamera(gps);
    const auto follower = gps->Add<Ridu2017GPSCamera>();
    follower->car = scene.playerCar;
    follower->camera = scene.mapCamera->object;
    AddRoute(gps, scene.playerCar, scene.mapCamera->object);
}

}  // namespace kerb
