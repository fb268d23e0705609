/*
 * Turns a lot and a style into one finished building. AddBuilding draws the choices into a
 * BuildingDraft, then the walls, the roof and perhaps a tower add their geometry to the draft's
 * body, detail and far meshes, which are finished and placed in the scenery last. Everything in a
 * draft is measured from the foot of the middle of the front wall, with +z towards the street and
 * the house reaching back to z = -depth. Walls go through WallModeller, which works on a flat wall
 * at the origin and leaves the turning to two placement scopes. Choices come from the dice as the
 * code runs, so a changed order of calls changes the buildings.
 */
#include "content/models/city/buildings/building_parts.h"
#include "content/models/city/buildings/shop_fronts.h"
#include "content/models/city/ground/roads.h"
#include "content/models/city/nature/greenery.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr float kGroundFloorHeight = kShopFrontSize.y;
// The ground floor is taller than a storey of windows, and this is the difference. The eaves are
// this plus a whole number of storeys, so three storeys put them at kGroundFloorHeight + 2 * 4.8,
// and the upper storeys fit exactly between.
constexpr float kPlinthHeight = kGroundFloorHeight - kStoreyHeight;
constexpr float kFoundationDepth = 4;  ///< for where the ground falls away
constexpr float kProud = 0.08f;        ///< how far a door or a poster stands out of its wall
constexpr Color kGroundShade = kWhite.Shaded(0.78f);

/// Models one wall, which is centred on the builders' origin and looks along +z.
class WallModeller {
public:
    // The two scopes hold the wall's place in the body and detail meshes for as long as the
    // modeller lives. Let one modeller go before making the next, or their placements will nest.
    WallModeller(BuildingDraft& building, Vec3 middle, float yaw, float wallLength)
        : draft(building),
          bodyPlace(building.body.At(middle, {0, yaw, 0})),
          detailPlace(building.detail.At(middle, {0, yaw, 0})),
          length(wallLength),
          bays(BaysAlong(wallLength)) {}

    void AddPartyWall() {
        Plain(draft.body, draft.facade.wall.Shaded(0.92f));
        Face(draft.body, 0, length, -kFoundationDepth, draft.eaves);
    }

    void AddUpperStoreys() {
        // The margin of 1 absorbs rounding in the repeated sum. Without it, a y that lands a hair
        // below the eaves would add a storey above them.
        for (float y = kGroundFloorHeight; y < draft.eaves - 1; y += kStoreyHeight) {
            // AddStorey sets the material and the cell but no colour, so the caller has to. White
            // shows the atlas as painted and replaces the ground floor's gradient.
            draft.body.Paint(kWhite);
            AddStorey(y);
        }
    }

    // A plain band fills the foundation and the plinth, and one ordinary storey of windows stands
    // on it, ending at kGroundFloorHeight where AddUpperStoreys begins. The gradient darkens that
    // storey towards the ground.
    void AddPlainGroundFloor() {
        Plain(draft.body, Lerp(draft.facade.wall, Rgb(0x8C8880), 0.65f).Shaded(0.85f));
        Face(draft.body, 0, length, -kFoundationDepth, kPlinthHeight);
        draft.body.Gradient(kGroundShade, 0, kWhite, kGroundFloorHeight);
        AddStorey(kPlinthHeight);
    }

    void AddGroundFloor(GroundFloor kind) {
        if (kind == GroundFloor::Shops || kind == GroundFloor::Lobby) return AddShopFronts(kind);
        AddPlainGroundFloor();
        if (kind == GroundFloor::FrontDoor) return AddFrontDoor();
        // A door covers two bays and leaves one between it and the next. With 7 bays, doors cover
        // bays 1 and 2, then 4 and 5, while bays 0, 3 and 6 keep their windows. With 3 bays or
        // fewer there is no door.
        for (int bay = 1; bay + 2 < bays; bay += 3) {
            draft.body.Use(ShopFrontMaterial()).Cell(LoadingDoorCell()).Paint(kWhite);
            // Adding half a bay puts the middle on the line between the two bays. The door hides
            // the windows behind it instead of replacing them, so it has to stand proud of the
            // wall.
            Face(draft.body, BayMiddle(bay + 0.5f), 1.9f * length / bays, 0, 5.8f, kProud);
        }
    }

    /// A moulding above the ground floor, and balconies or oriels higher up.
    void AddRelief() {
        Plain(draft.detail, draft.facade.trim);
        draft.detail.Box({0, kGroundFloorHeight + 0.1f, 0.2f}, {length, 0.45f, 0.4f}, kAllFaces & ~kFaceBack);
        if (draft.isFreeStanding || bays < 3 || draft.eaves < 14) return;
        if (draft.dice.Chance(0.3f)) {
            AddOriel(draft.dice.Int(0, bays - 1));
        } else if (draft.dice.Chance(0.35f)) {
            // The balcony is centred on the wall, so its width in bays must be odd or even as
            // `bays` is, or its ends would cut through windows. 3 bays give 1, 4 give 2, 5 give 3
            // and 6 give 4.
            AddBalcony(kGroundFloorHeight + kStoreyHeight, bays > 4 ? bays - 2 : 2 - bays % 2);
        }
    }

private:
    static void Face(MeshBuilder& mesh, float x, float width, float bottom, float top, float z = 0) {
        mesh.Panel({x, (bottom + top) / 2, z}, Vec2{width, top - bottom}, kForward);
    }

    // Bays count from 0 at the -x end. A fraction is allowed: 1.5 gives the line between bays 1
    // and 2.
    float BayMiddle(float bay) const { return (bay + 0.5f) * length / bays - length / 2; }

    void AddStorey(float bottom) {
        draft.body.Use(FacadeMaterial()).Cell(draft.facade.Cell(draft.dice.Int(0, 3), bays));
        Face(draft.body, 0, length, bottom, bottom + kStoreyHeight);
    }

    void AddShopFronts(GroundFloor kind) {
        // The fronts are stretched or squeezed to fill the wall with a whole number of them, and a
        // wall too short for one still gets one.
        const int count = std::max(1, static_cast<int>(std::round(length / kShopFrontSize.x)));
        const float width = length / count;
        // Drawn once per wall, so that the fronts of a lobby match along it, while shops take a
        // new number for each front.
        const int lobby = draft.dice.Int(0, 99);
        for (int i = 0; i < count; ++i) {
            const float x = (i + 0.5f) * width - length / 2;
            const int shop = draft.shopsOpened++;
            draft.body.Use(ShopFrontMaterial()).Gradient(kGroundShade, -2, kWhite, 3);
            draft.body.Cell(kind == GroundFloor::Shops ? ShopCell(shop) : LobbyCell(lobby));
            Face(draft.body, x, width, 0, kGroundFloorHeight);
            // An awning cell without width marks a shop that has no awning.
            const bool isShaded =
                kind == GroundFloor::Shops && draft.hasAwnings && AwningCell(shop).width > 0;
            if (isShaded) AddAwning(x, width - 1.4f, shop);
        }
        if (kind == GroundFloor::Lobby) {
            Plain(draft.detail, Rgb(0x39414B))
                .Box({0, 5.2f, 1.4f}, {width, 0.4f, 2.8f}, kAllFaces & ~kFaceBack);
        }
    }

    void AddAwning(float x, float width, int shop) {
        constexpr float kReach = 2.1f;
        constexpr float kHem = 3.55f;
        const float left = x + width / 2;
        const float right = x - width / 2;
        MeshBuilder& mesh = draft.detail;
        mesh.Use(ShopFrontMaterial()).Cell(AwningCell(shop)).Paint(kWhite);
        mesh.Quad({left, kHem, kReach}, {left, kShopWindowTop, 0}, {right, kShopWindowTop, 0},
                  {right, kHem, kReach});
        Face(mesh.Paint(kWhite.Shaded(0.92f)), x, width, kHem - 0.4f, kHem, kReach);
        // The same slope with its ends swapped, which turns it to face downwards, so that the
        // awning can be seen from beneath. It keeps the darker paint of the hanging strip.
        mesh.Quad({right, kHem, kReach}, {right, kShopWindowTop, 0}, {left, kShopWindowTop, 0},
                  {left, kHem, kReach});
    }

    void AddFrontDoor() {
        // With an even number of bays the door is off centre: 4 bays on a wall 19.2 long put it in
        // bay 2, at x = 2.4. AddFrontGarden works out the same place for its path, so change both
        // together.
        const int doorBay = bays / 2;
        const float x = BayMiddle(doorBay);
        const float width = std::min(3.6f, length / bays);
        draft.body.Use(ShopFrontMaterial()).Cell(FrontDoorCell(draft.dice.Int(0, 99))).Paint(kWhite);
        Face(draft.body, x, width, 0.2f, 5.6f, kProud);
        // The step and the porch posts start at -3, so that they still reach the ground where it
        // falls away.
        Plain(draft.detail, Rgb(0xBDB8AE))
            .BoxBetween({x - 2, -3, 0}, {x + 2, 0.3f, 0.9f}, kFacesButBottom & ~kFaceBack);
        if (!draft.isFreeStanding) return;
        Plain(draft.detail, draft.facade.trim).Crease(0);
        draft.detail.ExtrudeZ({{x - 2.9f, 5.3f}, {x, 6.9f}, {x + 2.9f, 5.3f}}, 0, 2.4f, Caps::End);
        for (const float post : {x - 2.3f, x + 2.3f}) {
            draft.detail.BoxBetween({post - 0.18f, -3, 1.8f}, {post + 0.18f, 5.3f, 2.16f}, kFaceWalls);
        }
    }

    /// One bay, brought forward on the upper storeys.
    void AddOriel(int bay) {
        constexpr float kReach = 1.3f;
        const float x = BayMiddle(bay);
        const float width = length / bays - 0.3f;
        const float bottom = kGroundFloorHeight + 0.35f;
        const float top = kGroundFloorHeight + 2 * kStoreyHeight;
        // The front is left out because the two windows below fill it, from `bottom` to `top` -
        // 0.2 in equal halves.
        Plain(draft.body, draft.facade.trim)
            .BoxBetween({x - width / 2, bottom, 0}, {x + width / 2, top - 0.2f, kReach},
                        kFaceLeft | kFaceRight | kFaceBottom | kFaceTop);
        for (const float y : {bottom, (bottom + top - 0.2f) / 2}) {
            draft.body.Use(FacadeMaterial()).Cell(draft.facade.Cell(draft.dice.Int(0, 3), 1)).Paint(kWhite);
            Face(draft.body, x, width, y, y + (top - 0.2f - bottom) / 2, kReach);
        }
    }

    void AddBalcony(float floor, int baysWide) {
        constexpr float kReach = 1.4f;
        const float half = baysWide * length / bays / 2;
        Plain(draft.detail, draft.facade.trim);
        draft.detail.BoxBetween({-half, floor, 0}, {half, floor + 0.35f, kReach}, kAllFaces & ~kFaceBack);
        // One repeat of the railing to every 2 units of width, rounded so that the pattern ends
        // whole. Three bays of 4.8 make `half` 7.2, which gives 7 repeats over 14.4.
        draft.detail.Use(RailingMaterial()).Cell({0, 0, std::round(half), 1}).Paint(Rgb(0x2A3238));
        Face(draft.detail, 0, 2 * half, floor + 0.3f, floor + 1.9f, kReach - 0.05f);
    }

    BuildingDraft& draft;
    MeshBuilder::Scope bodyPlace;
    MeshBuilder::Scope detailPlace;
    float length;
    int bays;
};

void AddWalls(BuildingDraft& draft, const Lot& lot, GroundFloor groundFloor) {
    {
        WallModeller front(draft, kZero, 0, draft.width);
        front.AddGroundFloor(groundFloor);
        front.AddUpperStoreys();
        if (groundFloor != GroundFloor::LoadingDoors) front.AddRelief();
    }
    {
        WallModeller back(draft, {0, 0, -draft.depth}, 180, draft.width);
        back.AddPlainGroundFloor();
        back.AddUpperStoreys();
    }
    // A yaw of 90 turns a wall from +z to +x, so both sides look outwards. The side at -x is the
    // lot's left.
    for (const float side : {-1.0f, 1.0f}) {
        WallModeller wall(draft, {side * draft.width / 2, 0, -draft.depth / 2}, side * 90, draft.depth);
        if (!draft.isFreeStanding && !(side < 0 ? lot.isOpenLeft : lot.isOpenRight)) {
            wall.AddPartyWall();
            continue;
        }
        // Shops and lobbies carry on round an open corner, while front doors and loading doors
        // stay on the street.
        const bool turnsCorner = groundFloor == GroundFloor::Shops || groundFloor == GroundFloor::Lobby;
        turnsCorner ? wall.AddGroundFloor(groundFloor) : wall.AddPlainGroundFloor();
        wall.AddUpperStoreys();
    }
    draft.far.Paint(draft.facade.wall);
    AddSkinnedWalls(draft.far, TowerSkin::Piers,
                    CornersOf({-draft.width / 2, -draft.depth, draft.width, draft.depth}), -kPlinthHeight,
                    draft.eaves, draft.dice);
}

/// A place on a lot: `right` of its middle as seen from within, and `back` from the street.
Vec2 PlaceOn(const Lot& lot, float right, float back) {
    return lot.front + PlaceOf(Euler(0, lot.yaw, 0) * Vec3{right, 0, -back});
}

/// The middle of the front wall. On a slope it is raised, so that the ground stays below the windows.
Vec3 FootOf(const Scenery& scenery, const Lot& lot, float back, const BuildingDraft& draft) {
    Vec3 foot = scenery.OnLand(PlaceOn(lot, 0, back));
    for (const Vec2 corner : CornersOf({-draft.width / 2, back, draft.width, draft.depth})) {
        // A corner may lie at most kPlinthHeight above the foot. If the land is at 10 in the
        // middle and at 11 + kPlinthHeight under one corner, the foot rises to 11. Where the land
        // is lower, the foundation fills the gap.
        foot.y = std::max(foot.y, scenery.OnLand(PlaceOn(lot, corner.x, corner.y)).y - kPlinthHeight);
    }
    return foot;
}

void AddFrontGarden(Scenery& scenery, const Lot& lot, const BuildingStyle& style, float houseWidth) {
    const float depth = style.garden;
    const float lotDepth = style.depth - 1;
    const int bays = BaysAlong(houseWidth);
    const int doorBay = bays / 2;
    const float door = (doorBay + 0.5f) * houseWidth / bays - houseWidth / 2;
    const float half = lot.width / 2;
    AddPath(scenery, {PlaceOn(lot, door, 0), PlaceOn(lot, door, depth)}, 3.2f, kPlazaCovering);
    const Boundary boundary =
        scenery.dice.Pick(std::array{Boundary::Hedge, Boundary::Hedge, Boundary::Pickets});
    // The two front stretches stop 2 short of the door's middle on either side, which leaves a gap
    // of 4 for the path of 3.2.
    AddBoundary(scenery, boundary, PlaceOn(lot, -half + 0.8f, 1), PlaceOn(lot, door - 2, 1));
    AddBoundary(scenery, boundary, PlaceOn(lot, door + 2, 1), PlaceOn(lot, half - 0.8f, 1));
    AddTree(scenery, Tree::Bush, PlaceOn(lot, 2 - houseWidth / 2, depth - 2), 0.7f);
    AddFlowerBed(scenery, PlaceOn(lot, 2.5f - half, depth - 2), 1.8f);
    if (lot.isOpenLeft)
        AddBoundary(scenery, boundary, PlaceOn(lot, 0.8f - half, 1), PlaceOn(lot, 0.8f - half, lotDepth));
    if (lot.isOpenRight)
        AddBoundary(scenery, boundary, PlaceOn(lot, half - 0.8f, 1), PlaceOn(lot, half - 0.8f, lotDepth));
    AddTree(scenery, scenery.dice.Pick(kGardenTrees), PlaceOn(lot, half - 3, scenery.dice.Range(4.5f, 9)));
}

}  // namespace

Ref<Object> AddBuilding(Scenery& scenery, const Lot& lot, const BuildingStyle& style) {
    Dice& dice = scenery.dice;
    const bool hasGarden = style.garden > 0;
    // A style's depth covers garden and house together, so the garden is taken off here and FootOf
    // later moves the house back by as much. A lot 20 wide with a garden gets a house 11.6 wide.
    BuildingDraft draft{.dice = dice,
                        .shopsOpened = scenery.shopsOpened,
                        .facade = PickFacade(dice.Pick(style.walls), dice),
                        .width = hasGarden ? lot.width * 0.58f : lot.width,
                        .depth = style.depth - style.garden,
                        .eaves = kPlinthHeight + dice.Int(style.storeys.x, style.storeys.y) * kStoreyHeight,
                        .isFreeStanding = hasGarden,
                        .hasAwnings = !IsWithinAny(scenery.withoutAwnings, lot.front, lot.width / 2)};
    const Roof roof = dice.Pick(style.roofs);
    AddWalls(draft, lot, dice.Pick(style.groundFloors));
    AddRoof(draft, roof);
    // AddRoof has already laid a bare flat roof for this kind, which leaves room for the tower.
    if (roof == Roof::Tower) AddTower(draft, dice.Int(style.towerStoreys.x, style.towerStoreys.y));
    if (hasGarden) AddFrontGarden(scenery, lot, style, draft.width);

    const Vec3 position = FootOf(scenery, lot, style.garden, draft);
    const Ref<Object> building = scenery.buildings->AddChild("Building", position, {0, lot.yaw, 0});
    ShowWithin(sight::kBuildings, draft.body.Finish(), building);
    // One box from the foundation to the eaves, so roofs, porches and balconies lie outside it.
    AddSolidBox(building, {-draft.width / 2, -kFoundationDepth, -draft.depth},
                {draft.width / 2, draft.eaves, 0});
    // The details hang under their own parent with the same place and yaw, not under the building,
    // so moving the returned object would leave them behind.
    ShowWithin(sight::kFineDetail, draft.detail.Finish(),
               scenery.details->AddChild("Detail", position, {0, lot.yaw, 0}));
    scenery.AddFarLikeness(draft.far.Finish(), sight::kBuildings, position, lot.yaw);
    return building;
}

}  // namespace kerb
