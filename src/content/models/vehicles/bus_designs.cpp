/*
 * Describes three buses as data: body profiles, windows, lamps and wheels, each with a function
 * that paints the livery and one that adds roof fittings. The design functions only fill in a
 * BusDesign; the painting and fitting functions are stored in it, to be called later with a Livery
 * or a Coachwork. Axles and window pillars are shared, because all three bodies have to leave room
 * for the same doorways. Painters work in layers, so bands come before the lettering that lies on
 * them.
 */
#include "content/models/vehicles/buses.h"

#include "content/models/vehicles/design_colors.h"

namespace kerb {
namespace {

// The wheels have to stay clear of the doorways: at 4.6 with radius 0.8 the front one ends at 5.4,
// and the front doorway begins at 5.75.
constexpr Axles kBusAxles{.front = 4.6f,
                          .rear = -4.6f,
                          .halfTrack = 1.55f,
                          .radius = 0.8f,
                          .tyreWidth = 0.6f,
                          .rim = {.pattern = RimPattern::Lorry, .count = 8, .size = 0.6f}};

// Places along the length, fitted to the doorways in buses.h: -2.4 and 0.4 stand 0.1 outside the
// back doorway (-2.3 to 0.3), and 5.65 stands 0.1 behind the front one. If a doorway moves, these
// must move with it.
std::vector<float> BusPillars() { return {-6.2f, -4.3f, -2.4f, 0.4f, 2.2f, 4.0f, 5.65f}; }

void PaintEngineVents(Livery& livery, Color paint) {
    livery.On(BodyView::Rear).Use(Sheen::Matte);
    // Gives five slits, starting at 1.75, 1.88, 2.01, 2.14 and 2.27; each is 0.06 high with 0.07
    // between. The next would start at 2.40, past the limit.
    for (float y = 1.75f; y < 2.3f; y += 0.13f)
        livery.Box({-0.95f, 0.95f}, {y, y + 0.06f}, paint.Shaded(0.3f), 0.03f);
    // The sheen stays set on the livery, so matte is undone here for whatever is painted next. The
    // view is left on the rear.
    livery.Use(Sheen::Paint);
}

void AddRoofPod(Coachwork& coach, Color color, Interval length, float width) {
    // The roof height is taken once, at the middle of the pod. The box is 0.5 high and centred
    // 0.04 above that point, so it reaches 0.21 below it and hides the gaps where the roof curves
    // away.
    const Vec3 foot = coach.On(BodyView::Top, {0, length.Middle()});
    coach.Trim(color).BevelBox(foot + kUp * 0.04f, {width, 0.5f, length.to - length.from}, 0.16f);
    // The discs lie 0.01 above the pod's top, which is at foot + 0.29, so that the two surfaces
    // don't flicker. A pod from -2.2 to 2.2 gets three, at -1.3, 0 and 1.3; one from -0.6 to 5.1
    // gets four.
    for (float z = length.from + 0.9f; z < length.to - 0.6f; z += 1.3f) {
        coach.Trim(Rgb(0x3A3F47), Sheen::Matte)
            .Panel({0, foot.y + 0.3f, z}, EllipseOutline({0.95f, 0.95f}, 12), kUp);
    }
}

void AddRoofHatch(Coachwork& coach, Color color, float z) {
    // Centred on the roof surface, so half of its 0.2 height is sunk.
    coach.Trim(color).BevelBox(coach.On(BodyView::Top, {0, z}), {1.2f, 0.2f, 1.2f}, 0.06f);
}

void PaintCityBus(Livery& livery) {
    constexpr Color kBlue = Rgb(0x1F74D6);
    livery.AllAround([&] { livery.Band({0, 1.95f}, kBlue).Band({1.95f, 2.1f}, Rgb(0xFFC629)); });
    livery.OnSides([&] {
        // Side views are measured as (length, height). The name at 4.06 is above the windows,
        // which end at 3.75, and "CITY" at 2.0 falls between the two doorways.
        livery.Text("KERBSIDE TRANSIT", {-4.3f, 4.06f}, 0.24f, kBlue)
            .Text("CITY", {2.0f, 1.3f}, 0.5f, kChalk);
    });
    livery.On(BodyView::Top).Text("42", {0, -7.2f}, 1.1f, kBlue);
    PaintEngineVents(livery, kBlue);
}

void PaintHeritageBus(Livery& livery) {
    constexpr Color kRed = Rgb(0xC9302B);
    livery.AllAround([&] {
        // Paint is set first because the lambda ends on Mirror, which would otherwise carry over
        // into a further run. The chrome starts at 2.17, inside the red that ends at 2.2, so no
        // cream line shows between them.
        livery.Use(Sheen::Paint).Band({0, 2.2f}, kRed).Use(Sheen::Mirror).Band({2.17f, 2.26f}, kChrome);
    });
    livery.OnSides([&] {
        for (const float y : {0.85f, 1.05f, 1.25f})
            livery.Use(Sheen::Mirror).Box({-7.6f, 7}, {y, y + 0.07f}, kChrome);
        livery.Use(Sheen::Paint).Text("HARBOUR LINES", {2.6f, 1.84f}, 0.26f, Rgb(0xF7E7B4));
    });
    PaintEngineVents(livery, kRed);
}

void PaintElectricBus(Livery& livery) {
    constexpr Color kLime = Rgb(0x7ED636);
    livery.AllAround([&] { livery.Band({1.95f, 4.15f}, kInk); });
    livery.OnSides([&] {
        // The outline starts at -9, beyond the tail at -8.8, so that no lime sliver is left at the
        // rear corner.
        livery.Shape({{-9, 0}, {-9, 1.95f}, {-3.4f, 1.95f}, {-2.4f, 0}}, kChalk);
        livery.Icon("bolt", {-7, 1.25f}, 1.2f, kLime.Shaded(0.8f))
            .Text("ELECTRIC", {2.0f, 1.25f}, 0.36f, kChalk);
    });
    livery.On(BodyView::Rear).Band({0, 1.95f}, kChalk).Text("100% ELECTRIC", {0, 2.35f}, 0.22f, kLime);
}

}  // namespace

// Profile points of a hull pair a length with a height in `top`, and a share of the height from 0
// to 1 with a half width in `side` or a length in `tail` and `nose`. The last pair is the display
// height: 3.7 to 4.14 has to fit over the windscreen, which ends at 3.6, and over the rear window,
// as a display goes on both ends.
BusDesign CityBusDesign() {
    return {{.paint = kChalk,
             .hulls = {{.bottom = 0.48f,
                        .top = {{-8.8f, 4.5f}, {8.2f, 4.5f}},
                        .side = {{0, 1.86f}, {0.15f, 1.9f}, {0.5f, 1.9f}, {1, 1.8f}},
                        .tail = {{0, -8.7f}, {0.4f, -8.8f}, {1, -8.62f}},
                        .nose = {{0, 8.14f}, {0.35f, 8.2f}, {1, 7.94f}},
                        .tailRound = 0.5f,
                        .noseRound = 0.55f,
                        .squareness = 5,
                        .edge = 0.3f,
                        .crown = 0.1f}},
             .glazing = {.height = {2.25f, 3.75f},
                         .pillars = BusPillars(),
                         .windscreen = {1.75f, 3.6f},
                         .rearWindow = {2.6f, 3.55f}},
             .axles = kBusAxles,
             .bumpers = {.height = {0.52f, 1.0f}},
             .lamps = {.head = BoxLens({1.0f, 1.76f}, {1.12f, 1.44f}),
                       .tail = BoxLens({1.28f, 1.74f}, {1.42f, 2.2f}),
                       .reverse = BoxLens({1.28f, 1.74f}, {1.12f, 1.36f})},
             .grille = {.halfWidth = 0.75f, .height = {1.16f, 1.42f}, .bars = 2},
             .plate = "BUS 42",
             .plateHeight = 1.3f,
             .livery = PaintCityBus,
             .fittings =
                 [](Coachwork& coach) {
                     AddRoofPod(coach, Rgb(0xD5DAE1), {-2.2f, 2.2f}, 2.4f);
                     AddRoofHatch(coach, Rgb(0xD5DAE1), -4.6f);
                     AddRoofHatch(coach, Rgb(0xD5DAE1), 5.2f);
                 }},
            {3.7f, 4.14f}};
}

BusDesign HeritageBusDesign() {
    Axles axles = kBusAxles;
    // Replaces the whole rim, so a field not named here falls back to the rim's own default, not
    // to the value in kBusAxles.
    axles.rim = {.pattern = RimPattern::Hubcap,
                 .count = 6,
                 .size = 0.56f,
                 .color = Rgb(0xC9302B),
                 .hasWhitewall = true};
    return {{.paint = Rgb(0xF7EBCB),
             .hulls = {{.bottom = 0.48f,
                        .top = {{-8.6f, 4.25f}, {-5, 4.45f}, {4, 4.45f}, {8.2f, 4.36f}},
                        .side = {{0, 1.84f}, {0.15f, 1.9f}, {0.45f, 1.9f}, {1, 1.72f}},
                        .tail = {{0, -8.6f}, {0.3f, -8.8f}, {0.6f, -8.6f}, {1, -7.9f}},
                        .nose = {{0, 8.3f}, {0.2f, 8.42f}, {0.45f, 8.38f}, {1, 7.95f}},
                        .tailRound = 1.3f,
                        .noseRound = 0.95f,
                        .squareness = 3.3f,
                        .edge = 0.55f,
                        .crown = 0.24f}},
             .glazing = {.height = {2.42f, 3.6f},
                         .pillars = BusPillars(),
                         .windscreen = {2.35f, 3.45f},
                         .rearWindow = {2.6f, 3.35f},
                         .surround = kChrome},
             .axles = axles,
             .bumpers = {.height = {0.6f, 0.94f}, .color = kChrome, .sheen = Sheen::Mirror, .depth = 0.16f},
             .lamps = {.head = RoundLens({1.2f, 1.42f}, 0.27f),
                       .tail = RoundLens({1.3f, 1.75f}, 0.24f),
                       .reverse = RoundLens({1.3f, 1.25f}, 0.14f),
                       .areRound = true},
             .grille = {.halfWidth = 0.66f, .height = {1.1f, 1.85f}, .bars = 6},
             .plate = "HL 1958",
             .plateHeight = 1.3f,
             .livery = PaintHeritageBus,
             .fittings =
                 [](Coachwork& coach) {
                     for (const float z : {-4.5f, 0.0f, 4.5f}) AddRoofHatch(coach, Rgb(0xC9302B), z);
                 }},
            {3.54f, 3.9f}};
}

BusDesign ElectricBusDesign() {
    Axles axles = kBusAxles;
    axles.rim = {.pattern = RimPattern::TwinSpokes, .count = 6};
    return {{.paint = Rgb(0x7ED636),
             .hulls = {{.bottom = 0.44f,
                        .top = {{-8.8f, 4.6f}, {-3, 4.62f}, {4, 4.62f}, {8.4f, 4.4f}},
                        .side = {{0, 1.88f}, {0.15f, 1.9f}, {0.6f, 1.9f}, {1, 1.82f}},
                        .tail = {{0, -8.6f}, {0.2f, -8.8f}, {1, -8.5f}},
                        .nose = {{0, 8.5f}, {0.2f, 8.66f}, {0.6f, 8.45f}, {1, 7.85f}},
                        .tailRound = 0.6f,
                        .noseRound = 0.9f,
                        .edge = 0.32f,
                        .crown = 0.1f}},
             .glazing = {.height = {2.1f, 3.95f},
                         .pillars = BusPillars(),
                         .windscreen = {1.6f, 3.6f},
                         .rearWindow = {2.75f, 3.6f}},
             .axles = axles,
             .bumpers = {.height = {0.48f, 0.85f}, .color = kInk, .depth = 0.05f},
             .lamps = {.head = {{{0.85f, 1.02f}, {1.75f, 1.1f}, {1.8f, 1.42f}, {1.05f, 1.26f}}},
                       .tail = BoxLens({0.7f, 1.84f}, {1.55f, 1.82f}),
                       .reverse = BoxLens({1.2f, 1.7f}, {1.1f, 1.28f})},
             .grille = {.halfWidth = 0.55f, .height = {1.08f, 1.24f}, .bars = 0},
             .plate = "VOLT 8",
             .plateHeight = 1.2f,
             .livery = PaintElectricBus,
             .fittings =
                 [](Coachwork& coach) {
                     AddRoofPod(coach, kChalk, {-7.6f, -3.2f}, 2.8f);
                     AddRoofPod(coach, kChalk, {-0.6f, 5.1f}, 2.8f);
                 }},
            {3.68f, 4.08f}};
}

}  // namespace kerb
