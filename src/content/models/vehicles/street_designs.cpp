/*
 * Describes the street vehicles as data: hulls, glass, seams, axles, lamps and plate, from which a
 * Coachwork later builds the mesh. Some designs start from another and overwrite parts of it, so a
 * change to the saloon, the SUV or the lorry reaches those too. Lengths run along z with the nose
 * positive, and heights start at the ground. Liveries and fittings are stored in the design as
 * functions, to be called with a Livery or a Coachwork.
 */
#include "content/models/vehicles/street_designs.h"

#include "content/models/vehicles/car_designs.h"
#include "content/models/vehicles/coachwork/coachwork.h"
#include "content/models/vehicles/design_colors.h"

namespace kerb {
namespace {

/// A lower body whose top runs from `boot` at the tail over `belt` to `bonnet` at the nose.
Hull LowerBody(Interval length, float boot, float belt, float bonnet, float sill = 0.38f) {
    // Points of top are z and height, from tail to nose; points of side are a fraction of the
    // height and a half width; points of tail and nose are such a fraction and a z. For the
    // saloon, -3.35 to 3.25, the top passes 1.42 at -3.35, 1.45 at -2.35, 1.41 at 1.95 and 1.18 at
    // 3.25. The body must be longer than 2.3, or the two middle points would change places.
    const auto [tail, nose] = length;
    return {.bottom = sill,
            .top = {{tail, boot}, {tail + 1, belt}, {nose - 1.3f, belt - 0.04f}, {nose, bonnet}},
            .side = {{0, 1.36f}, {0.3f, 1.44f}, {0.6f, 1.45f}, {1, 1.38f}},
            .tail = {{0, tail + 0.14f}, {0.45f, tail}, {1, tail + 0.07f}},
            .nose = {{0, nose - 0.12f}, {0.45f, nose}, {1, nose - 0.12f}},
            .edge = 0.16f};
}

/// A cabin that stands on `base` and whose roof spans `roof`.
Hull Cabin(Interval base, Interval roof, Interval height, float roofHalfWidth = 1.08f) {
    // Tail and nose lean from the base to the shorter roof, which gives the slant of rear window
    // and windscreen. The roof is highest halfway: for the saloon 2.2 at z -0.5, and 2.14 at both
    // ends. Callers set height.from a little below the belt, 1.36 against 1.45 there, so that the
    // two hulls overlap and no gap shows.
    return {.bottom = height.from,
            .top = {{roof.from, height.to - 0.06f},
                    {(roof.from + roof.to) / 2, height.to},
                    {roof.to, height.to - 0.06f}},
            .side = {{0, 1.34f}, {1, roofHalfWidth}},
            .tail = {{0, base.from}, {1, roof.from}},
            .nose = {{0, base.to}, {1, roof.to}},
            .tailRound = 0.45f,
            .noseRound = 0.55f,
            .edge = 0.17f};
}

/// Head and tail lamps whose lower edges are at these heights.
Lamps PlainLamps(float head, float tail, float tailHeight = 0.28f, float tailInner = 0.8f) {
    return {.head = BoxLens({0.7f, 1.3f}, {head, head + 0.22f}),
            .tail = BoxLens({tailInner, 1.33f}, {tail, tail + tailHeight})};
}

void PaintPolice(Livery& livery) {
    constexpr Color kBlue = Rgb(0x1743A6);
    livery.AllAround([&] {
        livery.Band({0, 1.05f}, kBlue).Checkers({-3.6f, 3.6f}, {1.05f, 1.45f}, 2, kBlue);
    });
    livery.OnSides([&] { livery.Text("POLICE", {-1.45f, 2.2f}, 0.48f, kBlue); });
    livery.On(BodyView::Rear).Text("POLICE", {0, 1.68f}, 0.24f, kBlue);
}

void PaintAmbulance(Livery& livery) {
    constexpr Color kRed = Rgb(0xE2312B);
    livery.AllAround([&] { livery.Band({1.12f, 1.42f}, kRed); });
    livery.OnSides([&] {
        livery.Icon("emergency", {-1.5f, 2.42f}, 0.85f, Rgb(0x1F74D6))
            .Text("AMBULANCE", {-1.5f, 1.75f}, 0.28f, kRed);
    });
    livery.On(BodyView::Rear).Text("AMBULANCE", {0, 1.68f}, 0.18f, kRed);
    livery.On(BodyView::Top).Icon("emergency", {0, -1.4f}, 1.7f, Rgb(0x1F74D6));
}

// The band runs up to 4 and the roof box out to 2 each way, past the 3.12 roof and the half width
// of 1.45, so that no orange is left along the edges.
void PaintService(Livery& livery) {
    livery.AllAround([&] { livery.Band({2.8f, 4}, kChalk); });
    livery.On(BodyView::Top).Box({-2, 2}, {-4, 1.5f}, kChalk);
    livery.OnSides([&] {
        livery.Icon("build", {-1.5f, 2.32f}, 0.7f, kChalk).Text("CITY SERVICE", {-1.4f, 1.7f}, 0.26f, kInk);
    });
}

void PaintParcels(Livery& livery) {
    livery.AllAround([&] { livery.Band({0, 1.35f}, Rgb(0xFFC629)); });
    livery.OnSides([&] {
        livery.Icon("inventory_2", {-1.5f, 2.4f}, 0.75f, Rgb(0xFFC629))
            .Text("PARCELS", {-1.5f, 1.72f}, 0.34f, kChalk);
    });
}

struct VanLook {
    Color paint;
    void (*livery)(Livery&);
};
// Indexed by the value of VanLivery, so the entries must keep the order of that enum, and a new
// livery needs one at its own place. VanLivery::Service is 2 and picks the orange paint with
// PaintService.
constexpr VanLook kVanLooks[] = {{kChalk, PaintPolice},
                                 {kChalk, PaintAmbulance},
                                 {Rgb(0xF58A1F), PaintService},
                                 {Rgb(0x6A3FB5), PaintParcels}};

void PaintFishTruck(Livery& livery) {
    constexpr Color kSea = Rgb(0x1B8FC4);
    livery.OnSides([&] {
        // The chalk is painted past each edge of the box, which spans z -4.15 to 1.12 and heights
        // 1.42 to 3.75, and stops short of the cab at 1.25. The blue strip comes second because it
        // lies over the chalk.
        livery.Box({-4.3f, 1.15f}, {1.3f, 4}, kChalk).Box({-4.3f, 1.15f}, {1.3f, 1.85f}, kSea);
        livery.Icon("sailing", {-1.5f, 3.1f}, 0.95f, kSea)
            .Text("HARBOUR FISH", {-1.5f, 2.28f}, 0.38f, kSea.Shaded(0.7f));
    });
    livery.On(BodyView::Top).Box({-2, 2}, {-5, 1.15f}, kChalk);
    livery.On(BodyView::Front).Band({3.0f, 4}, kChalk);
    livery.On(BodyView::Rear).Band({1.3f, 4}, kChalk).Box({-1.2f, 1.2f}, {1.45f, 3.5f}, Rgb(0xCDD3DB));
    // Eight slats, from 1.7 to 3.45, within the door that ends at 3.5.
    for (float y = 1.7f; y < 3.5f; y += 0.25f) livery.Line({{-1.2f, y}, {1.2f, y}}, 0.025f, Rgb(0x8A929E));
}

}  // namespace

// The points of side, tail and nose share one value each, so the walls stand upright: the fish
// truck's box is 3.1 wide and 2.33 high.
Hull BoxHull(Interval length, Interval height, float halfWidth) {
    return {.bottom = height.from,
            .top = {{length.from, height.to}, {length.to, height.to}},
            .side = {{0, halfWidth}, {1, halfWidth}},
            .tail = {{0, length.from}, {1, length.from}},
            .nose = {{0, length.to}, {1, length.to}},
            .tailRound = 0.15f,
            .noseRound = 0.15f,
            .squareness = 8,
            .edge = 0.08f,
            .crown = 0.02f};
}

// The pillar and the middle seam share z -0.35, so the edge between the doors meets the post
// between the windows. EstateDesign takes this design and relies on the cabin being the last hull
// and the rearmost seam the first.
VehicleDesign SaloonDesign(Color paint) {
    return {.paint = paint,
            .hulls = {LowerBody({-3.35f, 3.25f}, 1.42f, 1.45f, 1.18f),
                      Cabin({-2.65f, 1.85f}, {-1.6f, 0.6f}, {1.36f, 2.2f})},
            .glazing = {.height = {1.53f, 2.0f},
                        .pillars = {-0.35f},
                        .rearPillar = 0.25f,
                        .windscreen = {1.56f, 2.04f},
                        .rearWindow = {1.6f, 2.02f}},
            .doorSeams = {-1.9f, -0.35f, 1.25f},
            .axles = {.front = 2, .rear = -2},
            .bumpers = {.color = paint, .sheen = Sheen::Paint, .depth = 0.07f},
            .lamps = PlainLamps(0.85f, 0.98f, 0.26f, 0.6f),
            .grille = {.height = {0.86f, 1.05f}, .bars = 2},
            .plate = "KB 418",
            .plateHeight = 1.04f};
}

VehicleDesign HatchbackDesign(Color paint) {
    return {.paint = paint,
            .hulls = {LowerBody({-2.85f, 3.0f}, 1.5f, 1.48f, 1.2f),
                      Cabin({-2.8f, 1.95f}, {-2.25f, 0.65f}, {1.38f, 2.3f})},
            .glazing = {.height = {1.57f, 2.1f},
                        .pillars = {-0.55f},
                        .rearPillar = 0.3f,
                        .windscreen = {1.56f, 2.14f},
                        .rearWindow = {1.68f, 2.1f}},
            .doorSeams = {-0.55f, 1.25f},
            .axles = {.front = 1.95f, .rear = -1.9f, .rim = {.count = 4}},
            .lamps = {.head = RoundLens({0.95f, 0.99f}, 0.16f),
                      .tail = RoundLens({1.02f, 1.14f}, 0.18f),
                      .areRound = true},
            .grille = {.height = {0.86f, 1.06f}, .bars = 2},
            .plate = "ZIP 77",
            .plateHeight = 1.1f};
}

VehicleDesign EstateDesign(Color paint) {
    VehicleDesign design = SaloonDesign(paint);
    design.hulls.back() = Cabin({-3.3f, 1.85f}, {-2.9f, 0.65f}, {1.36f, 2.26f}, 1.12f);
    // Assigning the whole struct sets fields not named here back to their defaults instead of
    // keeping the saloon's; the same goes for the rim and bumpers below.
    design.glazing = {.height = {1.53f, 2.06f},
                      .pillars = {-1.8f, -0.35f},
                      .rearPillar = 0.1f,
                      .windscreen = {1.56f, 2.1f},
                      .rearWindow = {1.58f, 2.06f}};
    design.doorSeams.front() = -1.8f;
    design.axles.rim = {.pattern = RimPattern::Hubcap, .count = 8};
    design.bumpers = {};
    design.lamps = PlainLamps(0.85f, 0.88f, 0.42f, 1.0f);
    design.plate = "FAM 5";
    design.fittings = [](Coachwork& coach) {
        if (coach.detail != BodyDetail::Far) AddRoofRails(coach, {-2.6f, 0.1f});
    };
    return design;
}

VehicleDesign SuvDesign(Color paint) {
    return {.paint = paint,
            .hulls = {LowerBody({-3.15f, 3.15f}, 1.75f, 1.75f, 1.6f, 0.52f),
                      Cabin({-3.1f, 1.7f}, {-2.85f, 0.85f}, {1.66f, 2.66f}, 1.18f)},
            .glazing = {.height = {1.85f, 2.44f},
                        .pillars = {-1.65f, -0.3f},
                        .rearPillar = 0.1f,
                        .windscreen = {1.88f, 2.48f},
                        .rearWindow = {1.92f, 2.46f}},
            .doorSeams = {-1.65f, -0.3f, 1.15f},
            .axles = {.front = 2,
                      .rear = -2,
                      .radius = 0.65f,
                      .tyreWidth = 0.5f,
                      .rim = {.count = 6, .size = 0.6f}},
            .bumpers = {.height = {0.56f, 1.0f}},
            .lamps = PlainLamps(1.18f, 1.1f, 0.46f, 1.0f),
            .grille = {.height = {1.08f, 1.42f}, .bars = -7},
            .plate = "4X4 21",
            .plateHeight = 0.8f,
            .fittings = [](Coachwork& coach) {
                // On gives the point of the tail at that height, so the drum follows the hull if
                // its shape changes. Its radius of 0.5 reaches down to 0.95, above the plate at
                // 0.8, and the end against the body needs no cap.
                const Vec3 mount = coach.On(BodyView::Rear, {0, 1.45f});
                coach.Trim(Rgb(0x2B2E34)).Cylinder(mount, mount - kForward * 0.28f, 0.5f, 10, Caps::End);
            }};
}

// Keeps the SUV's axle positions, wheel radius, lamps and plate height. Replacing the fittings
// also removes the drum from the tail.
VehicleDesign PickupDesign(Color paint) {
    VehicleDesign design = SuvDesign(paint);
    design.hulls = {LowerBody({-3.55f, 3.2f}, 1.72f, 1.72f, 1.56f, 0.52f),
                    Cabin({-0.75f, 1.75f}, {-0.6f, 0.85f}, {1.62f, 2.6f}, 1.16f)};
    design.glazing = {.height = {1.82f, 2.38f},
                      .rearPillar = 0.08f,
                      .windscreen = {1.84f, 2.42f},
                      .rearWindow = {1.92f, 2.38f}};
    design.doorSeams = {-0.45f, 1.15f};
    design.axles.rim = {.pattern = RimPattern::Lorry, .count = 6, .size = 0.56f};
    design.bumpers = {.height = {0.6f, 0.95f}, .color = Rgb(0xD0D5DC), .sheen = Sheen::Mirror};
    design.grille.bars = 3;
    design.plate = "HAUL 3";
    design.livery = [](Livery& livery) {
        // The body is closed at 1.72; the load bed is a dark rectangle painted on top, from z
        // -3.25 to -0.9, just behind the cabin at -0.75.
        livery.On(BodyView::Top)
            .Use(Sheen::Matte)
            .Box({-1.12f, 1.12f}, {-3.25f, -0.9f}, Rgb(0x24272D), 0.12f);
    };
    design.fittings = [](Coachwork& coach) {
        coach.Trim(Rgb(0xC79A5B), Sheen::Matte)
            .Box({-0.45f, 1.98f, -1.55f}, {0.95f, 0.5f, 0.9f}, kFacesButBottom);
        coach.Trim(Rgb(0xA97C45), Sheen::Matte)
            .Box({0.5f, 1.92f, -2.45f}, {0.8f, 0.36f, 1.1f}, kFacesButBottom);
    };
    return design;
}

// The hulls are chassis, then cab, and callers insert their load body between the two, so that the
// cab stays last. The tail must lie behind the rear wheels, which reach back to -2.85; the callers
// pass -3.7 to -4.5.
VehicleDesign LorryDesign(Color paint, float tail) {
    Hull chassis = BoxHull({tail, 3.5f}, {0.55f, 1.5f}, 1.5f);
    chassis.noseRound = 0.4f;
    chassis.squareness = 6;
    const Hull cab{.bottom = 1.38f,
                   .top = {{1.25f, 3.08f}, {3.1f, 3.04f}},
                   .side = {{0, 1.5f}, {1, 1.36f}},
                   .tail = {{0, 1.25f}, {1, 1.25f}},
                   .nose = {{0, 3.5f}, {0.3f, 3.48f}, {1, 3.15f}},
                   .tailRound = 0.2f,
                   .noseRound = 0.4f,
                   .squareness = 6};
    return {.paint = paint,
            .hulls = {chassis, cab},
            .glazing = {.height = {2.0f, 2.76f}, .rearPillar = 0.35f, .windscreen = {1.98f, 2.82f}},
            .doorSeams = {},
            .axles = {.front = 2.2f,
                      .rear = -2.2f,
                      .halfTrack = 1.24f,
                      .radius = 0.65f,
                      .tyreWidth = 0.52f,
                      .rim = {.pattern = RimPattern::Lorry, .count = 8, .size = 0.58f}},
            .bumpers = {.height = {0.55f, 0.95f}},
            .lamps = {.head = BoxLens({0.85f, 1.36f}, {1.02f, 1.28f}),
                      .tail = BoxLens({0.85f, 1.38f}, {1.0f, 1.24f})},
            .grille = {.halfWidth = 0.7f, .height = {1.04f, 1.72f}},
            .plate = "TRK 90",
            .plateHeight = 1.12f};
}

VehicleDesign BoxTruckDesign() {
    VehicleDesign design = LorryDesign(Rgb(0x1B8FC4), -4.1f);
    // Goes in after the chassis. The box starts at 1.42, inside the chassis with its top at 1.5,
    // and ends at z 1.12, which leaves a slit of 0.13 before the cab.
    design.hulls.insert(design.hulls.begin() + 1, BoxHull({-4.15f, 1.12f}, {1.42f, 3.75f}, 1.55f));
    design.livery = PaintFishTruck;
    return design;
}

VehicleDesign VanDesign(VanLivery livery) {
    const VanLook& look = kVanLooks[static_cast<int>(livery)];
    Hull lower = LowerBody({-3.6f, 3.35f}, 1.68f, 1.68f, 1.4f, 0.42f);
    // The belt widens from 1.38 to 1.45 and the tail ends at -3.6, the values at the foot of the
    // box above, so that the two hulls meet without a step.
    lower.side.back().y = 1.45f;
    lower.tail = {{0, -3.55f}, {1, -3.6f}};
    lower.tailRound = 0.3f;
    lower.edge = 0.1f;
    const Hull box{.bottom = 1.54f,
                   .top = {{-3.5f, 3.1f}, {0, 3.12f}, {1.4f, 2.98f}},
                   .side = {{0, 1.45f}, {1, 1.3f}},
                   .tail = {{0, -3.6f}, {1, -3.5f}},
                   .nose = {{0, 2.5f}, {1, 1.4f}},
                   .tailRound = 0.3f,
                   .noseRound = 0.5f};
    // Side glass runs forward from 0.45 without a set end, which leaves the panel behind it free
    // for lettering.
    return {.paint = look.paint,
            .hulls = {lower, box},
            .glazing = {.height = {1.82f, 2.6f},
                        .length = {0.45f, kInfinity},
                        .windscreen = {1.8f, 2.72f},
                        .rearWindow = {2.0f, 2.72f}},
            .doorSeams = {0.35f, 1.35f},
            .axles = {.front = 2.15f,
                      .rear = -2.1f,
                      .radius = 0.58f,
                      .rim = {.pattern = RimPattern::Hubcap, .count = 8, .size = 0.6f}},
            .bumpers = {.height = {0.46f, 0.86f}},
            .lamps = PlainLamps(1.02f, 0.98f, 0.5f, 1.04f),
            .grille = {.height = {0.94f, 1.26f}, .bars = 3},
            .plate = "VAN 112",
            .plateHeight = 0.68f,
            .livery = look.livery};
}

}  // namespace kerb
