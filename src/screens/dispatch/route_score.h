#pragma once

#include <array>

namespace kerb {

struct RouteFigures {
    int stops = 0;
    int passengers = 0;
    int crashes = 0;
    float secondsLeft = 0;   ///< on arrival, summed over the stops
    float secondsGiven = 0;  ///< likewise
};

struct RouteScore {
    float points = 0;
    float most = 0;
    bool operator==(const RouteScore&) const = default;
};

/// The five rows of a route's summary: stops, two for time, passengers, and driving.
std::array<RouteScore, 5> ScoreRoute(const RouteFigures& route);

}  // namespace kerb
