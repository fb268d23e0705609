/*
 * Paints the one square texture that a vehicle's views, lenses and plate share, and works out
 * texture coordinates within it. The square is an atlas of 16 by 16 grid units. MakeBodyMaterial
 * fills it with the body colour, has PaintBody draw the views through a Livery, which takes
 * vehicle units, and then has PaintCells draw the rest. UvOnBody and Livery::ToPixels share
 * OffsetInView, so that paint lands where the skin looks for it. A Livery remembers its view and
 * sheen, so a stroke depends on the On and Use before it.
 */
#include "content/models/vehicles/coachwork/livery.h"

#include "content/art/painter.h"
#include "content/models/kit/mesh_builder.h"

namespace kerb {
namespace {

constexpr Vec2 kGrid{16, 16};  ///< cells are laid out in these units, from the top left
// Indexed by BodyView, as kOtherCells is by LiveryCell, so the order must follow those enums. No
// two cells may overlap; the square from {12, 12} to {16, 16} belongs to the sheens.
constexpr Rect kViewCells[] = {{0, 0, 12, 4}, {0, 4, 12, 4}, {0, 8, 6, 5}, {6, 8, 6, 5}, {12, 0, 4, 10}};
constexpr Rect kOtherCells[] = {{0, 13, 3, 1.5f}, {3, 13, 3, 1.5f},    {6, 13, 3, 1.5f},
                                {9, 13, 3, 1.5f}, {0, 14.5f, 4, 1.5f}, {4, 14.5f, 3, 1.5f}};
// Indexed by Sheen. The texture's alpha carries these values, so it can't express transparency.
constexpr float kSheenAlphas[] = {1, 0.88f, 0.74f, 0.5f};
constexpr float kViewMargin = 0.2f;  ///< keeps distant, blurred views from bleeding into each other

constexpr Color kSoot = Rgb(0x0E0F12);
constexpr Color kChrome = Rgb(0xD4D9E0);
// Tinted glass is near black where it faces the street, and mirrors the sky toward the roof.
constexpr Color kGlassLow = Rgb(0x080C12);
constexpr Color kGlassHigh = Rgb(0x466482);
constexpr Color kGlassGlint = Rgb(0xB8CCDD);

/// Soft streaks of light that cross a pane on a slant, as fractions of the pane's width along it.
struct Glint {
    float at;
    float width;
    float strength;
};
constexpr Glint kGlints[] = {{0.3f, 0.07f, 0.42f}, {0.44f, 0.025f, 0.3f}};

/// Dark glass over `box`, in pixels: the sky mirrored at its top, and streaks of light across it.
Paint GlassPaint(Rect box) {
    // The box is captured by value because the paint outlives this call.
    return Paint([box](Vec2 point) {
        // `up` runs from 0 at the foot of the pane to 1 at its head, though pixels count downward.
        // Cubing it below keeps the lower half dark: halfway up, only 0.125 of the sky colour is
        // mixed in.
        const float up = Clamp01((box.y + box.height - point.y) / box.height);
        const float slant = (point.x - box.x + (box.y + box.height - point.y) * 0.7f) / box.width;
        float glint = 0;
        for (const Glint& g : kGlints) {
            const float d = (slant - g.at) / g.width;
            glint += g.strength * std::exp(-d * d);
        }
        const Color glass = Lerp(kGlassLow, kGlassHigh, up * up * up);
        return WithSheen(Lerp(glass, kGlassGlint, glint), Sheen::Mirror);
    });
}

// Needs at least one point, since minmax has no result for an empty range.
Rect BoxAround(const Outline& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, [](Vec2 point) { return point.x; });
    const auto [top, bottom] = std::ranges::minmax(points, {}, [](Vec2 point) { return point.y; });
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

Rect SheenCell(Sheen sheen) { return {12.0f + static_cast<int>(sheen), 12, 1, 4}; }

Rect Scaled(Rect cell, float scale) {
    return {cell.x * scale, cell.y * scale, cell.width * scale, cell.height * scale};
}

/// Grid units for each unit of the vehicle.
float ViewScale(const Bounds& body, BodyView view) {
    // The tighter direction decides, which keeps proportions. In a 12 by 4 cell, a body that
    // measures 4.4 by 1.5 could be scaled by 11.8 / 4.4 = 2.68 or 3.8 / 1.5 = 2.53, and gets 2.53.
    const Vec2 fit = (kViewCells[static_cast<int>(view)].Size() - kViewMargin) / Flatten(view, body.Size());
    return std::min(fit.x, fit.y);
}

/// From the middle of the view's cell, in grid units, y down.
Vec2 OffsetInView(const Bounds& body, BodyView view, Vec2 point) {
    // Left and right run in opposite directions across their cells, as do front and rear. Callers
    // need not care: they give positions on the vehicle, and the flip happens here.
    const float sideways = view == BodyView::Left || view == BodyView::Front ? -1 : 1;
    return (point - Flatten(view, body.Center())) * ViewScale(body, view) * Vec2{sideways, -1};
}

void PaintDoors(Livery& livery, const VehicleDesign& design) {
    // Each door lies between two neighbouring seams, so a single seam, or none, gives no door.
    for (size_t i = 0; i + 1 < design.doorSeams.size(); ++i) {
        livery.Use(Sheen::Matte).Loop(DoorOutline(design, i), 0.018f, design.paint.Shaded(0.3f));
        const Vec2 handle{design.doorSeams[i] + 0.18f, design.glazing.height.from - 0.26f};
        // A darker box that reaches 0.03 below the handle goes first and is left showing as its
        // shadow.
        livery.Box({handle.x, handle.x + 0.3f}, {handle.y - 0.03f, handle.y + 0.06f},
                   design.paint.Shaded(0.3f), 0.04f);
        livery.Use(Sheen::Mirror)
            .Box({handle.x, handle.x + 0.3f}, {handle.y, handle.y + 0.06f}, kChrome, 0.03f);
    }
}

// Later strokes cover earlier ones. The dark shape of the whole side glass goes beneath the panes
// and shows between them as pillars, and the door seams come last to run over everything.
void PaintSide(Livery& livery, const VehicleDesign& design) {
    const Glazing& glazing = design.glazing;
    livery.Use(Sheen::Matte).Band({0, design.hulls.front().bottom + 0.09f}, Rgb(0x1E2025));
    for (const float axle : {design.axles.front, design.axles.rear}) {
        livery.Disc({axle, design.axles.radius}, ArchRadius(design.axles), kSoot);
    }
    livery.Use(Sheen::Paint);
    livery.Shape(RoundCorners(SideGlass(design), 0.1f), Rgb(0x15171B));
    for (const Outline& pane : SidePanes(design)) livery.Window(pane, glazing.surround, 0.08f);
    PaintDoors(livery, design);
}

void PaintGrille(Livery& livery, const Grille& grille) {
    const auto [low, high] = grille.height;
    // Equal ends of the height mean that the design has no grille.
    if (low == high) return;
    const float half = grille.halfWidth;
    livery.Use(Sheen::Mirror)
        .Box({-half - 0.035f, half + 0.035f}, {low - 0.035f, high + 0.035f}, grille.trim, 0.09f);
    livery.Use(Sheen::Matte).Box({-half, half}, grille.height, kSoot, 0.06f).Use(Sheen::Paint);
    // The sign chooses the direction: negative bars stand upright, positive ones lie flat. Three
    // bars fall at 0.25, 0.5 and 0.75 of the opening, clear of its frame.
    const int bars = std::abs(grille.bars);
    for (int i = 1; i <= bars; ++i) {
        const float t = static_cast<float>(i) / (bars + 1);
        const Vec2 at{Lerp(-half, half, t), Lerp(low, high, t)};
        livery.Line(
            grille.bars < 0 ? Outline{{at.x, low}, {at.x, high}} : Outline{{-half, at.y}, {half, at.y}},
            0.022f, grille.trim.Shaded(0.8f));
    }
    const Vec2 badge{0, (low + high) / 2};
    livery.Disc(badge, 0.085f, kChrome).Disc(badge, 0.055f, Rgb(0x24405F));
}

void PaintFront(Livery& livery, const VehicleDesign& design) {
    const Outline pane = EndPane(design, design.glazing.windscreen);
    livery.On(BodyView::Front).Window(pane, design.glazing.surround);
    PaintGrille(livery, design.grille);
    // The wipers rely on the order of the pane's corners: the first gives the height and the
    // starting point, the second the reach.
    const float y = pane[0].y + 0.03f;
    for (const float x : {pane[0].x * 0.7f, 0.1f}) {
        livery.Use(Sheen::Matte).Line({{x, y}, {x + pane[1].x * 0.6f, y + 0.07f}}, 0.025f, kSoot);
    }
}

/// The seams of the bonnet and the boot lid, on a body with a cabin of its own.
void PaintLids(Livery& livery, const VehicleDesign& design) {
    // Expects exactly two hulls, the lower body first and the cabin second; PaintBody checks the
    // number.
    const Hull& lower = design.hulls.front();
    const Hull& cabin = design.hulls.back();
    const Color seam = design.paint.Shaded(0.42f);
    const float x = lower.side.back().y * 0.7f;
    const float nose = lower.nose.back().y;
    const float cowl = cabin.nose.front().y;
    const float shelf = cabin.tail.front().y;
    livery.On(BodyView::Top).Use(Sheen::Matte);
    livery.Line({{-x * 0.85f, nose}, {-x, cowl}, {0, cowl + 0.08f}, {x, cowl}, {x * 0.85f, nose}}, 0.018f,
                seam);
    // With less than 0.5 between cabin and tail there is no room for a boot lid.
    if (shelf - lower.tail.back().y < 0.5f) return;
    // The -20 lies far behind the tail, so the seam runs off the end of the view. The line on the
    // rear view takes it up again at the same `x`.
    livery.Line({{-x, -20}, {-x, shelf - 0.02f}, {0, shelf - 0.08f}, {x, shelf - 0.02f}, {x, -20}}, 0.018f,
                seam);
    const float top = lower.top.front().y + 0.1f;
    const float sill = design.bumpers.height.to + 0.04f;
    livery.On(BodyView::Rear).Line({{-x, top}, {-x, sill}, {x, sill}, {x, top}}, 0.018f, seam);
}

void PaintBody(Livery& livery, const VehicleDesign& design) {
    // The design's own livery goes first, so that windows, seams and bumpers cover it. It may
    // leave any view and sheen behind, as the steps after it set what they need.
    if (design.livery) design.livery(livery);
    if (design.hulls.size() == 2) PaintLids(livery, design);
    livery.OnSides([&] { PaintSide(livery, design); });
    PaintFront(livery, design);
    const Interval rearWindow = design.glazing.rearWindow;
    if (rearWindow.to > 0)
        livery.On(BodyView::Rear).Window(EndPane(design, rearWindow), design.glazing.surround);
    for (const BodyView end : {BodyView::Front, BodyView::Rear}) {
        livery.On(end).Use(Sheen::Satin).Band(design.bumpers.height, design.bumpers.color.Shaded(0.9f));
        // Reaches 0.05 up over the bumper's band, so no body colour shows between the two.
        livery.Use(Sheen::Matte).Band({0, design.bumpers.height.from + 0.05f}, Rgb(0x1E2025));
    }
}

// Lenses are painted in 2 by 1 units, the side nearer the middle of the car on the left.

Color Glassy(uint32_t hex) { return WithSheen(Rgb(hex), Sheen::Paint); }

void PaintRoundLens(Painter& p, uint32_t rim, uint32_t lens, uint32_t core) {
    p.Fill(Glassy(0xD4D9E0)).Ellipse({1, 0.5f}, {0.86f, 0.43f}, Glassy(rim));
    p.Ellipse({1, 0.5f}, {0.72f, 0.36f}, Glassy(lens)).Glow({1, 0.5f}, {0.7f, 0.35f}, Glassy(core));
}

void PaintHeadLens(Painter& p) {
    p.Fill(Glassy(0x23272E))
        .Box({0.05f, 0.1f, 1.45f, 0.8f}, LinearGradient({0, 0}, Glassy(0xA9B8C8), {0, 1}, Glassy(0xF2F6FA)),
             0.1f);
    for (const float x : {0.42f, 1.08f}) {
        p.Ellipse({x, 0.5f}, {0.25f, 0.36f}, Glassy(0x6F8298))
            .Ellipse({x, 0.5f}, {0.19f, 0.28f}, Glassy(0xFFFFFF));
    }
    // Ends at 2.15, past the cell's edge at 2, so the rounded outer corners fall outside. The tail
    // lens does the same.
    p.Box({1.55f, 0.1f, 0.6f, 0.8f}, Glassy(0xFFA526), 0.06f);
}

void PaintTailLens(Painter& p) {
    p.Fill(Glassy(0x3A0A0C)).Box({0.05f, 0.08f, 2.2f, 0.84f}, Glassy(0xE0141A), 0.1f);
    p.Frame({0.2f, 0.2f, 2.2f, 0.6f}, 0.11f, Glassy(0xFF5A48), 0.2f)
        .Glow({1, 0.5f}, {0.8f, 0.3f}, Glassy(0xFF7A5C));
}

void PaintClearLens(Painter& p) {
    p.Fill(Glassy(0x30343B)).Box({0.08f, 0.08f, 1.84f, 0.84f}, Glassy(0xFFFFFF), 0.1f);
    for (float y = 0.26f; y < 0.9f; y += 0.16f) p.Line({0.15f, y}, {1.85f, y}, 0.03f, Glassy(0xCCD3DB));
}

void PaintBrokenLens(Painter& p) {
    const std::vector<Vec2> hole{{0.5f, 0.45f}, {0.85f, 0.35f}, {0.95f, 0.12f}, {1.2f, 0.36f},
                                 {1.65f, 0.3f}, {1.35f, 0.58f}, {1.45f, 0.88f}, {1.0f, 0.68f},
                                 {0.6f, 0.85f}, {0.75f, 0.58f}};
    p.Fill(Glassy(0x9A9A9A)).Polygon(hole, kSoot);
    // Each crack runs on from its tip, directly away from {1.05, 0.5}, for as far again as the tip
    // lies from that point: {0.5, 0.45} leads to {-0.05, 0.4}.
    for (const Vec2 tip : hole) p.Line(tip, tip * 2.0f - Vec2{1.05f, 0.5f}, 0.035f, Glassy(0xFFFFFF));
}

void PaintCells(Painter& p, const VehicleDesign& design, float gridPixels) {
    // Confines the painter to a cell and makes the cell one unit high. A 3 by 1.5 cell is then 2
    // units wide, and a 4 by 1.5 cell 2.67, with its middle at 1.33.
    const auto within = [&](LiveryCell cell) -> Painter& {
        const Rect area = kOtherCells[static_cast<int>(cell)];
        return p.Within(Scaled(area, gridPixels), area.Size() / area.height);
    };
    if (design.lamps.areRound) {
        PaintRoundLens(within(LiveryCell::HeadLens), 0x59687A, 0xD3E0EC, 0xFFFFFF);
        PaintRoundLens(within(LiveryCell::TailLens), 0x5A0C0E, 0xE0141A, 0xFF7A5C);
    } else {
        PaintHeadLens(within(LiveryCell::HeadLens));
        PaintTailLens(within(LiveryCell::TailLens));
    }
    PaintClearLens(within(LiveryCell::ClearLens));
    PaintBrokenLens(within(LiveryCell::BrokenLens));
    within(LiveryCell::RoofSign).Fill(kWhite).Text("TAXI", {1.33f, 0.5f}, 0.86f, Rgb(0x14181F), Font::Black);
    within(LiveryCell::Plate).Fill(Rgb(0x1B2330)).Box({0.04f, 0.05f, 1.92f, 0.9f}, Rgb(0xF5F7FA), 0.08f);
    // Still within the plate's cell, where the line above left the painter.
    p.Box({0.04f, 0.05f, 1.92f, 0.17f}, Rgb(0x2459A8), 0.06f)
        .FitText(design.plate, {0.14f, 0.3f, 1.72f, 0.58f}, Rgb(0x14181F), Font::Black);
    // White leaves a colour multiplied with it unchanged, so one cell for each sheen serves plain
    // parts of every colour.
    for (const Sheen sheen : {Sheen::Matte, Sheen::Satin, Sheen::Paint, Sheen::Mirror}) {
        p.Within(Scaled(SheenCell(sheen), gridPixels)).Fill(WithSheen(kWhite, sheen));
    }
}

/// Lights head and tail lamps at night, on any vehicle.
const TexturePtr& NightLampsTexture() {
    // Painted once and shared, which works because the lens cells lie in the same place in each
    // livery. Black gives off no light. At 4 pixels to a grid unit, a lens gets 12 by 6.
    static const TexturePtr texture = PaintTexture(64, 64, [](Painter& p) {
        p.Whole(kGrid).Fill(kBlack);
        p.Box(kOtherCells[static_cast<int>(LiveryCell::HeadLens)], Rgb(0xFFF3D6));
        p.Box(kOtherCells[static_cast<int>(LiveryCell::TailLens)], Rgb(0x640906));
    });
    return texture;
}

}  // namespace

Rect UvCellOf(LiveryCell cell) {
    const Rect area = kOtherCells[static_cast<int>(cell)];
    // Drawn in by 0.03 on each side, so that filtering at the rim doesn't pick up the neighbouring
    // cell.
    return AtlasCell({area.x + 0.03f, area.y + 0.03f, area.width - 0.06f, area.height - 0.06f}, kGrid);
}

Vec2 UvOfSheen(Sheen sheen) { return AtlasCell(SheenCell(sheen), kGrid).Center(); }

// Texture v runs upward and grid y downward, hence the 1 - y. The middle of the body in the cell
// {0, 0, 12, 4} is at {6, 2} on the grid, which gives {0.375, 0.875}.
Vec2 UvOnBody(const Bounds& body, BodyView view, Vec3 position) {
    const Vec2 at =
        kViewCells[static_cast<int>(view)].Center() + OffsetInView(body, view, Flatten(view, position));
    return {at.x / kGrid.x, 1 - at.y / kGrid.y};
}

Color WithSheen(Color color, Sheen sheen) { return color.WithAlpha(kSheenAlphas[static_cast<int>(sheen)]); }

Livery& Livery::On(BodyView newView) {
    view = newView;
    // In a texture of 1024 pixels a grid unit is 64, so the cell {0, 4, 12, 4} becomes {0, 256,
    // 768, 256}.
    painter.Within(Scaled(kViewCells[static_cast<int>(view)], size / kGrid.x));
    return *this;
}

// Runs `paint` once for each side and leaves the right side current. The sheen carries over from
// the first run to the second, so `paint` should set its own.
Livery& Livery::OnSides(const std::function<void()>& paint) {
    for (const BodyView side : {BodyView::Left, BodyView::Right}) {
        On(side);
        paint();
    }
    return *this;
}

Livery& Livery::AllAround(const std::function<void()>& paint) {
    for (const BodyView end : {BodyView::Front, BodyView::Rear}) {
        On(end);
        paint();
    }
    return OnSides(paint);
}

Livery& Livery::Use(Sheen newSheen) {
    sheen = newSheen;
    return *this;
}

Livery& Livery::Box(Interval x, Interval y, Color color, float rounding) {
    const Vec2 a = ToPixels(Vec2{x.from, y.from});
    const Vec2 b = ToPixels(Vec2{x.to, y.to});
    // The flip of y, and of x on some views, can swap the ends of an interval, so the corner and
    // the size are sorted out after conversion.
    const Vec2 corner = glm::min(a, b);
    const Vec2 extent = glm::abs(b - a);
    painter.Box({corner.x, corner.y, extent.x, extent.y}, WithSheen(color, sheen), ToPixels(rounding));
    return *this;
}

Livery& Livery::Checkers(Interval x, Interval y, int rows, Color color) {
    const float side = (y.to - y.from) / rows;
    // Rounds down, so a strip at the far end may stay bare: 1.0 by 0.3 in 2 rows makes squares of
    // 0.15, and 6 columns cover 0.9.
    const int columns = static_cast<int>((x.to - x.from) / side);
    for (int row = 0; row < rows; ++row) {
        // Odd rows start one square in, which makes the pattern alternate.
        for (int column = row % 2; column < columns; column += 2) {
            const Vec2 corner = Vec2{x.from, y.from} + Vec2{column, row} * side;
            Box({corner.x, corner.x + side}, {corner.y, corner.y + side}, color);
        }
    }
    return *this;
}

Livery& Livery::Disc(Vec2 center, float radius, Color color) {
    painter.Disc(ToPixels(center), ToPixels(radius), WithSheen(color, sheen));
    return *this;
}

Livery& Livery::Shape(const Outline& outline, Color color) {
    painter.Polygon(ToPixels(outline), WithSheen(color, sheen));
    return *this;
}

Livery& Livery::Line(const Outline& points, float thickness, Color color) {
    // Piece by piece: each then visits only the pixels near it.
    for (size_t i = 1; i < points.size(); ++i) {
        painter.Line(ToPixels(points[i - 1]), ToPixels(points[i]), ToPixels(thickness),
                     WithSheen(color, sheen));
    }
    return *this;
}

// Takes a copy, so closing it leaves the caller's outline alone. The outline must not be empty.
Livery& Livery::Loop(Outline outline, float thickness, Color color) {
    outline.push_back(outline.front());
    return Line(outline, thickness, color);
}

// `height` is that of the capitals; dividing by CapHeight turns it into the font size. Only the
// centre is mirrored with the view, not the letters.
Livery& Livery::Text(std::string_view text, Vec2 center, float height, Color color) {
    painter.Text(text, ToPixels(center), ToPixels(height) / CapHeight(Font::Black), WithSheen(color, sheen),
                 Font::Black);
    return *this;
}

Livery& Livery::Icon(std::string_view name, Vec2 center, float height, Color color) {
    painter.Icon(name, ToPixels(center), ToPixels(height), WithSheen(color, sheen));
    return *this;
}

// The surround goes first and the glass covers its inner part, leaving a rim outside the pane. The
// sheen in use before is put back, so a window can stand amid other strokes.
Livery& Livery::Window(const Outline& corners, Color surround, float rounding) {
    const Outline pane = RoundCorners(corners, rounding);
    const Sheen before = sheen;
    Use(Sheen::Paint).Loop(pane, 0.07f, surround);
    const Outline pixels = ToPixels(pane);
    painter.Polygon(pixels, GlassPaint(BoxAround(pixels)));
    return Use(before);
}

// Counts from the corner of the current view's cell, not of the texture, because On has already
// confined the painter to that cell.
Vec2 Livery::ToPixels(Vec2 point) const {
    return (kViewCells[static_cast<int>(view)].Size() * 0.5f + OffsetInView(body, view, point)) *
           (size / kGrid.x);
}

float Livery::ToPixels(float length) const { return length * ViewScale(body, view) * size / kGrid.x; }

Outline Livery::ToPixels(Outline outline) const {
    for (Vec2& point : outline) point = ToPixels(point);
    return outline;
}

MaterialPtr MakeBodyMaterial(const VehicleDesign& design, int pixels) {
    const TexturePtr texture = PaintTexture(pixels, pixels, [design, pixels](Painter& p) {
        // Alpha holds the sheen, so strokes must replace what is there; blending would let the
        // colour beneath show through.
        p.Use(Brush::Replace).Fill(WithSheen(design.paint, Sheen::Paint));
        // These bounds must match the ones handed to UvOnBody, or the paint shifts and scales
        // against the skin.
        Livery livery(p, pixels, BodyBounds(design));
        PaintBody(livery, design);
        PaintCells(p, design, pixels / kGrid.x);
    });
    return MakeMaterial({.texture = texture,
                         .gloss = 1,
                         .isGlossMasked = true,
                         .nightEmission = kWhite,
                         .nightTexture = NightLampsTexture()});
}

}  // namespace kerb
