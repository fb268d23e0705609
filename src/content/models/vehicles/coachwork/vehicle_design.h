// What a vehicle looks like, as numbers. The origin is on the ground between the axles, and +z is forward.
// Whatever is symmetric is given for the right side (+x) only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/models/kit/outline.h"
#include "platform/math/color.h"

namespace kerb {

class Coachwork;
class Livery;

/// How finely a body is built: for the player's car, for traffic, and for what is parked or far away.
enum class BodyDetail { Near, Street, Far };

/// A rounded, bottomless shell: a car's lower body, its cabin, a lorry's box. Its walls are curves over the
/// share of its height, from 0 at `bottom` to 1 at `top`.
struct Hull {
    float bottom = 0;
    Outline top = {};        ///< (z, y)
    Outline side = {};       ///< (share of height, half width)
    Outline tail = {};       ///< (share of height, z)
    Outline nose = {};       ///< (share of height, z)
    float tailRound = 0.6f;  ///< seen from above, how far the rounding reaches from each end
    float noseRound = 0.7f;
    float squareness = 4;  ///< of that rounding: 2 is an ellipse
    float edge = 0.2f;     ///< where the walls roll over into the top
    float crown = 0.06f;   ///< how far the top bulges
};

struct Interval {
    float from = 0;
    float to = 0;

    constexpr float Middle() const { return (from + to) / 2; }
};

/// The windows, which are painted on the last hull.
struct Glazing {
    Interval height = {};                       ///< of the side windows
    std::vector<float> pillars = {};            ///< z
    Interval length = {-kInfinity, kInfinity};  ///< limits the side windows
    float rearPillar = 0.16f;                   ///< its width
    Interval windscreen = {};                   ///< heights
    Interval rearWindow = {};                   ///< heights; may be left out
    Color surround = Rgb(0x15171B);
};

enum class RimPattern { Hubcap, Spokes, TwinSpokes, Lorry };

struct RimStyle {
    RimPattern pattern = RimPattern::Spokes;
    int count = 5;       ///< of spokes, holes or nuts
    float size = 0.66f;  ///< share of the tyre's radius
    Color color = Rgb(0xD5D9DE);
    bool hasWhitewall = false;
    bool operator==(const RimStyle&) const = default;
};

struct Axles {
    float front = 2.1f;  ///< z
    float rear = -2.1f;
    float halfTrack = 1.22f;
    float radius = 0.55f;
    float tyreWidth = 0.42f;
    RimStyle rim = {};
};

enum class Sheen { Matte, Satin, Paint, Mirror };

struct Bumpers {
    Interval height = {0.45f, 0.8f};
    Color color = Rgb(0x2B2E34);
    Sheen sheen = Sheen::Satin;
    float depth = 0.1f;  ///< how far they stand out
};

/// A convex lens as seen from in front or from behind; it wraps around the body's corner.
struct Lens {
    Outline corners = {};
    float rounding = 0.06f;
};

inline Lens BoxLens(Interval x, Interval y, float rounding = 0.06f) {
    return {{{x.from, y.from}, {x.to, y.from}, {x.to, y.to}, {x.from, y.to}}, rounding};
}

inline Lens RoundLens(Vec2 center, float radius) {
    return BoxLens({center.x - radius, center.x + radius}, {center.y - radius, center.y + radius}, radius);
}

struct Lamps {
    Lens head = {};
    Lens tail = {};
    Lens reverse = {};
    Lens bootBrake = {};  ///< optional
    bool areRound = false;
};

struct Grille {
    float halfWidth = 0.6f;
    Interval height = {};
    int bars = 4;  ///< negative for upright ones
    Color trim = Rgb(0xC9CED6);
};

struct VehicleDesign {
    Color paint = kWhite;
    std::vector<Hull> hulls =
        {};  ///< the first has the wheel arches, bumpers and lamps; the last the windows
    Glazing glazing = {};
    std::vector<float> doorSeams = {};  ///< z, from the back; a door lies between each two
    Axles axles = {};
    Bumpers bumpers = {};
    Lamps lamps = {};
    Grille grille = {};
    std::string plate = "KS 1024";
    float plateHeight = 1;                          ///< of the rear one; the front one is on the bumper
    std::function<void(Livery&)> livery = {};       ///< painted beneath windows and seams
    std::function<void(Coachwork&)> fittings = {};  ///< roof racks, spoilers, ladders
};

/// Where the side windows begin and end along z, at one height.
Interval GlassReach(const VehicleDesign& design, float y);
/// Door `index`, from the back, as seen from the side: (z, y), convex.
Outline DoorOutline(const VehicleDesign& design, size_t index);
/// Around all the windows of one side, as (z, y).
Outline SideGlass(const VehicleDesign& design);
/// Each of those windows, from the back.
std::vector<Outline> SidePanes(const VehicleDesign& design);
/// A window across one end, as (x, y).
Outline EndPane(const VehicleDesign& design, Interval height);
/// Around the hulls, and down to the ground.
Bounds BodyBounds(const VehicleDesign& design);
inline float ArchRadius(const Axles& axles) { return axles.radius * 1.17f; }

}  // namespace kerb
