/*
 * Describes six cars as data, each with a function that paints its livery and, for all but one, a
 * function that adds fittings such as a wing or roof rails. A design function only fills in a
 * VehicleDesign; the stored functions run later, when a Livery or Coachwork is passed to them.
 * Each car has two hulls, the body first and the cabin last. Many coordinates in the painters and
 * fittings are plain numbers matched to one car's hulls, so a change of shape has to be followed
 * up there by hand.
 */
#include "content/models/vehicles/car_designs.h"

#include "content/models/vehicles/coachwork/coachwork.h"
#include "content/models/vehicles/design_colors.h"

namespace kerb {
namespace {

void PaintYellowCab(Livery& livery) {
    livery.OnSides([&] {
        // Only the ink squares are painted, so the cab's yellow shows between them as the second
        // colour.
        livery.Checkers({-1.3f, -0.3f}, {0.88f, 1.08f}, 2, kInk)
            .Box({-1.25f, 1.25f}, {0.66f, 0.72f}, kInk, 0.03f);
        livery.Disc({0.12f, 0.98f}, 0.16f, kInk).Icon("local_taxi", {0.12f, 0.98f}, 0.22f, kTaxiYellow);
        livery.Text("TAXI", {0.74f, 0.98f}, 0.2f, kInk);
    });
    // The top view is measured as (across, length). The chequers at about -3 lie on the boot lid,
    // behind the cabin's end at -2.68, and the number lies on the cabin roof. It repeats the plate
    // in YellowCabDesign, so change both together.
    livery.On(BodyView::Top)
        .Checkers({-0.72f, 0.73f}, {-3.16f, -2.92f}, 2, kInk)
        .Text("7K24", {0, -1.15f}, 0.3f, kInk);
}

void AddPushBar(Coachwork& coach) {
    // The bar is 0.12 deep and centred 0.13 ahead of the body's bounds, which leaves a gap of
    // 0.07. Mirrored repeats the upright at x = -0.5.
    const float z = coach.bounds.max.z + 0.13f;
    coach.Trim(kInk).Mirrored([&] { coach.mesh.BevelBox({0.5f, 0.66f, z}, {0.1f, 0.44f, 0.12f}, 0.03f); });
}

void PaintHybrid(Livery& livery) {
    constexpr Color kLeaf = Rgb(0x2FBF71);
    livery.OnSides([&] {
        // The wave falls from the tail to the nose and runs to 4 both ways, past the ends of the
        // body. Its end heights, 1.5 and 0.7, are those of the rear and front bands below, so the
        // green carries on around the corners. The lettering at 0.5 stands above the edge, which
        // is at about 0.86 there, and so lies on white; the leaf icon at -1.05 lies inside the
        // green.
        livery.Shape({{-4, 0}, {-4, 1.5f}, {-2.4f, 1.42f}, {-0.6f, 0.98f}, {1.6f, 0.74f}, {4, 0.7f}, {4, 0}},
                     kLeaf);
        livery.Text("ECO CAB", {0.5f, 1.12f}, 0.15f, kLeaf.Shaded(0.75f))
            .Icon("eco", {-1.05f, 0.82f}, 0.34f, kChalk);
    });
    livery.On(BodyView::Rear).Band({0, 1.5f}, kLeaf).Box({-1.0f, 1.0f}, {1.2f, 1.46f}, kInk, 0.08f);
    livery.On(BodyView::Front).Band({0, 0.7f}, kLeaf).Box({-1.3f, 1.3f}, {0.78f, 0.95f}, kInk, 0.06f);
    // Mirror is set for the last shape only; painting added after it would need its own sheen.
    livery.On(BodyView::Top).Use(Sheen::Mirror).Box({-0.72f, 0.72f}, {-1.3f, 0.1f}, Rgb(0x1B2836), 0.15f);
}

void AddTailgateSpoiler(Coachwork& coach) {
    // Fixed to the slope of the hybrid's tailgate, which passes through -3.0 at 0.4 of the cabin's
    // height, or about 1.64. It does not follow if that profile changes.
    coach.Trim(kInk, Sheen::Paint).BevelBox({0, 1.66f, -3.0f}, {2.1f, 0.07f, 0.36f}, 0.03f);
}

void PaintHarbourCab(Livery& livery) {
    constexpr Color kGold = Rgb(0xE8BE62);
    livery.OnSides([&] {
        livery.Box({-2.9f, 2.3f}, {1.3f, 1.33f}, kGold).Icon("anchor", {0.45f, 1.02f}, 0.34f, kGold);
        livery.Text("HARBOUR CABS", {0.45f, 0.75f}, 0.09f, kGold);
    });
}

void PaintPeopleCarrier(Livery& livery) {
    livery.OnSides([&] {
        // The chalk strip goes first, as the chequers add only the ink squares and need something
        // light between them.
        livery.Box({-3.3f, 1.4f}, {1.32f, 1.42f}, kChalk).Checkers({-3.3f, 1.41f}, {1.32f, 1.42f}, 2, kInk);
        livery.Icon("flight_takeoff", {-0.9f, 0.92f}, 0.42f, kChalk)
            .Text("AIRPORT", {0.5f, 0.92f}, 0.18f, kChalk);
    });
}

void PaintClassic(Livery& livery) {
    constexpr Color kCream = Rgb(0xF7F0DC);
    // The split at 1.5 falls between the body's top, at most 1.45 before its crown, and the
    // windows, which begin at 1.55.
    livery.AllAround([&] { livery.Band({1.5f, 3}, kCream); });
    // The roof is painted on its own view to match the band. The box is wider than the car, so the
    // cream reaches both edges.
    livery.On(BodyView::Top).Box({-2, 2}, {-2.3f, 1.3f}, kCream);
    livery.OnSides([&] {
        // The wide end is at -3.6, just beyond the tail at -3.5, so the chrome across it falls off
        // the body and the spear seems to run out at the back. The outline is drawn after the
        // fill, so that it covers the edge.
        const Outline spear{{-3.6f, 1.36f}, {-0.4f, 1.2f}, {1.3f, 1.08f}, {-0.4f, 0.98f}, {-3.6f, 0.92f}};
        livery.Use(Sheen::Paint).Shape(spear, kCream).Use(Sheen::Mirror).Loop(spear, 0.04f, kChrome);
    });
}

void AddFins(Coachwork& coach) {
    // Gives the fin's cross-section at one place along the car, standing on a base at 1.25 that is
    // buried in the body. The fin grows out of the deck: at -1.9 its top is 1.25 + 0.17 = 1.42,
    // level with the body, and at -3.42 it is 1.71, almost 0.4 above it.
    const auto section = [](float z, float height) {
        return AcrossZ({{-0.13f, 0}, {-0.02f, height}, {0.04f, height}, {0.1f, 0}}, {1.2f, 1.25f, z});
    };
    coach.mesh.Mirrored([&] {
        coach.PaintedTrim().Crease(70).Loft(
            {section(-3.42f, 0.46f), section(-2.8f, 0.36f), section(-1.9f, 0.17f)});
        coach.Trim(kChrome, Sheen::Mirror).Cone({0.62f, 0.68f, 3.4f}, {0.62f, 0.68f, 3.68f}, 0.13f, 0.04f, 8);
    });
    // Stands on the centre line, so it is kept out of the mirrored block, which would build it
    // twice.
    coach.Trim(kChrome, Sheen::Mirror)
        .Ellipsoid(coach.On(BodyView::Top, {0, 2.9f}), {0.04f, 0.08f, 0.24f}, 6);
}

void PaintGrandTourer(Livery& livery) {
    for (const BodyView view : {BodyView::Top, BodyView::Front, BodyView::Rear}) {
        // The same numbers serve all three views. From -4 to 4 covers the car's length seen from
        // above and its full height seen from either end, and the stripes meet at the edges
        // because their places across the car are equal.
        livery.On(view).Box({-0.34f, -0.07f}, {-4, 4}, kChalk).Box({0.07f, 0.34f}, {-4, 4}, kChalk);
    }
    // Painted after the stripes to cover them behind the tail lamps, which lie at 1.08 to 1.27
    // inside this panel's height.
    livery.On(BodyView::Rear).Box({-1.3f, 1.3f}, {1.04f, 1.3f}, kInk, 0.08f);
    livery.OnSides([&] {
        livery.Box({-1.25f, 1.27f}, {0.6f, 0.74f}, kChalk).Checkers({-1.25f, 1.28f}, {0.6f, 0.74f}, 2, kInk);
        livery.Text("EXPRESS", {0.45f, 0.92f}, 0.14f, kChalk);
    });
}

void AddWing(Coachwork& coach) {
    coach.Trim(kInk, Sheen::Paint)
        .ExtrudeX({{-3.46f, 1.8f}, {-3.3f, 1.7f}, {-2.98f, 1.68f}, {-3.02f, 1.73f}}, -1.26f, 1.26f);
    coach.mesh.Mirrored([&] {
        // Both ends of the strut are buried: the foot at 1.4 is under the deck, which is at about
        // 1.43 there, and the head at 1.71 is inside the wing, which spans about 1.69 to 1.76 at
        // that place.
        coach.mesh.Beam({0.8f, 1.4f, -3.02f}, {0.8f, 1.71f, -3.2f}, {0.05f, 0.16f});
        // The end plate covers x from 1.255 to 1.285, so it overlaps the wing's end at 1.26 and
        // leaves no slit.
        coach.mesh.Box({1.27f, 1.73f, -3.23f}, {0.03f, 0.17f, 0.52f});
    });
    // Reaches forward to 3.47, a little beyond the nose at 3.42, so that a lip shows below it.
    coach.mesh.BevelBox({0, 0.36f, 3.12f}, {2.4f, 0.06f, 0.7f}, 0.025f);
}

}  // namespace

void AddRoofRails(Coachwork& coach, Interval length) {
    // Takes the half width at the top of the last hull, the cabin, and goes 0.24 inwards; the
    // people carrier gives 1.2 - 0.24 = 0.96. The design must have at least one hull, with a side
    // profile that is not empty.
    const float x = coach.design.hulls.back().side.back().y - 0.24f;
    const auto above = [&](float share, float height) {
        return coach.On(BodyView::Top, {x, Lerp(length.from, length.to, share)}) + kUp * height;
    };
    coach.Trim(Rgb(0x24272D)).Mirrored([&] {
        // The ends dip 0.02 below the roof so that the rail seems to grow out of it. Between -2.8
        // and 0.4 it is raised from about -2.54 to 0.14. Height is read from the roof at these
        // four points only, so a strongly curved roof would come closer to the rail between them.
        coach.mesh.Tube({above(0, -0.02f), above(0.08f, 0.1f), above(0.92f, 0.1f), above(1, -0.02f)}, 0.045f,
                        4, Caps::None);
    });
}

// The cabin starts at 1.36, below the body's top of about 1.4 to 1.45 along its length, so the
// hulls overlap and no gap opens between them. A pillar that meets a door edge has the same place
// as the seam, here -0.3, and the two should be moved together. Lamps are outlined at positive x
// only. The boot brake light sits 0.02 above the reversing light with the same width, and the
// plate has its place between the two sides.
VehicleDesign YellowCabDesign() {
    return {
        .paint = kTaxiYellow,
        .hulls = {{.bottom = 0.36f,
                   .top = {{-3.5f, 1.37f},
                           {-3.0f, 1.43f},
                           {-2.2f, 1.45f},
                           {1.4f, 1.43f},
                           {2.6f, 1.36f},
                           {3.4f, 1.2f}},
                   .side = {{0, 1.34f}, {0.25f, 1.43f}, {0.6f, 1.46f}, {1, 1.39f}},
                   .tail = {{0, -3.26f}, {0.35f, -3.43f}, {0.7f, -3.44f}, {1, -3.36f}},
                   .nose = {{0, 3.18f}, {0.35f, 3.34f}, {0.7f, 3.35f}, {1, 3.26f}},
                   .tailRound = 0.65f,
                   .noseRound = 0.75f,
                   .edge = 0.17f,
                   .crown = 0.07f},
                  {.bottom = 1.36f,
                   .top = {{-1.7f, 2.19f}, {-0.5f, 2.26f}, {0.7f, 2.2f}},
                   .side = {{0, 1.33f}, {0.5f, 1.23f}, {1, 1.07f}},
                   .tail = {{0, -2.68f}, {0.5f, -2.27f}, {1, -1.76f}},
                   .nose = {{0, 1.82f}, {0.5f, 1.32f}, {1, 0.72f}},
                   .tailRound = 0.5f,
                   .noseRound = 0.6f,
                   .edge = 0.17f}},
        .glazing = {.height = {1.52f, 2.07f},
                    .pillars = {-0.3f},
                    .rearPillar = 0.3f,
                    .windscreen = {1.56f, 2.1f},
                    .rearWindow = {1.6f, 2.08f}},
        .doorSeams = {-2.0f, -0.3f, 1.3f},
        .axles = {.rim = {.pattern = RimPattern::Hubcap, .count = 10, .size = 0.64f}},
        .bumpers = {.height = {0.44f, 0.8f}},
        .lamps = {.head = BoxLens({0.68f, 1.38f}, {0.86f, 1.1f}),
                  .tail = BoxLens({0.92f, 1.43f}, {0.9f, 1.26f}),
                  .reverse = BoxLens({0.44f, 0.88f}, {0.93f, 1.06f}, 0.03f),
                  .bootBrake = BoxLens({0.44f, 0.88f}, {1.08f, 1.23f}, 0.03f)},
        .grille = {.halfWidth = 0.57f, .height = {0.86f, 1.09f}, .bars = 3},
        .plate = "7K24",
        .plateHeight = 1.06f,
        .livery = PaintYellowCab,
        .fittings = AddPushBar,
    };
}

// The bumper repeats the green of PaintHybrid's kLeaf as a separate number, so a new shade has to
// be entered in both. It ends at 0.72, just over the front band's edge at 0.7, which hides the
// join.
VehicleDesign HybridDesign() {
    return {
        .paint = kChalk,
        .hulls = {{.bottom = 0.36f,
                   .top = {{-3.25f, 1.6f}, {-1.5f, 1.52f}, {1.6f, 1.42f}, {2.5f, 1.33f}, {3.3f, 1.04f}},
                   .side = {{0, 1.34f}, {0.25f, 1.42f}, {0.6f, 1.44f}, {1, 1.36f}},
                   .tail = {{0, -3.08f}, {0.3f, -3.25f}, {0.7f, -3.22f}, {1, -3.12f}},
                   .nose = {{0, 3.2f}, {0.35f, 3.32f}, {0.7f, 3.3f}, {1, 3.16f}},
                   .noseRound = 0.9f,
                   .squareness = 3.2f,
                   .edge = 0.16f},
                  {.bottom = 1.36f,
                   .top = {{-2.1f, 2.06f}, {-0.9f, 2.28f}, {-0.2f, 2.31f}, {0.7f, 2.22f}},
                   .side = {{0, 1.33f}, {0.5f, 1.22f}, {1, 1.04f}},
                   .tail = {{0, -3.2f}, {0.4f, -3.0f}, {1, -2.1f}},
                   .nose = {{0, 2.35f}, {0.5f, 1.6f}, {1, 0.7f}},
                   .tailRound = 0.5f}},
        .glazing = {.height = {1.58f, 2.08f},
                    .pillars = {-1.72f, -0.3f, 1.3f},
                    .rearPillar = 0.4f,
                    .windscreen = {1.52f, 2.13f},
                    .rearWindow = {1.72f, 1.99f}},
        .doorSeams = {-1.72f, -0.3f, 1.3f},
        .axles = {.rim = {.count = 7, .size = 0.68f}},
        .bumpers = {.height = {0.42f, 0.72f}, .color = Rgb(0x2FBF71), .sheen = Sheen::Paint, .depth = 0.06f},
        .lamps = {.head = {{{0.62f, 0.82f}, {1.3f, 0.86f}, {1.36f, 1.14f}, {0.8f, 0.99f}}},
                  .tail = {{{1.02f, 0.92f}, {1.3f, 0.92f}, {1.36f, 1.5f}, {0.9f, 1.5f}}},
                  .reverse = BoxLens({0.58f, 0.9f}, {0.94f, 1.07f}, 0.04f)},
        .grille = {.halfWidth = 0.46f, .height = {0.8f, 0.9f}, .bars = 0},
        .plate = "ECO 52",
        .plateHeight = 0.98f,
        .livery = PaintHybrid,
        .fittings = AddTailgateSpoiler,
    };
}

// Has no fittings, and leaves the plate height at the default of VehicleDesign. `areRound` goes
// with the round lenses and has to be changed along with them. The cabin's lower edge at 1.42 is
// well inside the body, whose top is at 1.55 along the doors.
VehicleDesign HarbourCabDesign() {
    return {
        .paint = Rgb(0x1D2F55),
        .hulls = {{.bottom = 0.38f,
                   .top = {{-3.2f, 1.42f}, {-2.3f, 1.55f}, {1.3f, 1.55f}, {2.4f, 1.52f}, {3.1f, 1.4f}},
                   .side = {{0, 1.38f}, {0.25f, 1.45f}, {0.6f, 1.46f}, {1, 1.35f}},
                   .tail = {{0, -3.1f}, {0.3f, -3.25f}, {0.7f, -3.2f}, {1, -3.02f}},
                   .nose = {{0, 3.08f}, {0.35f, 3.16f}, {0.7f, 3.14f}, {1, 3.06f}},
                   .squareness = 3.4f,
                   .edge = 0.28f,
                   .crown = 0.12f},
                  {.bottom = 1.42f,
                   .top = {{-2.2f, 2.47f}, {-0.8f, 2.56f}, {0.9f, 2.48f}},
                   .side = {{0, 1.31f}, {0.5f, 1.26f}, {1, 1.13f}},
                   .tail = {{0, -2.84f}, {0.5f, -2.66f}, {1, -2.32f}},
                   .nose = {{0, 1.66f}, {0.5f, 1.42f}, {1, 1.08f}},
                   .tailRound = 0.65f,
                   .noseRound = 0.5f,
                   .edge = 0.28f,
                   .crown = 0.1f}},
        .glazing = {.height = {1.66f, 2.27f},
                    .pillars = {-1.62f, -0.3f},
                    .rearPillar = 0.1f,
                    .windscreen = {1.72f, 2.28f},
                    .rearWindow = {1.8f, 2.24f},
                    .surround = kChrome},
        .doorSeams = {-1.62f, -0.3f, 1.28f},
        .axles = {.rim = {.pattern = RimPattern::Hubcap, .count = 6, .size = 0.62f}},
        .bumpers = {.height = {0.5f, 0.72f}, .color = kChrome, .sheen = Sheen::Mirror, .depth = 0.13f},
        .lamps = {.head = RoundLens({0.92f, 1.06f}, 0.22f),
                  .tail = RoundLens({1.0f, 1.06f}, 0.19f),
                  .reverse = RoundLens({0.62f, 0.94f}, 0.09f),
                  .areRound = true},
        .grille = {.halfWidth = 0.42f, .height = {0.74f, 1.28f}, .bars = -9},
        .plate = "HBR 9",
        .livery = PaintHarbourCab,
    };
}

// The cabin runs from -3.42 to 2.5, nearly the whole body, so the three pillars are needed to
// divide its long windows; they share their places with the three door seams.
VehicleDesign PeopleCarrierDesign() {
    return {
        .paint = Rgb(0x2B8FE0),
        .hulls = {{.bottom = 0.38f,
                   .top = {{-3.45f, 1.62f}, {1.5f, 1.6f}, {2.5f, 1.52f}, {3.3f, 1.27f}},
                   .side = {{0, 1.38f}, {0.25f, 1.45f}, {0.6f, 1.47f}, {1, 1.43f}},
                   .tail = {{0, -3.32f}, {0.3f, -3.44f}, {0.7f, -3.45f}, {1, -3.42f}},
                   .nose = {{0, 3.16f}, {0.35f, 3.3f}, {0.7f, 3.28f}, {1, 3.14f}},
                   .tailRound = 0.5f,
                   .edge = 0.12f},
                  {.bottom = 1.5f,
                   .top = {{-3.1f, 2.58f}, {-1, 2.66f}, {1.1f, 2.56f}},
                   .side = {{0, 1.42f}, {0.5f, 1.35f}, {1, 1.2f}},
                   .tail = {{0, -3.42f}, {0.5f, -3.32f}, {1, -3.1f}},
                   .nose = {{0, 2.5f}, {0.5f, 1.86f}, {1, 1.1f}},
                   .tailRound = 0.5f}},
        .glazing = {.height = {1.7f, 2.38f},
                    .pillars = {-1.72f, -0.3f, 1.32f},
                    .windscreen = {1.7f, 2.44f},
                    .rearWindow = {1.76f, 2.36f}},
        .doorSeams = {-1.72f, -0.3f, 1.32f},
        .axles = {.rim = {.count = 6}},
        .bumpers = {.height = {0.44f, 0.82f}, .color = Rgb(0x4A5059), .depth = 0.08f},
        .lamps = {.head = {{{0.7f, 0.92f}, {1.4f, 0.95f}, {1.4f, 1.26f}, {0.76f, 1.15f}}},
                  .tail = BoxLens({1.04f, 1.45f}, {1.04f, 1.52f}),
                  .reverse = BoxLens({1.04f, 1.4f}, {0.88f, 1.01f}, 0.03f)},
        .grille = {.height = {0.88f, 1.13f}, .bars = 2},
        .plate = "AIR 300",
        .plateHeight = 1.14f,
        .livery = PaintPeopleCarrier,
        .fittings =
            [](Coachwork& coach) {
                // Wrapped in a lambda because the rails need a length, and a fitting is called
                // with the coachwork alone. The length stays inside the roof profile, which runs
                // from -3.1 to 1.1.
                AddRoofRails(coach, {-2.8f, 0.4f});
            },
    };
}

// PaintClassic and AddFins are measured against these hulls. Raising the body's top or lowering
// the windows would move them away from the two-tone split at 1.5, and a higher rear deck would
// swallow the fins.
VehicleDesign ClassicDesign() {
    return {
        .paint = Rgb(0x35C2B4),
        .hulls = {{.bottom = 0.36f,
                   .top = {{-3.55f, 1.3f}, {-2.6f, 1.42f}, {1.3f, 1.45f}, {2.8f, 1.44f}, {3.4f, 1.38f}},
                   .side = {{0, 1.36f}, {0.25f, 1.44f}, {0.6f, 1.46f}, {1, 1.41f}},
                   .tail = {{0, -3.34f}, {0.35f, -3.48f}, {0.7f, -3.5f}, {1, -3.44f}},
                   .nose = {{0, 3.2f}, {0.35f, 3.3f}, {0.7f, 3.33f}, {1, 3.36f}},
                   .tailRound = 0.5f,
                   .noseRound = 0.5f,
                   .squareness = 5,
                   .edge = 0.2f,
                   .crown = 0.09f},
                  {.bottom = 1.36f,
                   .top = {{-1.8f, 2.18f}, {-0.4f, 2.28f}, {0.9f, 2.2f}},
                   .side = {{0, 1.3f}, {0.5f, 1.23f}, {1, 1.1f}},
                   .tail = {{0, -2.5f}, {0.5f, -2.25f}, {1, -1.85f}},
                   .nose = {{0, 1.6f}, {0.5f, 1.35f}, {1, 1.0f}},
                   .squareness = 3.4f,
                   .edge = 0.24f,
                   .crown = 0.1f}},
        .glazing = {.height = {1.55f, 2.03f},
                    .pillars = {-0.3f},
                    .rearPillar = 0.14f,
                    .windscreen = {1.6f, 2.05f},
                    .rearWindow = {1.6f, 2.02f},
                    .surround = kChrome},
        .doorSeams = {-1.8f, -0.3f, 1.24f},
        .axles = {.rim = {.pattern = RimPattern::Hubcap, .count = 0, .size = 0.56f, .hasWhitewall = true}},
        .bumpers = {.height = {0.46f, 0.72f}, .color = kChrome, .sheen = Sheen::Mirror, .depth = 0.15f},
        .lamps = {.head = RoundLens({1.04f, 1.04f}, 0.19f),
                  .tail = RoundLens({1.1f, 0.98f}, 0.17f),
                  .reverse = RoundLens({0.5f, 0.94f}, 0.08f),
                  .bootBrake = RoundLens({0.76f, 0.96f}, 0.13f),
                  .areRound = true},
        .grille = {.halfWidth = 0.76f, .height = {0.8f, 1.08f}, .bars = -15},
        .plate = "1957",
        .plateHeight = 0.95f,
        .livery = PaintClassic,
        .fittings = AddFins,
    };
}

// Sets its own track and tyre width, while the other axle values keep their defaults. Check
// AddWing when the rear deck changes, since its struts reach down only to 1.4, and the dark rear
// panel in PaintGrandTourer when the tail lamps move.
VehicleDesign GrandTourerDesign() {
    return {
        .paint = Rgb(0xE02A26),
        .hulls = {{.bottom = 0.33f,
                   .top = {{-3.4f, 1.42f}, {-2.2f, 1.45f}, {0, 1.35f}, {2.1f, 1.35f}, {3.4f, 1.0f}},
                   .side = {{0, 1.42f}, {0.25f, 1.46f}, {0.65f, 1.5f}, {1, 1.4f}},
                   .tail = {{0, -3.12f}, {0.35f, -3.36f}, {0.7f, -3.34f}, {1, -3.38f}},
                   .nose = {{0, 3.3f}, {0.35f, 3.38f}, {0.7f, 3.42f}, {1, 3.32f}},
                   .noseRound = 0.9f,
                   .squareness = 3.5f,
                   .edge = 0.14f},
                  {.bottom = 1.28f,
                   .top = {{-1.6f, 2.0f}, {-0.5f, 2.12f}, {0.5f, 2.05f}},
                   .side = {{0, 1.33f}, {0.5f, 1.2f}, {1, 1.0f}},
                   .tail = {{0, -3.15f}, {0.5f, -2.5f}, {1, -1.55f}},
                   .nose = {{0, 1.85f}, {0.5f, 1.25f}, {1, 0.5f}},
                   .tailRound = 0.5f,
                   .noseRound = 0.6f}},
        .glazing = {.height = {1.48f, 1.94f},
                    .pillars = {-0.3f},
                    .rearPillar = 0.42f,
                    .windscreen = {1.47f, 1.97f},
                    .rearWindow = {1.58f, 1.94f}},
        .doorSeams = {-1.75f, -0.3f, 1.3f},
        .axles = {.halfTrack = 1.26f,
                  .tyreWidth = 0.5f,
                  .rim = {.pattern = RimPattern::TwinSpokes, .size = 0.78f, .color = Rgb(0xB4BAC2)}},
        .bumpers = {.height = {0.36f, 0.6f}, .color = kInk, .depth = 0.05f},
        .lamps = {.head = {{{0.74f, 0.78f}, {1.38f, 0.84f}, {1.38f, 1.04f}, {0.86f, 0.94f}}, 0.04f},
                  .tail = BoxLens({0.84f, 1.44f}, {1.08f, 1.27f}, 0.04f),
                  .reverse = BoxLens({0.9f, 1.24f}, {0.74f, 0.83f}, 0.03f),
                  .bootBrake = BoxLens({0.2f, 0.8f}, {1.12f, 1.23f}, 0.03f)},
        .grille = {.halfWidth = 0.64f, .height = {0.64f, 0.86f}, .bars = 2, .trim = Rgb(0x2B2E34)},
        .plate = "GT 500",
        .plateHeight = 0.83f,
        .livery = PaintGrandTourer,
        .fittings = AddWing,
    };
}

}  // namespace kerb
