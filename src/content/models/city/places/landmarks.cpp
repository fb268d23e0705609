/*
 * Models one-off structures, each in a frame of its own whose +z is the front, and hands the
 * finished shape to the scenery, to be placed by position and yaw. Shared helpers draw halls,
 * towers and arches into the caller's mesh builder and return the height they reached, so the
 * caller can stack roofs and spires on them. Colliders are plain boxes added afterwards, much
 * simpler than the shapes. Builder settings such as paint, material and crease carry over from one
 * shape to the next, so the order of calls matters. The wheel is the one structure that moves.
 */
#include "content/models/city/places/landmarks.h"

#include "content/models/city/buildings/facades.h"
#include "content/models/city/buildings/shop_fronts.h"
#include "content/models/city/places/harbour.h"
#include "content/models/kit/stock_materials.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/clock.h"

namespace kerb {
namespace {

constexpr Color kLimestone = Rgb(0xF2E6CC);
constexpr Color kCopper = Rgb(0x5CB09C);
constexpr Color kSignalRed = Rgb(0xD8402F);
constexpr Color kGold = Rgb(0xF0C040);
constexpr Color kSnow = Rgb(0xF6F6F2);
constexpr Covering kAshlar{Surface::Setts, Rgb(0xF4E2C0)};

/// Turns its object about its own z axis.
class WheelTurner : public Component {
    // At this rate a full turn takes 120 seconds.
    static constexpr float kDegreesPerSecond = 3;

    // Scaling by the frame's time keeps the speed the same at any frame rate.
    void OnFrame() override { object->Rotate({0, 0, kDegreesPerSecond * Time::Delta()}); }
};

/// Runs `shapes` towards each of the four sides of a point.
void OnFourSides(MeshBuilder& mesh, Vec3 centre, const std::function<void()>& shapes) {
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The turned frame lasts as long as `side` does, so it needs its name even though nothing
        // reads it. Whatever `shapes` draws along +z comes out on the side whose turn it is.
        const auto side = mesh.At(centre, {0, yaw, 0});
        shapes();
    }
}

/// A box of tall storeys with windows, under a cornice. Returns the height of its top.
float AddHall(MeshBuilder& mesh, const Facade& facade, Rect plan, int storeys) {
    // Three storeys put the top of the walls at 1 + 3 * 6.4 = 20.2, and the cornice brings the
    // returned height to 21.4. Two storeys give 13.8 and 15.
    constexpr float kTall = 6.4f;
    const Outline corners = CornersOf(plan);
    // The plinth starts 2 below the foot, so the walls still reach the ground where it falls away
    // a little.
    Plain(mesh, facade.wall.Shaded(0.8f)).Crease(0).ExtrudeY(corners, -2, 1, Caps::None);
    // One counter walks round the four walls and then up a storey: i = 6 is wall 2 of storey 1.
    for (int i = 0; i < 4 * storeys; ++i) {
        const Vec2 right = corners[i % 4];
        const Vec2 left = corners[(i + 1) % 4];
        const int storey = i / 4;
        const float y = 1 + storey * kTall;
        // The second argument is the length of the wall in steps of 5.4, rounded down: 48 gives 8
        // and 19 gives 3.
        mesh.Use(FacadeMaterial())
            .Cell(facade.Cell(i, static_cast<int>(Distance(left, right) / 5.4f)))
            .Paint(kWhite);
        mesh.Quad({left.x, y, left.y}, {left.x, y + kTall, left.y}, {right.x, y + kTall, right.y},
                  {right.x, y, right.y});
    }
    const float top = 1 + storeys * kTall;
    // A negative inset widens the plan, so the cornice overhangs the walls by 0.8.
    Plain(mesh, facade.trim).ExtrudeY(CornersOf(InsetArea(plan, -0.8f)), top, top + 1.2f);
    return top + 1.2f;
}

// A lathe of four sides makes a square whose corners lie at the given radius, hence half the
// diagonal, 0.707 of the side. The turn by 45 degrees brings its sides parallel to the axes. It
// draws in whatever material the caller has set.
void AddPyramid(MeshBuilder& mesh, Vec3 foot, float side, float height) {
    const auto turned = mesh.At(foot, {0, 45, 0});
    mesh.Crease(0).Lathe({{0, 0}, {side * 0.707f, 0}, {0, height}}, 4);
}

/// A round-headed opening in a pale surround, divided down the middle, that looks along +z.
void AddArch(MeshBuilder& mesh, Vec3 foot, Vec2 size, Color color = Rgb(0x34404C)) {
    // The arc is centred half a width below the crown. For a size of 5 by 8.5 the centre is at 6
    // and the radius 2.5. Growing it by 0.5 raises the crown to 9 and widens the sides, but leaves
    // the foot at 0.
    const auto arch = [&](float grown) {
        const float radius = size.x / 2 + grown;
        Outline outline = ArcOutline({0, size.y - size.x / 2}, radius, 0, 180, 6);
        outline.insert(outline.end(), {{-radius, 0}, {radius, 0}});
        return outline;
    };
    // Surround, opening and dividing bar lie 0.1 apart in depth, so that they don't flicker
    // against each other.
    Plain(mesh, kLimestone).Panel(foot, arch(0.5f), kForward);
    mesh.Paint(color).Panel(foot + kForward * 0.1f, arch(0), kForward);
    mesh.Paint(color.Shaded(0.5f)).Panel(foot + Vec3{0, size.y / 2, 0.2f}, Vec2{0.16f, size.y}, kForward);
}

/// A square tower with a door, four clock faces and a belfry. Returns the height of its top.
float AddBellTower(MeshBuilder& mesh, Vec3 foot, float side, float height, const Covering& stone) {
    // Panels stand 0.15 in front of the wall, so that they aren't lost in it. The bands of stone
    // stand out further, by 0.6.
    const float face = side / 2 + 0.15f;
    // The centre and size together make the shaft run from -2 up to exactly `height`.
    Cover(mesh, stone).Box(foot + kUp * (height / 2 - 1), {side, height + 2, side}, kFaceWalls);
    // The bands frame what lies between them: the clocks between the second and third, the belfry
    // between the third and fourth. The lowest stays below the second only for a height above
    // about 31.
    for (const float y : {height * 0.35f, height - 20, height - 10, height}) {
        Plain(mesh, kLimestone).Box(foot + kUp * y, {side + 1.2f, 0.9f, side + 1.2f});
    }
    OnFourSides(mesh, foot, [&] {
        mesh.Use(ShopFrontMaterial())
            .Cell(ClockFaceCell())
            .Paint(kWhite)
            .Panel({0, height - 15, face}, Vec2{7, 7}, kForward);
        for (const float x : {-2.0f, 2.0f}) AddArch(mesh, {x, height - 8.5f, face}, {2.4f, 6.5f});
    });
    AddArch(mesh, foot + kForward * face, {5, 8.5f}, Rgb(0x6C4028));
    AddArch(mesh, foot + Vec3{0, height * 0.35f + 2, face}, {2.4f, 6});
    // Half the thickness of the topmost band is added, so that a roof sits on the band and not
    // inside it.
    return height + 0.45f;
}

void AddBeacon(Ref<Object> parent, Vec3 position, Color color, float size) {
    const Ref<Flare> flare = parent->AddChild("Beacon", position)->Add<Flare>();
    flare->color = color;
    flare->size = size;
    flare->isNightOnly = true;
}

// The rim is modelled around the origin in the x-y plane, so turning its object about z turns it
// about the hub. With 14 cabins in four colours the last takes the second colour and the first
// takes the first, so no neighbours match where the ring closes.
Shape ModelWheelRim(float radius) {
    constexpr int kCabins = 14;
    constexpr std::array kCabinColors{Rgb(0xF05A48), Rgb(0xFFC629), Rgb(0x38A8E0), Rgb(0x48C078)};
    MeshBuilder mesh;
    for (int i = 0; i < kCabins; ++i) {
        // Inside the turned frame the cabin is straight up. Only the next one has to be worked
        // out, a fourteenth of a turn on, to draw the straight piece of rim between them.
        const auto spoke = mesh.At(kZero, {0, 0, 360.0f * i / kCabins});
        const Vec3 tip = kUp * radius;
        const Vec3 next = Euler(0, 0, 360.0f / kCabins) * tip;
        mesh.Use(LampGlassMaterial()).Paint(kSnow).Cylinder(kZero, tip, 0.25f, 3, Caps::None);
        mesh.Cylinder(tip, next, 0.4f, 3, Caps::None).Cylinder(tip * 0.7f, next * 0.7f, 0.25f, 3, Caps::None);
        Plain(mesh, kCabinColors[i % kCabinColors.size()])
            .Cylinder(tip - kForward * 1.8f, tip + kForward * 1.8f, 2.1f, 8);
        // The windows lie at 1.9, just beyond the ends of the cabin at 1.8, and face outwards on
        // both sides.
        for (const float side : {-1.0f, 1.0f}) {
            mesh.Use(LampGlassMaterial())
                .Paint(Rgb(0x9CCCE4))
                .Panel(tip + kForward * (1.9f * side), EllipseOutline({2.8f, 2.8f}, 6), kForward * side);
        }
    }
    return mesh.Finish();
}

}  // namespace

void AddTownHall(Scenery& scenery, Vec2 place, float yaw) {
    // The hall's front wall is at z = -3. The tower, 10 square about z = -5, stands out of it and
    // brings its own front to z = 0, on `place`.
    constexpr Rect kPlan{-24, -22, 48, 19};
    MeshBuilder mesh;
    const float eaves = AddHall(mesh, PickFacade(WallFamily::Stone, scenery.dice), kPlan, 3);
    Cover(mesh, {Surface::Tiles, kCopper});
    // The roof slopes in from the eaves to a flat top. The inset of 7 must stay under half the
    // depth of 19, or the top would turn inside out; here it leaves 34 by 5.
    mesh.Loft(
        {AcrossY(CornersOf(kPlan), kUp * eaves), AcrossY(CornersOf(InsetArea(kPlan, 7)), kUp * (eaves + 8))},
        Caps::End);
    const Vec3 foot{0, 0, -5};
    const float top = AddBellTower(mesh, foot, 10, 54, {Surface::Setts, Rgb(0xD87858)});
    Plain(mesh, kCopper)
        .Lathe({{5.2f, 0}, {4.6f, 3.5f}, {1.6f, 6.5f}, {1.4f, 10}, {0, 18}}, 8, foot + kUp * top);
    // The collider stops at the eaves, so the roof and the tower above them aren't solid.
    AddSolidBox(scenery.AddLandmark("Town Hall", mesh.Finish(), scenery.OnLand(place), yaw), {-24, 0, -22},
                {24, eaves, -1.5f});
}

void AddChurch(Scenery& scenery, Vec2 place, float yaw) {
    MeshBuilder mesh;
    Cover(mesh, kAshlar).Crease(0).ExtrudeZ({{-11, -2}, {-11, 15}, {0, 25}, {11, 15}, {11, -2}}, -44, -5);
    // The pieces are drawn for +x and repeated for -x. The roof runs parallel to the gable about
    // 0.3 above it and overhangs the wall by 1.
    mesh.Mirrored([&] {
        Cover(mesh, {Surface::Tiles, Rgb(0xC85C40)})
            .Quad({12, 14.4f, -44.5f}, {0, 25.3f, -44.5f}, {0, 25.3f, -4.5f}, {12, 14.4f, -4.5f});
        AddArch(mesh, {8, 4, -4.85f}, {2.6f, 8}, Rgb(0x3C5C94));
        // Turned by 90 degrees, an arch that looks along +z looks out of the side wall at x = 11.
        // Its x then runs along the nave, whose middle is at z = -24.5, and the loop sets five
        // windows 7 apart.
        const auto side = mesh.At({11.15f, 0, -24.5f}, {0, 90, 0});
        for (float x = -14; x <= 14; x += 7) AddArch(mesh, {x, 4, 0}, {3, 8.5f}, Rgb(0x3C5C94));
    });
    const Vec3 foot{0, 0, -5};
    const float top = AddBellTower(mesh, foot, 10, 44, kAshlar);
    AddPyramid(Cover(mesh, {Surface::Tiles, kCopper}), foot + kUp * top, 9.6f, 27);
    // The ball sits on the point of the spire, at 44.45 + 27.
    Plain(mesh, kGold).Sphere(foot + kUp * (top + 27), 0.9f, 4);
    AddSolidBox(scenery.AddLandmark("Church", mesh.Finish(), scenery.OnLand(place), yaw), {-11, 0, -44},
                {11, 15, -2});
}

void AddMuseum(Scenery& scenery, Vec2 place, float yaw) {
    MeshBuilder mesh;
    const float eaves = AddHall(mesh, PickFacade(WallFamily::Stone, scenery.dice), {-29, -34, 58, 26}, 2);
    // The steps rise to 1, where the columns begin. The columns end at eaves - 1.5, the underside
    // of the pediment, so these heights have to change together.
    Plain(mesh, kLimestone).BoxBetween({-15, -2, -8}, {15, 1, 0}, kFacesButBottom);
    // The pediment reaches back to z = -12, 4 behind the front wall, so it joins the hall without
    // a gap.
    mesh.ExtrudeZ({{-14, eaves - 1.5f},
                   {-14, eaves + 0.3f},
                   {0, eaves + 6},
                   {14, eaves + 0.3f},
                   {14, eaves - 1.5f}},
                  -12, -1)
        .Crease(80);
    for (float x = -12.5f; x <= 12.5f; x += 5)
        mesh.Cone({x, 1, -2.5f}, {x, eaves - 1.5f, -2.5f}, 1, 0.8f, 6, Caps::None);
    AddArch(mesh, {0, 1, -7.85f}, {5, 9}, Rgb(0x6C4028));
    // The drum stands over the middle of the hall, which runs from z = -34 to -8. The profiles
    // that follow are pairs of radius and height above the eaves, and each ring starts where the
    // one below ends.
    const Vec3 drum{0, eaves, -21};
    mesh.Use(FacadeMaterial())
        .Cell(PickFacade(WallFamily::Stone, scenery.dice).Cell(0, 12))
        .Paint(kWhite)
        .Crease(50);
    mesh.Lathe({{11, 3}, {11, 10}}, 12, drum);
    Plain(mesh, kLimestone)
        .Lathe({{11.6f, 0}, {11.6f, 3}}, 12, drum)
        .Lathe({{11, 10}, {12, 10.2f}, {12, 11}}, 12, drum);
    mesh.Paint(kCopper).Lathe({{12, 11}, {10.6f, 16}, {7, 20.5f}, {2, 23}}, 12, drum);
    mesh.Paint(kGold).Lathe({{2, 23}, {2, 26}, {0, 31}}, 6, drum);
    // The box takes in the portico as well, so nobody can walk in between the columns.
    AddSolidBox(scenery.AddLandmark("Museum", mesh.Finish(), scenery.OnLand(place), yaw), {-29, 0, -34},
                {29, eaves, 0});
}

void AddRadioTower(Scenery& scenery, Vec2 place) {
    MeshBuilder mesh;
    // The two profiles leave a gap between heights 116 and 122. The ring of glass that follows
    // fills it, with the same radii at its edges.
    mesh.Paint(kSnow)
        .Lathe({{9, -2}, {5, 22}, {3.2f, 108}, {13, 116}}, 10)
        .Lathe({{14, 122}, {5, 127}, {2, 128}, {1.5f, 142}}, 10);
    mesh.Use(LampGlassMaterial()).Paint(Rgb(0x3C6C98)).Lathe({{13, 116}, {14, 122}}, 10);
    // Five bands of 8 carry the mast from 142 to 182. Each starts at the radius where the last one
    // ended: band 0 narrows from 1.5 to 1.28, band 1 from 1.28 to 1.06.
    for (int band = 0; band < 5; ++band) {
        const float y = 142 + band * 8.0f;
        Plain(mesh, band % 2 == 0 ? kSignalRed : kSnow)
            .Lathe({{1.5f - band * 0.22f, y}, {1.28f - band * 0.22f, y + 8}}, 5);
    }
    const Ref<Object> tower = scenery.AddLandmark("Radio Tower", mesh.Finish(), scenery.OnLand(place));
    AddSolidBox(tower, {-7, 0, -7}, {7, 20, 7});
    // The light is 1 above the tip of the mast.
    AddBeacon(tower, kUp * 183.0f, kSignalRed, 14);
}

void AddLighthouse(Scenery& scenery, Vec2 place) {
    MeshBuilder mesh;
    mesh.Paint(Rgb(0x948C80)).Crease(0).Lathe({{21, -1}, {15, 3.5f}, {9, 5}, {0, 5}}, 7).Crease(50);
    // The bands end at 37.5 with a radius of 3.3, which is where the gallery starts.
    for (int band = 0; band < 5; ++band) {
        const float y = 5 + band * 6.5f;
        mesh.Paint(band % 2 == 0 ? kSnow : kSignalRed)
            .Lathe({{5.4f - band * 0.42f, y}, {4.98f - band * 0.42f, y + 6.5f}}, 10);
    }
    mesh.Paint(Rgb(0x2C343C)).Lathe({{3.3f, 37.5f}, {4.8f, 38.2f}, {4.8f, 39.4f}}, 10);
    mesh.Paint(kSignalRed).Lathe({{0, 43}, {3.4f, 43}, {0, 46.5f}}, 10);
    mesh.Use(LampGlassMaterial()).Paint(Rgb(0xFFF0B8)).Lathe({{2.5f, 38}, {2.5f, 43}}, 8);
    // It is set at sea level and not on land, and its rock starts 1 below the water. The flare is
    // 3 out from the axis, clear of the lamp glass, whose radius is 2.5.
    AddBeacon(scenery.AddLandmark("Lighthouse", mesh.Finish(), {place.x, kSeaLevel, place.y}), {0, 41, 3},
              Rgb(0xFFF0C8), 26);
}

void AddBigWheel(Scenery& scenery, Vec2 place, float yaw) {
    constexpr float kRadius = 26;
    // The rim's lowest point is 5 above the ground. A cabin hangs 2.1 below that, so it passes 1.1
    // above the platform, which is 1.8 high.
    constexpr Vec3 kHub{0, kRadius + 5, 0};
    MeshBuilder stand;
    // The legs lean in to 2.8 from the wheel's plane at the hub. With their radius of 0.7 that
    // leaves 2.1 on each side, just enough for cabins whose windows are at 1.9.
    stand.Paint(kSnow).Mirrored([&] {
        for (const float side : {-1.0f, 1.0f})
            stand.Cylinder({13, 0, 5.5f * side}, kHub + kForward * (2.8f * side), 0.7f, 4, Caps::None);
    });
    stand.Paint(kSignalRed)
        .Cylinder(kHub - kForward * 3.4f, kHub + kForward * 3.4f, 2, 8)
        .Box({0, 0.9f, 0}, {30, 1.8f, 12}, kFacesButBottom);
    const Ref<Object> base = scenery.AddLandmark("Big Wheel", stand.Finish(), scenery.OnLand(place), yaw);
    AddSolidBox(base, {-15, 0, -6}, {15, 5, 6});

    // As a child placed at the hub, the rim has its origin on the axle and can turn while the
    // stand keeps still. It must not count as static, because its pose changes each frame.
    const Ref<Object> rim = base->AddChild("Rim", kHub);
    rim->isStatic = false;
    rim->Add<WheelTurner>();
    const Shape shape = ModelWheelRim(kRadius);
    ShowWithin(sight::kBuildings, shape, rim);
    // The same shape serves for the distant view, which starts where the near one ends and is
    // given a place and yaw of its own.
    scenery.AddFarLikeness(shape, sight::kBuildings, rim->Position(), yaw);
}

void AddSuspensionBridge(Scenery& scenery, Vec2 from, Vec2 to) {
    constexpr float kDeck = 36;
    constexpr float kTop = 112;
    const float length = Distance(from, to);
    // The cable is highest at the pylons, a quarter and three quarters of the way along, and sags
    // in parabolas to 41 at both ends and in the middle. At t = 0.125 it is halfway to a pylon: (1
    // - 0.5) squared is 0.25, so the height is 41 + 0.25 * 71 = 58.75.
    const auto cableAt = [&](float t) {
        const float fromPylon = std::abs(std::abs(t - 0.5f) - 0.25f) * 4;
        return Vec3{0, Lerp(kDeck + 5, kTop, (1 - fromPylon) * (1 - fromPylon)), t * length};
    };
    MeshBuilder mesh;
    // The deck runs on a quarter of the length past either end, and so stops 0.05 of the length
    // short of the islands' middles. It ends inside the hills as long as that is less than about
    // 118, their radius at deck height.
    FarPlain(mesh, kSignalRed)
        .Box({0, kDeck, length / 2}, {20, 4.5f, length * 1.5f}, kFaceWalls | kFaceBottom);
    for (const float t : {0.25f, 0.75f}) {
        mesh.Mirrored([&] { mesh.Box({10, kTop / 2, t * length}, {4.5f, kTop, 6}, kFaceWalls); });
        for (const float y : {62.0f, 86.0f, 108.0f}) mesh.Box({0, y, t * length}, {20, 5, 4}, kFaceWalls);
    }
    Polyline cable;
    // With 24 steps, points 6 and 18 fall exactly on the pylons. A count that isn't a multiple of
    // 4 would cut off the peaks.
    for (int i = 0; i <= 24; ++i) cable.push_back(cableAt(i / 24.0f));
    mesh.Tube(cable, 1.3f, 3, Caps::None);
    // The hangers span from deck to cable. That height is never less than 5, so no box turns
    // inside out.
    for (const Vec3 hook : cable)
        mesh.Box({0, (hook.y + kDeck) / 2, hook.z}, {0.9f, hook.y - kDeck, 0.9f}, kFaceLeft | kFaceRight);
    for (const float t : {-0.3f, 1.3f}) {
        Cover(mesh, {Surface::Grass, Rgb(0x509448)}).Tile({260, 260});
        mesh.Lathe({{200, -2}, {130, 30}, {70, 62}, {0, 74}}, 11, kForward * (t * length));
    }
    // The mesh starts at `from` and runs along +z, so the yaw alone aims it at `to`. The distance
    // of 0 means there is no near version to take over from, and it gets no collider.
    scenery.AddFarLikeness(mesh.Finish(), 0, {from.x, kSeaLevel, from.y},
                           YawOf({to.x - from.x, 0, to.y - from.y}));
}

void AddFountain(Scenery& scenery, Vec2 place) {
    MeshBuilder mesh;
    mesh.Paint(kLimestone).Lathe({{7, 0}, {7, 1.3f}, {6.2f, 1.3f}, {6.2f, 0.9f}}, 12);
    mesh.Lathe(
        {{1.3f, 0.9f}, {0.7f, 3.2f}, {3.2f, 4.2f}, {0.5f, 4.2f}, {0.4f, 6.2f}, {1.6f, 6.8f}, {0, 6.8f}}, 8);
    // The water lies at 1, above the basin's floor at 0.9 and below its rim at 1.3.
    mesh.Use(PolishedMaterial()).Paint(Rgb(0x48B4D8)).Lathe({{6.2f, 1}, {0, 1}}, 12);
    mesh.Use(ClearGlassMaterial())
        .Paint(Rgb(0xE0F4FF, 0.45f))
        .Lathe({{3.7f, 1}, {3.5f, 3.4f}, {3.1f, 4.25f}}, 8);
    mesh.Lathe({{2.1f, 4.2f}, {1.7f, 7.4f}, {0.7f, 8.8f}, {0, 8.4f}}, 8);
    const Ref<Object> fountain = scenery.buildings->AddChild("Fountain", scenery.OnLand(place));
    ShowWithin(sight::kBuildings, mesh.Finish(), fountain);
    // A square stands in for the round basin: its sides are inside the rim of 7, its corners about
    // 8.2 out.
    AddSolidBox(fountain, {-5.8f, 0, -5.8f}, {5.8f, 1.5f, 5.8f});
}

void AddBandstand(Scenery& scenery, Vec2 place) {
    MeshBuilder mesh;
    mesh.Paint(kLimestone).Crease(0).Lathe({{8, 0}, {8, 1.4f}, {0, 1.4f}}, 8).Paint(kSnow);
    for (int i = 0; i < 8; ++i) {
        // Each post is 6.6 tall about 4.7, and so reaches from the floor at 1.4 to the roof at 8.
        mesh.Box(Euler(0, 45.0f * i, 0) * Vec3{0, 4.7f, 7.2f}, {0.45f, 6.6f, 0.45f}, kFaceWalls);
    }
    mesh.Lathe({{0, 8}, {8.8f, 8}, {8.8f, 8.7f}}, 8)
        .Paint(kCopper)
        .Lathe({{8.8f, 8.7f}, {3, 11}, {0, 15}}, 8);
    const Ref<Object> stand = mesh.AddTo(scenery.buildings, "Bandstand", scenery.OnLand(place));
    AddSolidBox(stand, {-6.6f, 0, -6.6f}, {6.6f, 3, 6.6f});
}

}  // namespace kerb
