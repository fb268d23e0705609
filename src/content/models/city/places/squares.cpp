/*
 * Furnishes open areas by calling the builders of patches, paths, props, trees and landmarks, with
 * positions worked out from the middle of the area. The garden is built around a circus, and the
 * market square is a plaza with stalls and tables added. Random choices come from the scenery's
 * own dice, so another roll in here changes what later calls get.
 */
#include "content/models/city/places/squares.h"

#include "content/models/city/ground/roads.h"
#include "content/models/city/places/landmarks.h"
#include "content/models/city/props/street_furniture.h"

namespace kerb {

void AddCircus(Scenery& scenery, Vec2 centre) {
    Outline round = EllipseOutline({30, 30}, 16);
    for (Vec2& point : round) point += centre;
    AddPatch(scenery, round, kGravelCovering, 2);
    for (const float yaw : {20.0f, 160.0f, 200.0f, 340.0f}) {
        const Vec2 out = PlaceOf(Euler(0, yaw, 0) * kForward);
        // The benches are turned to face the middle, on gravel that reaches out to 15. The flower
        // beds, 3.2 in radius at 19, begin just beyond its edge.
        AddProp(scenery, Prop::Bench, centre + out * 13.5f, yaw + 180);
        AddFlowerBed(scenery, centre + out * 19.0f, 3.2f);
    }
    for (const float side : {-1.0f, 1.0f})
        AddLampPost(scenery, LampPost::Lantern, centre + Vec2{0, side * 14});
}

void AddGarden(Scenery& scenery, Rect area) {
    const Vec2 centre = area.Center();
    // The two half-extents give one path across the width and one across the height, crossing in
    // the middle.
    for (const Vec2 half : {Vec2{area.width / 2, 0}, Vec2{0, area.height / 2}}) {
        AddPath(scenery, {centre - half, centre + half}, 4.5f, kGravelCovering);
    }
    AddCircus(scenery, centre);
    scenery.dice.Chance(0.5f) ? AddFountain(scenery, centre) : AddBandstand(scenery, centre);
    // Trees keep more than 25 from the middle, past the flower beds, which end at 22.2, and more
    // than 5 from both paths. An offset of (30, 4) is refused because it is too close to a path.
    ScatterTrees(scenery, area, 13, kParkTrees, [&](Vec2 place) {
        const Vec2 offset = glm::abs(place - centre);
        return Length(offset) > 25 && std::min(offset.x, offset.y) > 5;
    });
}

void AddPlaza(Scenery& scenery, Rect area) {
    const Vec2 centre = area.Center();
    AddPatch(scenery, CornersOf(InsetArea(area, 2)), kPlazaCovering);
    AddFountain(scenery, centre);
    for (const Vec2 corner : CornersOf(InsetArea(area, 7))) {
        AddFlowerBed(scenery, corner, 3);
        AddTree(scenery, Tree::Blossom, corner, 1.3f);
    }
    for (const float side : {-1.0f, 1.0f}) {
        AddProp(scenery, Prop::Bench, centre + Vec2{0, side * 11}, side > 0 ? 180 : 0);
        AddLampPost(scenery, LampPost::Lantern, centre + Vec2{side * 12, 0});
    }
}

void AddMarketSquare(Scenery& scenery, Rect area) {
    AddPlaza(scenery, area);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float along : {-12.0f, -4.0f, 4.0f, 12.0f}) {
            // On an area 60 square the stalls stand 20 from the middle on either side and face it,
            // and the tables lie in rows 18 away on the other two sides.
            AddProp(scenery, Prop::MarketStall, area.Center() + Vec2{side * (area.width / 2 - 10), along},
                    side * -90);
            AddProp(scenery, Prop::CafeTable,
                    area.Center() + Vec2{along * 1.2f, side * (area.height / 2 - 12)});
        }
    }
}

}  // namespace kerb
