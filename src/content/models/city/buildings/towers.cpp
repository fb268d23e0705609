/*
 * Builds the tower that rises from a building draft: skinned walls in one or more tiers, each set
 * back from the one below, with a crown on top. A look picked from the table settles the skin,
 * colour, tiers, cut corners and crown. AddTower carries the plan and the height up from tier to
 * tier, then adds the same mesh to both the body and the far model.
 */
#include <array>

#include "content/models/city/buildings/building_parts.h"

namespace kerb {
namespace {

enum class Crown { Plant, Pyramid, Mast };

struct TowerLook {
    TowerSkin skin;
    uint32_t color;
    int tiers;
    float chamfer;  ///< how much is cut off each corner
    Crown crown;
};

using enum TowerSkin;
constexpr std::array<TowerLook, 10> kTowerLooks{{
    {Glass, 0x8CC4F4, 1, 5, Crown::Mast},
    {Glass, 0x8CE0D8, 2, 0, Crown::Plant},
    {Glass, 0x6C94D0, 2, 4, Crown::Mast},
    {Glass, 0xE8F0F4, 1, 0, Crown::Plant},
    {Ribbons, 0xFFFFFF, 1, 6, Crown::Plant},
    {Ribbons, 0xF4DCC0, 2, 0, Crown::Plant},
    {Piers, 0xF4E0BC, 3, 0, Crown::Pyramid},
    {Piers, 0xE4A484, 3, 0, Crown::Mast},
    {Piers, 0xF4F2EC, 2, 3, Crown::Plant},
    {Piers, 0xC8D0D8, 3, 0, Crown::Pyramid},
}};

Outline ChamferedPlan(Rect area, float chamfer) {
    return chamfer > 0 ? RoundCorners(CornersOf(area), chamfer, 1) : CornersOf(area);
}

void AddCrown(MeshBuilder& mesh, const TowerLook& look, Rect roof, float height) {
    const Vec3 middle{roof.Center().x, height, roof.Center().y};
    if (look.crown == Crown::Pyramid) {
        FarPlain(mesh, Rgb(0x62B09A)).Crease(0);
        mesh.Loft({AcrossY(CornersOf(InsetArea(roof, 1)), kUp * height),
                   AcrossY(CornersOf({middle.x - 0.2f, middle.z - 0.2f, 0.4f, 0.4f}), kUp * (height + 15))},
                  Caps::None);
        return;
    }
    // Plant and Mast both get this box. It stands on the roof and is 4 high, so its bottom face
    // would not be seen, and the pole of a Mast starts inside it.
    FarPlain(mesh, Rgb(0xB4BAC0))
        .Box(middle + kUp * 2.0f, {roof.width * 0.5f, 4, roof.height * 0.5f}, kFacesButBottom);
    if (look.crown == Crown::Mast)
        mesh.Paint(kWhite).Cone(middle, middle + kUp * 26.0f, 0.8f, 0.15f, 3, Caps::None);
}

}  // namespace

void AddSkinnedWalls(MeshBuilder& mesh, TowerSkin skin, const Outline& plan, float bottom, float top,
                     Dice& dice) {
    const int storeys = static_cast<int>(std::round((top - bottom) / kStoreyHeight));
    mesh.Use(TowerMaterial(skin));
    for (size_t i = 0; i < plan.size(); ++i) {
        const Vec2 right = plan[i];
        const Vec2 left = plan[(i + 1) % plan.size()];
        // Rolled in a statement of its own, because C++ does not fix the order in which arguments
        // are worked out, and two rolls in one call could trade places.
        const int firstBay = dice.Int(0, 7);
        mesh.Cell(TowerCell(firstBay, dice.Int(0, 7), BaysAlong(Distance(left, right)), storeys));
        mesh.Quad({left.x, bottom, left.y}, {left.x, top, left.y}, {right.x, top, right.y},
                  {right.x, bottom, right.y});
    }
}

void AddTower(BuildingDraft& draft, int storeys) {
    constexpr float kSetback = 2.8f;
    constexpr float kCoping = 1.2f;
    const TowerLook& look = draft.dice.Pick(kTowerLooks);
    const Color color = Rgb(look.color);
    Rect area = InsetArea({-draft.width / 2, -draft.depth, draft.width, draft.depth}, 3.5f);
    float height = draft.eaves + 1;
    MeshBuilder tower;
    for (int tier = 1; tier <= look.tiers; ++tier) {
        // Each tier but the last takes two thirds of what is left, rounded down, and the last
        // takes the rest, so no storey is lost: 30 over three tiers become 20, 6 and 4.
        const int share = tier == look.tiers ? storeys : storeys * 2 / 3;
        const float top = height + share * kStoreyHeight;
        const Outline plan = ChamferedPlan(area, look.chamfer);
        AddSkinnedWalls(tower.Gradient(color.Shaded(0.8f), draft.eaves, color, draft.eaves + 60), look.skin,
                        plan, height, top, draft.dice);
        FarPlain(tower, Lerp(color, kWhite, 0.6f)).Crease(0).ExtrudeY(plan, top, top + kCoping, Caps::End);
        storeys -= share;
        height = top + kCoping;
        // There is no inset after the last tier, so the crown is given the roof it stands on.
        if (tier < look.tiers) area = InsetArea(area, kSetback);
    }
    AddCrown(tower, look, area, height);
    draft.body.Append(tower);
    draft.far.Append(tower);
}

}  // namespace kerb
