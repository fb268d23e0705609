/*
 * Turns the figures of a finished route into five rows of points, each beside the most it could
 * have earned.
 */
#include "screens/dispatch/route_score.h"

#include "platform/math/math.h"

namespace kerb {
namespace {

/// Halves go to the even multiple.
float NearestFifty(float points) { return 50 * std::nearbyint(points / 50); }

}  // namespace

std::array<RouteScore, 5> ScoreRoute(const RouteFigures& route) {
    const auto stops = static_cast<float>(route.stops);
    const auto passengers = static_cast<float>(route.passengers);
    const auto crashes = static_cast<float>(std::max(route.crashes, 0));
    const float shareLeft = route.secondsGiven > 0 ? route.secondsLeft / route.secondsGiven : 0;
    // Time earns in full with 70% of it left. With 40 of 100 seconds left the pace is 0.7, so 3
    // stops earn 210, rounded to 200.
    const float pace = Clamp(shareLeft + 0.3f, 0.25f, 1);
    // In the last row 4 stops keep all 2000 points up to 2 crashes, and 7 crashes bring them down
    // to the floor of 1000.
    return {{{100 * stops, 100 * stops},
             {NearestFifty(100 * stops * pace), NearestFifty(100 * stops)},
             {NearestFifty(200 * stops * pace), NearestFifty(200 * stops)},
             {100 * passengers, 100 * passengers},
             {Clamp(200 * (3 * stops - crashes), 250 * stops, 500 * stops), 500 * stops}}};
}

}  // namespace kerb
