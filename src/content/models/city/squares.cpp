/*
 * Lays out a paved square around a fountain, and a market square, which is the same with stalls
 * and café tables added. Many offsets from the centre are fixed, so the area must be well over 24
 * wide and deep to hold them.
 */
#include "content/models/city/squares.h"

#include "content/models/city/landmarks.h"
#include "content/models/city/roads.h"
#include "content/models/city/street_furniture.h"

namespace kerb {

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
            // Props look along +z at a yaw of 0, so the stalls on the +x side get -90 to look back
            // at the middle. In an area 60 wide they stand 20 from it.
            AddProp(scenery, Prop::MarketStall, area.Center() + Vec2{side * (area.width / 2 - 10), along},
                    side * -90);
            AddProp(scenery, Prop::CafeTable,
                    area.Center() + Vec2{along * 1.2f, side * (area.height / 2 - 12)});
        }
    }
}

}  // namespace kerb
