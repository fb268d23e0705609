/*
 * Sets buildings side by side along straight lines. AddRow takes one line and LineBlock the four
 * sides of a block; both go through Fill, which cuts the line wherever a clear area is in the way
 * and passes each free stretch to FillStretch. That one divides it and calls AddBuilding, drawing
 * widths from the scenery's dice, so the order of calls affects the result.
 */
#include "content/models/city/buildings/buildings.h"

namespace kerb {
namespace {

/// A line of building fronts, with the buildings on its right hand.
struct Frontage {
    Vec2 from;
    // Must have length 1, since At() multiplies it by distances.
    Vec2 heading;
    float length;
    bool hasOpenEnds;

    Vec2 At(float along, float back = 0) const {
        return from + heading * along + Vec2{heading.y, -heading.x} * back;
    }
    // Points away from the buildings, opposite to the `back` direction of At(), with the plan's y
    // as z.
    float Yaw() const { return YawOf({-heading.y, 0, heading.x}); }
};

/// Shares the stretch from `start` to `end` among buildings of uneven widths.
void FillStretch(Scenery& scenery, const Frontage& line, float start, float end, const BuildingStyle& style) {
    // Too short for a building, so it stays empty: below 8.8 for a width of 16.
    if (end - start < style.width * 0.55f) return;
    const int count = std::max(1, static_cast<int>(std::round((end - start) / style.width)));
    const float even = (end - start) / count;
    float near = start;
    for (int i = 1; i <= count; ++i) {
        // Each inner boundary moves by up to 13% of the even width, so widths stay within 0.74 to
        // 1.26 of it and never turn negative. The last one takes `end` exactly, so the stretch is
        // filled.
        const float far = i == count ? end : start + (i + scenery.dice.Range(-0.13f, 0.13f)) * even;
        AddBuilding(scenery,
                    {.front = line.At((near + far) / 2),
                     .yaw = line.Yaw(),
                     .width = far - near,
                     .isOpenLeft = i == 1 && (line.hasOpenEnds || start > 0),
                     .isOpenRight = i == count && (line.hasOpenEnds || end < line.length)},
                    style);
        near = far;
    }
}

void Fill(Scenery& scenery, Vec2 from, Vec2 to, bool hasOpenEnds, const BuildingStyle& style,
          const std::vector<Rect>& keepClear) {
    constexpr float kProbeStep = 0.5f;
    // `from` and `to` must differ, or there is no direction to normalize.
    const Frontage line{from, glm::normalize(to - from), Distance(from, to), hasOpenEnds};
    float start = 0;
    for (float along = kProbeStep / 2; along < line.length; along += kProbeStep) {
        const auto isTaken = [&](float back) { return IsWithinAny(keepClear, line.At(along, back)); };
        if (!isTaken(0.5f) && !isTaken(style.depth / 2) && !isTaken(style.depth - 0.5f)) continue;
        // Taken steps in a row give stretches of length 0, which FillStretch drops.
        FillStretch(scenery, line, start, along - kProbeStep / 2, style);
        start = along + kProbeStep / 2;
    }
    FillStretch(scenery, line, start, line.length, style);
}

}  // namespace

void AddRow(Scenery& scenery, Vec2 from, Vec2 to, const BuildingStyle& style,
            const std::vector<Rect>& keepClear) {
    Fill(scenery, from, to, true, style, keepClear);
}

void LineBlock(Scenery& scenery, Rect area, const BuildingStyle& northAndSouth,
               const BuildingStyle& eastAndWest, const std::vector<Rect>& keepClear) {
    const Outline corners = CornersOf(area);
    // The corners run so that the block lies on the right hand and the fronts face outward. These
    // two sides take the full length, corners included.
    Fill(scenery, corners[1], corners[2], true, northAndSouth, keepClear);
    Fill(scenery, corners[3], corners[0], true, northAndSouth, keepClear);
    if (area.height <= 2 * northAndSouth.depth) return;
    const Vec2 taken{0, northAndSouth.depth};
    // Sides whose lowest building tops the highest neighbour show their end walls above it: 4 to 7
    // storeys beside 2 do, 3 to 4 beside 3 to 4 do not.
    const bool standsHigher = eastAndWest.storeys.x > northAndSouth.storeys.y;
    Fill(scenery, corners[0] + taken, corners[1] - taken, standsHigher, eastAndWest, keepClear);
    Fill(scenery, corners[2] - taken, corners[3] + taken, standsHigher, eastAndWest, keepClear);
}

}  // namespace kerb
