/*
 * Builds the mesh of a vehicle's body from its design. The constructor lays down the hulls'
 * surface twice: `whole` stays uncut and tells where a point of a view lies on the body, while
 * `skin` loses the arches and panels that are cut from it. Bumpers, mirrors, plates and other trim
 * go straight into `mesh`. The painted skin joins them only in the copy that Assemble() returns,
 * so cuts must come before that call. Paired parts are drawn for the right side and mirrored.
 */
#include "content/models/vehicles/coachwork/coachwork.h"

#include "content/models/vehicles/coachwork/wheels.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr Color kUnderside = Rgb(0x0F1013);

template <class UvOf>
void AddFacets(MeshBuilder& target, const BodySkin& piece, float lift, UvOf uvOf) {
    for (const SkinFacet& facet : piece.facets) {
        const auto corner = [&](size_t i) {
            const SkinPoint& point = facet.points[i];
            return MeshBuilder::Corner{point.position + point.normal * lift, point.normal,
                                       uvOf(facet.view, point.position)};
        };
        for (size_t i = 2; i < facet.points.size(); ++i) target.Triangle(corner(0), corner(i - 1), corner(i));
    }
}

void AddPlain(MeshBuilder& target, const BodySkin& piece, float lift) {
    AddFacets(target, piece, lift, [](BodyView, Vec3) { return Vec2{0, 0}; });
}

/// The facets whose middle lies above `height`, and the others.
std::pair<BodySkin, BodySkin> SplitAt(const BodySkin& piece, float height) {
    std::pair<BodySkin, BodySkin> parts;
    for (const SkinFacet& facet : piece.facets) {
        float middle = 0;
        for (const SkinPoint& point : facet.points) middle += point.position.y / facet.points.size();
        (middle > height ? parts.first : parts.second).facets.push_back(facet);
    }
    return parts;
}

Bounds BoundsOf(const Outline& outline) {
    Bounds box;
    for (const Vec2 point : outline) box.Include({point, 0});
    return box;
}

/// An arch's edge from its rear foot over to its front foot, as (z, y).
Outline ArchOutline(Vec2 hub, float radius, float sill, int steps) {
    Outline arch = ArcOutline(hub, radius, 180, 0, steps);
    // The feet reach down to the sill, or stay level with the hub when the sill is higher.
    arch.front().y = arch.back().y = std::min(sill, hub.y);
    return arch;
}

/// Deep enough for a wheel to steer.
float ArchWallX(const Axles& axles) { return axles.halfTrack - axles.tyreWidth - 0.1f; }

/// (how far out, share of the height), from the bottom up.
Outline BumperSection(BodyDetail detail) {
    if (detail == BodyDetail::Near)
        return {{-1, 0}, {0.5f, 0.04f}, {0.95f, 0.3f}, {1, 0.68f}, {0.65f, 0.93f}, {-0.5f, 1}};
    return {{0.4f, 0}, {1, 0.75f}, {-0.5f, 1}};
}

}  // namespace

Coachwork::Coachwork(const VehicleDesign& bodyDesign, BodyDetail bodyDetail, MaterialPtr bodyMaterial,
                     Color tint)
    : design(bodyDesign),
      detail(bodyDetail),
      material(std::move(bodyMaterial)),
      bounds(BodyBounds(design)),
      mesh(material),
      skinTint(tint) {
    // `whole` must be complete before any trim is added, because On() and the lenses look points
    // up in it; its copy in `skin` takes the cuts.
    for (const Hull& hull : design.hulls) whole.Add(hull, detail);
    skin = whole;
    if (detail != BodyDetail::Far) {  // From afar, painted bumpers and arches will do.
        AddBumper(BodyView::Front);
        AddBumper(BodyView::Rear);
        AddArch(design.axles.front);
        AddArch(design.axles.rear);
        AddMirrors();
        const Vec2 size{bounds.Size().x - 0.5f, bounds.Size().z - 0.8f};
        Trim(kUnderside, Sheen::Matte)
            .Panel(WithY(bounds.Center(), design.hulls.front().bottom + 0.02f), size, -kUp);
    }
    AddPlates();
    AddLenses(BodyView::Front, design.lamps.head, LiveryCell::HeadLens);
    if (design.fittings) design.fittings(*this);
}

MeshBuilder& Coachwork::Trim(Color color, Sheen sheen) {
    return mesh.Use(material).Paint(color).Texel(UvOfSheen(sheen));
}

// Asks the uncut surface, so the answer is the same before and after arches or panels are cut.
// Where nothing is hit it falls back to a plane through the origin: x = 0 for a side, z = 0 for an
// end, y = 0 from above.
Vec3 Coachwork::On(BodyView view, Vec2 at) const {
    if (const auto hit = whole.Hit(view, at)) return hit->position;
    if (view == BodyView::Top) return {at.x, 0, at.y};
    return view == BodyView::Front || view == BodyView::Rear ? Vec3{at, 0} : Vec3{0, at.y, at.x};
}

void Coachwork::AddArch(float axle) {
    const Vec2 hub{axle, design.axles.radius};
    const float radius = ArchRadius(design.axles);
    const float sill = design.hulls.front().bottom + 0.005f;
    const int steps = detail == BodyDetail::Near ? 10 : 5;
    const float wallX = ArchWallX(design.axles);
    const auto ring = [&](float wider, float proud) {
        Polyline points;
        for (const Vec2 at : ArchOutline(hub, radius + wider, sill, steps))
            points.push_back(On(BodyView::Right, at) + kRight * proud);
        return points;
    };
    Outline opening = ArchOutline(hub, radius, sill, steps);
    const Polyline wall = AcrossX(opening, {wallX, 0, 0});
    mesh.Mirrored([&] {
        Trim(kUnderside, Sheen::Matte).Polygon(wall).Sheet({wall, ring(0, 0)});
        if (detail != BodyDetail::Near) return;
        // The lip wears the livery of the panel just outside it.
        mesh.Paint(skinTint).Project([&](Vec3 point) {
            // Lip points on one ray from the hub share a single spot of the livery, 0.06 outside
            // the opening, so the colour stays even from the lip's inner edge to its outer one.
            const Vec2 beside =
                hub + glm::normalize(Flatten(BodyView::Right, point) - hub) * (radius + 0.06f);
            return UvOnBody(bounds, BodyView::Right, {0, beside.y, beside.x});
        });
        mesh.Crease(80).Sheet(
            {ring(-0.015f, -0.04f), ring(-0.01f, 0.04f), ring(0.045f, 0.04f), ring(0.12f, -0.004f)});
    });
    // The liner is already drawn, so the outline can now drop to 0.015 below the hull, and the cut
    // leaves no strip of skin under the arch.
    opening.front().y = opening.back().y = sill - 0.02f;
    // Mirrored() covers only the mesh; the skin holds both sides, so each needs its own cut.
    for (const BodyView side : {BodyView::Left, BodyView::Right}) skin.CutOut({side, opening, wallX});
}

void Coachwork::AddBumper(BodyView end) {
    const Bumpers& bumpers = design.bumpers;
    const Hull& hull = design.hulls.front();
    const Vec3 outward = TowardViewer(end);
    const float axle = end == BodyView::Front ? design.axles.front : design.axles.rear;
    std::vector<Polyline> rows;
    for (const Vec2 section : BumperSection(detail)) {
        Polyline half = HullEndContour(hull, end, Lerp(bumpers.height.from, bumpers.height.to, 0.6f), detail);
        // The bumper wraps up to 0.6 along the side but stops 0.08 short of the arch. With an axle
        // at 1.4, an arch radius of 0.4 and a side that begins at 2.2, it ends at max(1.88, 1.6) =
        // 1.88.
        const float endZ = outward.z * std::max(std::abs(axle) + ArchRadius(design.axles) + 0.08f,
                                                std::abs(half.back().z) - 0.6f);
        std::erase_if(half, [&](Vec3 point) { return (point.z - endZ) * outward.z < 0.1f; });
        const float y = Lerp(bumpers.height.from, bumpers.height.to, section.y);
        for (Vec3& point : half) {
            // Squaring keeps the sideways push near the corners: it is 0 in the middle, 0.125 of
            // the outward push at half the width and 0.5 at full width.
            const float corner = point.x / bounds.max.x;
            point =
                WithY(point, y) + Vec3{0.5f * corner * corner, 0, outward.z} * (bumpers.depth * section.x);
        }
        // The row ends 0.005 under the skin, which hides its open edge. The lookup is held above
        // the hull's bottom, since a lower row would miss the body.
        half.push_back(WithY(On(BodyView::Right, {endZ, std::max(y, hull.bottom + 0.01f)}), y) -
                       kRight * 0.005f);
        Polyline& row = rows.emplace_back();
        for (size_t i = half.size() - 1; i > 0; --i) row.push_back(half[i] * Vec3{-1, 1, 1});
        row.insert(row.end(), half.begin(), half.end());
        // Rows run from left to right at both ends, but the ends face opposite ways, so one has to
        // be reversed for its sheet to face outward.
        if (end == BodyView::Front) std::ranges::reverse(row);
    }
    const MeshBuilder::Scope scope(mesh);
    Trim(bumpers.color == design.paint ? design.paint * skinTint : bumpers.color, bumpers.sheen)
        .Crease(80)
        .Sheet(rows);
}

void Coachwork::AddMirrors() {
    const float y = design.glazing.height.from + 0.06f;
    const Vec3 foot =
        On(BodyView::Right, {std::min(GlassReach(design, y).to, design.glazing.length.to) - 0.12f, y});
    const bool isTall = bounds.max.y > 3;
    const Vec3 size = isTall ? Vec3{0.26f, 0.56f, 0.14f} : Vec3{0.32f, 0.2f, 0.14f};
    const Vec3 center = foot + Vec3{0.08f + size.x / 2, size.y / 2 - 0.04f, 0};
    mesh.Mirrored([&] {
        Trim(Rgb(0x1B1D22))
            .Beam(foot - Vec3{0.05f, 0.02f, 0}, center - kUp * 0.05f, {0.08f, 0.06f}, Caps::None);
        if (!isTall) PaintedTrim();
        if (detail != BodyDetail::Near) {
            mesh.Box(center, size);
            return;
        }
        mesh.BevelBox(center, size, 0.05f);
        // The housing is 0.14 deep, so 0.073 from its centre puts the mirror 0.003 behind its rear
        // face.
        Trim(Rgb(0x6E8BA8), Sheen::Mirror)
            .Panel(center - kForward * 0.073f, Vec2{size.x - 0.08f, size.y - 0.08f}, -kForward);
    });
}

void Coachwork::AddPlates() {
    constexpr Vec2 kSize{0.62f, 0.28f};
    const Bumpers& bumpers = design.bumpers;
    const float frontHeight = Lerp(bumpers.height.from, bumpers.height.to, 0.5f);
    for (const auto& [end, y] :
         {std::pair{BodyView::Front, frontHeight}, {BodyView::Rear, design.plateHeight}}) {
        const Vec3 outward = TowardViewer(end);
        float reach = 0;
        // Takes the furthest point of the body at the plate's bottom, middle and top, so a sloping
        // panel does not poke through it.
        for (const float rise : {-0.5f, 0.0f, 0.5f})
            reach = std::max(reach, Dot(On(end, {0, y + rise * kSize.y}), outward));
        reach += y < bumpers.height.to && detail != BodyDetail::Far ? bumpers.depth + 0.03f : 0.015f;
        mesh.Paint(kWhite).Cell(UvCellOf(LiveryCell::Plate)).Panel(outward * reach + kUp * y, kSize, outward);
    }
}

MeshBuilder Coachwork::BuildLens(BodyView end, const Lens& lens, LiveryCell cell, Color color,
                                 float lift) const {
    constexpr float kWrap = 0.5f;  ///< how far a lens may reach around the corner
    MeshBuilder piece(material);
    if (lens.corners.empty()) return piece;
    const Bounds box = BoundsOf(lens.corners);
    // A lens counts as round when its rounding is nearly half its width: 0.1 on a width of 0.2
    // gives 0.21. It then keeps two steps per corner at lower detail, where other lenses stay
    // angular.
    const bool isRound = lens.rounding * 2.1f > box.Size().x;
    const int steps = detail == BodyDetail::Near ? 3 : isRound ? 2 : 0;
    const Outline outline = steps > 0 ? RoundCorners(lens.corners, lens.rounding, steps) : lens.corners;
    // Measured at the lens's edge nearest the middle of the vehicle. Without this limit the copy
    // would also take the surface at the other end.
    const float depth = Dot(On(end, {box.min.x, box.Center().y}), TowardViewer(end)) - kWrap;
    piece.Paint(color).Cell(UvCellOf(cell));
    AddFacets(piece, whole.CopyOf({end, outline, depth}), lift,
              [&](BodyView, Vec3 point) { return Vec2(point - box.min) / Vec2(box.Size()); });
    return piece;
}

Vec3 Coachwork::LensCenter(BodyView end, const Lens& lens) const {
    return On(end, Vec2(BoundsOf(lens.corners).Center()));
}

void Coachwork::AddLenses(BodyView end, const Lens& lens, LiveryCell cell, Color color) {
    const MeshBuilder right = BuildLens(end, lens, cell, color);
    mesh.Mirrored([&] { mesh.Append(right); });
}

// The panel is not added to `mesh`: the hole stays in the skin until the caller places the result.
MeshBuilder Coachwork::CutPanel(const Stencil& stencil, Color lining) {
    const BodySkin piece = skin.CutOut(stencil);
    MeshBuilder panel(material);
    AddPainted(panel, piece);
    // From inside, the window keeps its glass and frame, and the panel beneath it is lined.
    const auto [window, lower] = SplitAt(piece.InsideOut(), design.glazing.height.from);
    // The normals point inward here, so the lift moves this layer 0.02 into the cabin, clear of
    // the painted side.
    AddFacets(panel.Cell({0, 0, 1, 1}).Paint(skinTint), window, 0.02f,
              [&](BodyView view, Vec3 point) { return UvOnBody(bounds, view, point); });
    AddPlain(panel.Paint(lining).Texel(UvOfSheen(Sheen::Matte)), lower, 0.02f);
    return panel;
}

void Coachwork::OpenDeck(const Outline& plan) {
    // With glass from 1.0 to 1.6, a facet counts as deck if all its points are below 1.0, or below
    // 1.3 when it faces up.
    const auto isDeck = [&](const SkinFacet& facet) {
        const Interval glass = design.glazing.height;
        const float ceiling = facet.view == BodyView::Top ? glass.Middle() : glass.from;
        return std::ranges::all_of(facet.points,
                                   [=](const SkinPoint& point) { return point.position.y < ceiling; });
    };
    // The stencil cuts at all heights from 0 up, so the deck is taken out of the skin first;
    // otherwise the roof would lose the same outline.
    BodySkin deck;
    std::ranges::copy_if(skin.facets, std::back_inserter(deck.facets), isDeck);
    std::erase_if(skin.facets, isDeck);
    deck.CutOut({BodyView::Top, plan});
    skin.facets.insert(skin.facets.end(), deck.facets.begin(), deck.facets.end());
}

void Coachwork::AddLining(Color color) {
    BodySkin inner;
    for (const Hull& hull : design.hulls) inner.Add(hull, BodyDetail::Far);
    AddPlain(Trim(color, Sheen::Matte), inner.InsideOut(), 0.1f);
    const Axles& axles = design.axles;
    mesh.Paint(color.Shaded(0.7f)).Mirrored([&] {
        for (const float z : {axles.front, axles.rear}) {
            // Wraps the arch's liner with 0.03 to spare, so the liner does not show in the cabin.
            const Outline housing = ArchOutline({z, axles.radius}, ArchRadius(axles) + 0.03f,
                                                design.hulls.front().bottom + 0.03f, 5);
            mesh.ExtrudeX(housing, ArchWallX(axles) - 0.02f, bounds.max.x - 0.16f, Caps::Start);
        }
    });
}

void Coachwork::AddFixedWheels() {
    const Axles& axles = design.axles;
    const float face = bounds.max.x + 0.02f;
    const float rim = axles.radius * axles.rim.size;
    mesh.Mirrored([&] {
        for (const float z : {axles.front, axles.rear}) {
            const Vec3 hub{face, axles.radius, z};
            Trim(Rgb(0x26282D), Sheen::Matte)
                .Cylinder(hub - kRight * axles.tyreWidth, hub, axles.radius, 10, Caps::End);
            // The cone's edge lies at `face` and its tip 0.04 further out, so the test darkens the
            // hub and leaves the rim bright. Taking abs() makes it hold for negative x too.
            mesh.Paint([&](Vec3 point) {
                return axles.rim.color.Shaded(std::abs(point.x) > face + 0.02f ? 0.15f : 0.85f);
            });
            mesh.Cone(hub, hub + kRight * 0.04f, rim, 0, 8, Caps::None);
        }
    });
}

void Coachwork::AddPainted(MeshBuilder& target, const BodySkin& piece) const {
    const float sill = design.hulls.front().bottom;
    target.Cell({0, 0, 1, 1}).Gradient(skinTint.Shaded(0.74f), sill, skinTint, sill + 0.6f);
    AddFacets(target, piece, 0, [&](BodyView view, Vec3 point) { return UvOnBody(bounds, view, point); });
}

MeshBuilder Coachwork::Assemble() const {
    // Works on a copy, so a body can be assembled more than once, and cuts made in between show in
    // the later result.
    MeshBuilder body = mesh;
    AddPainted(body.Use(material), skin);
    return body;
}

MeshBuilder BuildGroundShadow(const Bounds& body) {
    constexpr float kHeight = 0.06f;  ///< clear of the road while the springs give
    constexpr float kDarkness = 0.6f;
    const Vec2 size{body.Size().x, body.Size().z};
    // A body 2 wide gets min(0.9, 1.2) = 0.9, so the core is 1.37 wide and the rim 2.9. The 0.6
    // share leaves the core at least 58% of the width on narrow bodies.
    const float softness = std::min(0.9f, size.x * 0.6f);
    const Vec3 center = WithY(body.Center(), kHeight);
    // Both outlines use the same number of steps, so points with the same index pair up across the
    // soft band.
    const Polyline core = AcrossY(RoundedRectOutline(size - softness * 0.7f, 0.3f, 2), center);
    const Polyline rim = AcrossY(RoundedRectOutline(size + softness, 0.3f + softness * 0.85f, 2), center);
    const auto dark = [&](size_t i) {
        return MeshBuilder::Corner{core[i % core.size()], kUp, {0, 0}, kBlack.WithAlpha(kDarkness)};
    };
    const auto clear = [&](size_t i) {
        return MeshBuilder::Corner{rim[i % rim.size()], kUp, {0, 0}, kClear};
    };
    MeshBuilder shadow(GroundOverlayMaterial());
    for (size_t i = 0; i < core.size(); ++i) {
        shadow.Triangle(dark(i), dark(i + 1), clear(i)).Triangle(dark(i + 1), clear(i + 1), clear(i));
        shadow.Triangle(dark(0), dark(i + 1), dark(i));
    }
    return shadow;
}

void AddGroundShadow(Ref<Object> parent, const Shape& shadow) {
    shadow.AttachTo(parent->AddChild("Shadow"))->castsShadow = false;
}

MaterialPtr MakeLitLensMaterial(const MaterialPtr& material) {
    return MakeMaterial({.texture = material->texture, .shading = Shading::Unlit});
}

MeshBuilder OnSide(const MeshBuilder& right, float side) {
    MeshBuilder placed;
    {
        // A side of zero counts as right. The block ends the mirroring before the builder is
        // returned.
        const auto scope = placed.At(kZero, kZero, {side < 0 ? -1 : 1, 1, 1});
        placed.Append(right);
    }
    return placed;
}

}  // namespace kerb
