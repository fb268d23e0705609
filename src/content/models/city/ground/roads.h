// All that is driven and walked on. It follows the scenery's relief.
#pragma once

#include <functional>

#include "content/models/city/scenery.h"

namespace kerb {

/// What is painted at one end of a street.
enum class StreetEnd {
    Open,      ///< the lines run on, into a curve
    Junction,  ///< a zebra crossing
    Signals,   ///< a zebra crossing, a stop line and arrows
};

/// A straight street by its centre line. It has a lane for every 7.5 of its width.
struct StreetLayout {
    Vec2 from;
    Vec2 to;
    float width = 15;
    StreetEnd start = StreetEnd::Junction;
    StreetEnd end = StreetEnd::Junction;
    /// One lane each way whatever the width, between cycle lanes and a strip of setts down the middle.
    bool isBoulevard = false;
};

void AddStreet(Scenery& scenery, const StreetLayout& street);
/// A level quarter turn around `centre`, clockwise from the compass bearing `fromYaw`.
void AddStreetCurve(Scenery& scenery, Vec2 centre, float radius, float width, float fromYaw);
/// A yellow box on the road, along a kerb that has its pavement on the right hand.
void AddBusBay(Scenery& scenery, Vec2 from, Vec2 to);
/// Bare asphalt. It may reach under the pavements' rounded corners.
void AddJunction(Scenery& scenery, Rect area);

/// A closed kerb at road height with its block on the right hand, moved `inset` into the block. Every inset
/// gives the same number of points.
using KerbLine = std::function<Polyline(float inset)>;

/// The kerb around a level, rectangular block.
KerbLine KerbAround(Rect block, float cornerRadius = 3.75f);
/// Kerbstones and the pavement behind them.
void AddPavement(Scenery& scenery, const KerbLine& kerb, const Covering& covering = kPavementCovering);
/// The same, and the land within.
void AddBlockGround(Scenery& scenery, const KerbLine& kerb, const Covering& land,
                    const Covering& pavement = kPavementCovering);
/// A wedge in the gutter for cars to drive up, with the pavement on the right hand.
void AddKerbRamp(Scenery& scenery, Vec2 from, Vec2 to);

/// Ground at pavement height within an outline, which must be convex where the relief bends.
void AddLand(Scenery& scenery, const Outline& outline, const Covering& covering);
/// A lawn or a yard that lies on other land. A higher `level` lies on a lower one.
void AddPatch(Scenery& scenery, const Outline& outline, const Covering& covering, int level = 1);
/// The same along a line; it is a loop if it ends where it began.
void AddPath(Scenery& scenery, const Outline& line, float width, const Covering& covering, int level = 1);

}  // namespace kerb
