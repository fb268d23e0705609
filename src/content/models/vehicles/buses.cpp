/*
 * Builds a playable bus from a design. BuildPlayerBus makes the coachwork and chassis,
 * AddBusFittings cuts the doorways and adds floor, seats, door leaves and route displays, and the
 * resulting parts go on to AddBusStopGear. Fixed interior parts collect in the coachwork's mesh
 * and are assembled as one shell at the end, while leaves and displays become objects of their own
 * because they move or change.
 */
#include "content/models/vehicles/buses.h"

#include "career/vehicle/car_prefab.h"
#include "content/art/painter.h"
#include "content/models/vehicles/bus_stop_gear.h"
#include "content/models/vehicles/player_model.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr Interval kDoorwayHeight{0.56f, 3.62f};
constexpr Color kLining = Rgb(0xC9C2B0);
constexpr Color kHandrail = Rgb(0xFFC629);

MaterialPtr MakeDisplayMaterial() {
    // The static texture is painted on the first call and shared, while a material is made on each
    // call, so one bus can scroll its display without moving another's.
    static const TexturePtr rows = PaintTexture(256, 128, [](Painter& p) {
        constexpr const char* kRoutes[] = {"12 HARBOUR", "27 OLD TOWN", "42 CITY PARK"};
        p.Fill(Rgb(0x0B0C0F));
        // The texture has four rows of 32 pixels. Writing starts at the second, which leaves the
        // top one blank for a bus with no route; the names fill 32 to 128.
        float y = 32;
        for (const char* route : kRoutes) {
            p.FitText(route, {10, y + 5, 236, 22}, Rgb(0xFFB020), Font::Black);
            y += 32;
        }
    });
    return MakeMaterial({.texture = rows, .shading = Shading::Unlit});
}

/// One display at each end, above the window.
void AddDisplays(Ref<Object> bus, const Coachwork& coach, Interval height, const MaterialPtr& material) {
    MeshBuilder displays(material);
    // Maps the quads to the top quarter, the blank row. An offset of -0.25 in v moves down to "12
    // HARBOUR", and -0.75 to "42 CITY PARK".
    displays.Cell({0, 0.75f, 1, 0.25f});
    for (const BodyView end : {BodyView::Front, BodyView::Rear}) {
        const Vec3 outward = TowardViewer(end);
        // Taken from the outward direction, so it flips between the ends and the text reads the
        // right way round on both.
        const Vec3 right = Cross(outward, kUp) * 1.15f;
        const Vec3 low = coach.On(end, {0, height.from}) + outward * 0.04f;
        const Vec3 high = coach.On(end, {0, height.to}) + outward * 0.06f;
        displays.Quad(low - right, high - right, high + right, low + right);
    }
    displays.AttachTo(bus->AddChild("Route Display"))->castsShadow = false;
}

/// Floor, step and handrails, behind a hole in the side.
void AddDoorway(Coachwork& coach, Interval length) {
    const auto [low, high] = kDoorwayHeight;
    coach.CutPanel(
        {BodyView::Right, {{length.from, low}, {length.to, low}, {length.to, high}, {length.from, high}}, 1},
        kLining);
    const float side = coach.bounds.max.x - 0.06f;
    coach.Trim(Rgb(0x454A53), Sheen::Matte)
        .BoxBetween({-side, 0.5f, length.from - 0.1f}, {side - 0.5f, kBusFloorHeight, length.to + 0.1f},
                    kFacesButBottom);
    coach.mesh.BoxBetween({side - 0.5f, 0.48f, length.from}, {side, low, length.to}, kFacesButBottom);
    // A bright edge on the floor: it rises 0.01 above it and stands 0.01 beyond it, so that it is
    // not buried in the floor box.
    coach.Trim(kHandrail).BoxBetween({side - 0.6f, kBusFloorHeight - 0.05f, length.from},
                                     {side - 0.49f, kBusFloorHeight + 0.01f, length.to}, kFacesButBottom);
    for (const float z : {length.from + 0.12f, length.to - 0.12f}) {
        coach.mesh.Cylinder({side - 0.7f, kBusFloorHeight, z}, {side - 0.7f, high + 0.3f, z}, 0.04f, 6,
                            Caps::None);
    }
}

void AddSeats(Coachwork& coach) {
    // Lies 0.01 below the doorway floors, which overlap it around the back doorway, so that the
    // surfaces don't flicker.
    coach.Trim(Rgb(0x454A53), Sheen::Matte).Panel({0, kBusFloorHeight - 0.01f, 0}, Vec2{3.5f, 7.2f}, kUp);
    coach.Trim(Rgb(0x2D63B5), Sheen::Matte);
    // The last seat, at 6.2, is the driver's and must match "Driver Seat" in BuildPlayerBus.
    for (const float z : {-2.6f, -1.2f, 0.2f, 1.6f, 6.2f}) {
        coach.mesh.Box({-1.05f, 1.35f, z}, {1.3f, 0.22f, 0.7f})
            .Box({-1.05f, 1.85f, z - 0.38f}, {1.3f, 1.1f, 0.16f});
    }
}

/// A glazed leaf that follows the curve of the side.
Ref<Object> AddLeaf(Ref<Object> doors, const Coachwork& coach, std::string name, Interval length) {
    const float middle = length.Middle();
    const Vec3 origin = Flat(coach.On(BodyView::Right, {middle, 1.5f}));
    const auto at = [&](float y, float z, float proud) {
        // The side is measured at length 0 for the whole leaf, so it curves with the height but
        // stays straight along the bus and can slide. Subtracting the origin puts the mesh around
        // the leaf's own pivot; AddTo puts it back in place.
        return Vec3{coach.On(BodyView::Right, {0, y}).x + proud, y, z} - origin;
    };
    MeshBuilder leaf(coach.material);
    std::vector<Polyline> sections;
    // The frame overlaps the hole by 0.02 above and below. The strips added later stand 0.015 in
    // front of it.
    for (const float y : {kDoorwayHeight.from - 0.02f, 1.2f, 2.4f, kDoorwayHeight.to + 0.02f}) {
        sections.push_back({at(y, length.from, -0.06f), at(y, length.from, 0.02f), at(y, length.to, 0.02f),
                            at(y, length.to, -0.06f)});
    }
    leaf.Paint(Rgb(0x1B1E24)).Texel(UvOfSheen(Sheen::Satin)).Loft(sections);
    const auto strip = [&](std::initializer_list<float> heights) {
        std::vector<Polyline> rows;
        for (const float y : heights)
            rows.push_back({at(y, length.from + 0.12f, 0.035f), at(y, length.to - 0.12f, 0.035f)});
        leaf.Sheet(rows);
    };
    leaf.Gradient(Rgb(0x16222F), 0.8f, Rgb(0x3C5A78), kDoorwayHeight.to).Texel(UvOfSheen(Sheen::Mirror));
    strip({0.85f, 1.2f, 1.85f});
    strip({2.0f, 2.4f, 3.48f});
    leaf.Paint(kHandrail).Texel(UvOfSheen(Sheen::Satin));
    strip({1.88f, 1.97f});
    return leaf.AddTo(doors, std::move(name), origin);
}

}  // namespace

BusParts AddBusFittings(Ref<Object> bus, Coachwork& coach, Interval displayHeight) {
    AddDoorway(coach, kBusFrontDoorway);
    AddDoorway(coach, kBusBackDoorway);
    AddSeats(coach);
    coach.AddLining(kLining);
    const Ref<Object> doors = bus->AddChild("Doors");
    const float split = kBusBackDoorway.Middle();
    const BusParts parts{AddLeaf(doors, coach, "Front Door", kBusFrontDoorway),
                         AddLeaf(doors, coach, "Back Door Left", {kBusBackDoorway.from, split}),
                         AddLeaf(doors, coach, "Back Door Right", {split, kBusBackDoorway.to}),
                         MakeDisplayMaterial()};
    AddDisplays(bus, coach, displayHeight, parts.displayMaterial);
    return parts;
}

void BuildPlayerBus(Ref<Object> root, const BusDesign& design) {
    Coachwork coach(design.body, BodyDetail::Near, MakeBodyMaterial(design.body, 1024));
    const auto prefab = AddPlayerChassis(root, coach, 1);
    const Ref<Object> bus = prefab->object;
    AddBusStopGear(bus, AddBusFittings(bus, coach, design.displayHeight), coach.bounds.max.x);
    // Has to come after the fittings, which still cut holes in the body and add to its mesh.
    coach.Assemble().AddTo(bus, "Shell");

    const float kerb = coach.bounds.max.x + 1;
    const Vec3 front{kerb, 0, kBusFrontDoorway.Middle()};
    const Vec3 back{kerb, 0, kBusBackDoorway.Middle()};
    prefab->clientDoorPosition = bus->AddChild("Client Door", front, {0, 270, 0});
    prefab->clientOutDoorPosition = bus->AddChild("Client Exit", back);
    // Ends up 5 outside the body, level with the last point of the "Way Out" route.
    prefab->goAway = bus->AddChild("Go Away", back + kRight * 4.0f);
    prefab->playerDoorPosition = prefab->clientDoorPosition;
    prefab->playerSitPosition = bus->AddChild("Driver Seat", {-1.05f, kBusFloorHeight, 6.2f});
}

}  // namespace kerb
