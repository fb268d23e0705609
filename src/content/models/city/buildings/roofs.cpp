/*
 * Puts the roof on a draft whose walls already stand, measuring heights from the draft's eaves and
 * depths back from the street front at z = 0. AddRoof picks out the pieces for the kind of roof: a
 * cornice with a flat top, a saddle with two slopes, or a loft between two rectangles, with
 * dormers, chimneys and the like added on. The main shape goes into the body mesh and again,
 * simpler and without overhanging boards, into the far mesh, while most small pieces go into the
 * detail mesh. The material and colour set on a mesh hold for the shapes that follow, so they are
 * set before each piece.
 */
#include <array>

#include "content/models/city/buildings/building_parts.h"
#include "content/models/city/buildings/shop_fronts.h"

namespace kerb {
namespace {

constexpr std::array kTileColors{Rgb(0xD9714A), Rgb(0xC85C40), Rgb(0xE08A58), Rgb(0x68788C), Rgb(0x9C5444)};
constexpr std::array kSlateColors{Rgb(0x5E7088), Rgb(0x6C7480), Rgb(0x68A894)};
constexpr Color kFlatRoof = Rgb(0xA6A49E);

/// A band around the top of the walls that stands out on the street side, and a little on the others.
void AddCornice(BuildingDraft& draft, float height) {
    // Neighbours overlap a little, and would flicker if their faces lay in one plane.
    const float reach = draft.dice.Range(0.5f, 0.95f);
    const float bottom = draft.eaves - reach / 2;
    const float half = draft.width / 2 + 0.12f;
    Plain(draft.body, draft.facade.trim);
    draft.body.BoxBetween({-half, bottom, -draft.depth - 0.12f}, {half, draft.eaves + height, reach},
                          kFaceWalls | kFaceBottom);
    // The box has no top, and this panel closes it and serves as the roof itself. With a depth of
    // 18 and a reach of 0.6 it runs from -18.12 to 0.6, so it is 18.72 long and centred on -8.76.
    draft.body.Paint(kFlatRoof).Panel({0, draft.eaves + height, (reach - draft.depth - 0.12f) / 2},
                                      Vec2{2 * half, draft.depth + reach + 0.12f}, kUp);
}

void AddChimney(BuildingDraft& draft, float x, float z, float top) {
    // The stack starts at the eaves and comes up through the slope, so it needs no fitting to the
    // pitch. It has no top face because the cap covers it.
    Plain(draft.detail, Rgb(0xA8604A))
        .BoxBetween({x - 0.6f, draft.eaves, z - 1}, {x + 0.6f, top, z + 1}, kFaceWalls);
    draft.detail.Paint(Rgb(0xD8D0C2)).Box({x, top + 0.2f, z}, {1.5f, 0.4f, 2.3f}, kFacesButBottom);
}

void AddWaterTank(MeshBuilder& mesh, Vec3 foot) {
    Plain(mesh, Rgb(0x4A4E54)).Box(foot + kUp, {2.6f, 2, 2.6f}, kFaceWalls);
    mesh.Paint(Rgb(0xA07850)).Lathe({{2.1f, 2}, {2.1f, 5.4f}, {0, 6.8f}}, 8, foot);
}

void AddRoofPoster(BuildingDraft& draft, Vec3 foot) {
    const Vec3 middle = foot + kUp * 4.6f;
    Plain(draft.body, Rgb(0x3A4048)).Panel(middle, Vec2{12, 6}, -kForward);
    // The legs are 1.6 high and end where the board begins, 3 below its middle at 4.6.
    draft.body.Mirrored([&] { draft.body.Box(foot + Vec3{4, 0.8f, -0.2f}, {0.4f, 1.6f, 0.4f}, kFaceWalls); });
    draft.body.Use(ShopFrontMaterial()).Cell(PosterCell(draft.dice.Int(0, 99))).Paint(kWhite);
    draft.body.Panel(middle, Vec2{12, 6}, kForward);
}

void AddFlatRoof(BuildingDraft& draft, bool hasClutter) {
    constexpr float kParapet = 1;
    AddCornice(draft, kParapet);
    FarPlain(draft.far, kFlatRoof)
        .Panel({0, draft.eaves, -draft.depth / 2}, Vec2{draft.width, draft.depth}, kUp);
    // The far panel is added before this, so a roof that will carry a tower has one as well.
    if (!hasClutter) return;
    const Vec3 spot{draft.dice.Range(-0.25f, 0.25f) * draft.width, draft.eaves + kParapet, -5};
    // One choice follows another: a poster in 25% of cases, a water tank in about 26% (0.35 of the
    // rest), and otherwise a hut on the roof.
    if (draft.dice.Chance(0.25f)) return AddRoofPoster(draft, {0, spot.y, -1.5f});
    if (draft.dice.Chance(0.35f)) return AddWaterTank(draft.detail, spot);
    Plain(draft.detail, draft.facade.wall).Box(spot + kUp * 1.6f, {5, 3.2f, 4.5f}, kFacesButBottom);
}

/// Two slopes and their gables, with the ridge along z over a house that is centred on the origin.
void AddSaddle(MeshBuilder& mesh, const std::function<void()>& useTiles, const std::function<void()>& useWall,
               Vec2 size, float rise, float overhang) {
    const float x = size.x / 2;
    const float z = size.y / 2;
    // Carries the slope on in a straight line past the wall. With x = 7, a rise of 3.5 and an
    // overhang of 0.6, the edge hangs 0.3 below the eaves. AddBargeBoards works out `low` the same
    // way, and the boards would come away from the tiles if the two differed.
    const float drop = overhang * rise / x;
    useTiles();
    mesh.Mirrored([&] {
        mesh.Quad({x + overhang, -drop, -z - overhang}, {0, rise, -z - overhang}, {0, rise, z + overhang},
                  {x + overhang, -drop, z + overhang});
    });
    useWall();
    mesh.Triangle({x, 0, z}, {0, rise, z}, {-x, 0, z}).Triangle({-x, 0, -z}, {0, rise, -z}, {x, 0, -z});
}

/// The underside and the white edges of a saddle's overhang.
void AddBargeBoards(MeshBuilder& mesh, Vec2 size, float rise, float overhang) {
    constexpr Vec3 kThick{0, 0.55f, 0};
    const float x = size.x / 2 + overhang;
    const float z = size.y / 2 + overhang;
    const float low = -overhang * rise / (size.x / 2);
    const Vec3 eaveFront{x, low, z};
    const Vec3 eaveBack{x, low, -z};
    const Vec3 ridgeFront{0, rise, z};
    const Vec3 ridgeBack{0, rise, -z};
    mesh.Mirrored([&] {
        mesh.Quad(eaveFront - kThick, eaveFront, ridgeFront, ridgeFront - kThick);
        mesh.Quad(ridgeBack - kThick, ridgeBack, eaveBack, eaveBack - kThick);
        mesh.Quad(eaveBack - kThick, eaveBack, eaveFront, eaveFront - kThick);
        mesh.Quad(eaveFront - kThick, ridgeFront - kThick, ridgeBack - kThick, eaveBack - kThick);
    });
}

/// Returns the height of the ridge above the eaves.
float AddSaddleRoof(BuildingDraft& draft, bool ridgeAlongStreet, float overhang) {
    // AddSaddle runs its ridge along z, so for a ridge along the street the sides are swapped here
    // and the whole is turned by 90 degrees below.
    const Vec2 size = ridgeAlongStreet ? Vec2{draft.depth, draft.width} : Vec2{draft.width, draft.depth};
    // The span is capped before the random factor, so the rise can pass 7 a little. A gable 14
    // wide gives 5.95 to 7.35, and a pitched roof 18 deep gives about 5.5 to 6.8.
    const float rise =
        std::min(size.x * (ridgeAlongStreet ? 0.36f : 0.5f), 7.0f) * draft.dice.Range(0.85f, 1.05f);
    const Color tiles = draft.dice.Pick(kTileColors);
    const Mat4 place = Compose({0, draft.eaves, -draft.depth / 2}, Euler(0, ridgeAlongStreet ? 90 : 0, 0));
    MeshBuilder& body = draft.body;
    MeshBuilder& far = draft.far;
    const auto bodyPlace = body.At(place);
    const auto farPlace = far.At(place);
    AddSaddle(
        body,
        [&] {
            Cover(body, {Surface::Tiles, tiles});
        },
        [&] { Plain(body, draft.facade.wall); }, size, rise, overhang);
    AddSaddle(
        far, [&] { FarPlain(far, tiles.Shaded(0.8f)); }, [&] { FarPlain(far, draft.facade.wall); }, size,
        rise, 0);
    if (overhang > 0) AddBargeBoards(Plain(body, draft.facade.trim), size, rise, overhang);
    return rise;
}

/// One window of the wall's own kind, `size` across, that looks along +z.
void AddLoneWindow(BuildingDraft& draft, MeshBuilder& mesh, Vec3 middle, float size) {
    mesh.Use(FacadeMaterial()).Cell(draft.facade.Cell(draft.dice.Int(0, 3), 1)).Paint(kWhite);
    mesh.Panel(middle, Vec2{size, size}, kForward);
}

void AddDormers(BuildingDraft& draft, float z, float sill) {
    constexpr float kSize = 2.8f;
    // Two dormers to every three bays, rounded down but never none. With 3 bays there are 2, at
    // 0.225 of the width on either side of the middle.
    const int count = std::max(1, BaysAlong(draft.width) * 2 / 3);
    for (int i = 0; i < count; ++i) {
        const Vec3 middle{((i + 0.5f) / count - 0.5f) * draft.width * 0.9f, draft.eaves + sill + kSize / 2,
                          z};
        AddLoneWindow(draft, draft.detail, middle, kSize);
        // The box reaches 4 back from the window so that its open rear end is buried in the slope.
        Plain(draft.detail, draft.facade.trim)
            .Box(middle - kForward * 2.0f, {kSize, kSize, 4}, kFaceLeft | kFaceRight | kFaceTop);
    }
}

void AddSteppedGable(BuildingDraft& draft, float rise) {
    constexpr int kSteps = 4;
    Plain(draft.body, draft.facade.wall);
    // The steps end 0.6 above the ridge. They narrow evenly, so on a front 12 wide they measure
    // 12, 9, 6 and 3, and at every height they are at least as wide as the gable behind, which
    // hides the roof's slanting edge.
    const float stepHeight = (rise + 0.6f) / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        const float half = draft.width / 2 * (kSteps - i) / (kSteps + 0.0f);
        const float bottom = draft.eaves + i * stepHeight;
        // The face stands 0.03 in front of the gable wall at z = 0, so that the two do not share a
        // plane. The coping added next closes the top of the step.
        draft.body.BoxBetween({-half, bottom, -0.7f}, {half, bottom + stepHeight, 0.03f}, kFaceWalls);
        Plain(draft.detail, draft.facade.trim)
            .Box({0, bottom + stepHeight, -0.33f}, {2 * half + 0.3f, 0.3f, 0.9f},
                 kFacesButBottom & ~kFaceBack);
    }
}

/// Slopes on all four sides, up to a level top that is `inset` smaller all round.
void AddHippedRoof(BuildingDraft& draft, Color color, float base, float rise, float inset, float overhang) {
    const Rect plan{-draft.width / 2, -draft.depth, draft.width, draft.depth};
    // The lower ring is widened by the overhang and the upper one drawn in by `inset`. The inset
    // has to stay below half the shorter side, or the upper ring would turn inside out.
    const std::vector<Polyline> rings{
        AcrossY(CornersOf(InsetArea(plan, -overhang)), kUp * (draft.eaves + base)),
        AcrossY(CornersOf(InsetArea(plan, inset)), kUp * (draft.eaves + base + rise))};
    Cover(draft.body, {Surface::Tiles, color}).Crease(0).Loft(rings, Caps::End);
    FarPlain(draft.far, color.Shaded(0.8f)).Crease(0).Loft(rings, Caps::End);
}

}  // namespace

void AddRoof(BuildingDraft& draft, Roof roof) {
    const float overhang = draft.isFreeStanding ? 0.9f : draft.dice.Range(0.3f, 0.6f);
    // The overhang and the chimney's side are settled before the kind of roof is looked at, so
    // even a flat roof uses up the draw for the chimney.
    const float chimneyX = (draft.dice.Chance(0.5f) ? 1 : -1) * (draft.width / 2 - 1.6f);
    switch (roof) {
        case Roof::Flat:
        case Roof::Tower: return AddFlatRoof(draft, roof == Roof::Flat);
        case Roof::Pitched: {
            const float rise = AddSaddleRoof(draft, true, overhang);
            if (draft.dice.Chance(0.6f)) AddDormers(draft, -0.8f, 0.6f);
            return AddChimney(draft, chimneyX, -draft.depth * 0.35f, draft.eaves + rise + 1);
        }
        case Roof::Gable:
        case Roof::Stepped: {
            const float rise = AddSaddleRoof(draft, false, roof == Roof::Gable ? overhang : 0);
            if (roof == Roof::Stepped) AddSteppedGable(draft, rise);
            // Set forward to 0.18 to clear the stepped gable, whose wall comes out to 0.03 and
            // whose coping comes out to 0.12.
            return AddLoneWindow(draft, draft.body, {0, draft.eaves + 2, 0.18f}, 3.6f);
        }
        case Roof::Mansard:
            AddCornice(draft, 0.5f);
            // The slopes start at 0.5, on top of the cornice, and end 5.1 above the eaves. The
            // dormers reach 3.7 and the chimney 6.5, so the one stays below the top and the other
            // rises over it.
            AddHippedRoof(draft, draft.dice.Pick(kSlateColors), 0.5f, 4.6f, 2.2f, 0);
            AddDormers(draft, -0.15f, 0.9f);
            return AddChimney(draft, chimneyX, -draft.depth * 0.3f, draft.eaves + 6.5f);
        case Roof::Hipped:
            // A band 0.5 high around the eaves closes the overhang from below. Its top is 0.25
            // above the eaves, where the slopes begin.
            Plain(draft.body, draft.facade.trim)
                .Box({0, draft.eaves, -draft.depth / 2},
                     {draft.width + 2 * overhang, 0.5f, draft.depth + 2 * overhang},
                     kFaceWalls | kFaceBottom);
            // Stopping 0.2 short of the middle leaves a narrow level top instead of a ring with no
            // width. A house 12 by 18 has an inset of 5.8 and a top of 0.4 by 6.4.
            AddHippedRoof(draft, draft.dice.Pick(kTileColors), 0.25f, 5,
                          std::min(draft.width, draft.depth) / 2 - 0.2f, overhang);
            return AddChimney(draft, chimneyX * 0.6f, -draft.depth * 0.5f, draft.eaves + 6);
    }
}

}  // namespace kerb
