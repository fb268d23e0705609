/*
 * Holds the sixteen levels and the time trial as constant plans, and works out from a plan where
 * its streets lie and which of them carry the mission. A route is stored as a crossing and a
 * string of compass letters; Legs() walks that string over the grid and gives one RouteLeg per
 * letter. HasMissionOn() counts legs from 0, in step with the places in that list. The plans never
 * change, so references to them stay good for the whole run.
 */
#include "content/scenes/levels/level_table.h"

#include "content/scenes/levels/level_world.h"

namespace kerb {
namespace {

using enum WorkVehicle;

// Gives the table below the short name, which outside the struct would need its LevelPlan:: in
// front.
constexpr int kEveryLeg = LevelPlan::kEveryLeg;

// A mission that needs one of the world's yards lies on the westbound leg along that yard's front. The
// freight is loaded on its second leg.
constexpr LevelPlan kLevels[]{
    {Hatchback, {1, 0}, "NNEESE", Mission::None, 0, "Follow the arrow through every marker. Hit nothing!"},
    {Hatchback, {0, 0}, "ENENWNE", Mission::Hold, 3, "Mind the traffic, and stop in the blue ring"},
    {Taxi, {5, 0}, "WNWNNWS", Mission::Taxi, 3, "Pick up your fare at the kerb"},
    {DeliveryVan, {2, 3}, "SEESWWN", Mission::Delivery, 3, "Deliver the parcel at the kerb"},
    {Bus, {0, 1}, "EEENWWW", Mission::Bus, kEveryLeg, "Call at every stop"},
    {Ambulance,
     {4, 2},
     "NWWSSEE",
     Mission::Ambulance,
     2,
     "Fetch the patient from the camp. Beware of mines!"},
    {Offroader,
     {3, 0},
     "NNWWNEE",
     Mission::BuildingSite,
     3,
     "Wait for the gate, then call at the building site"},
    {Tipper,
     {3, 4},
     "WWNEEEESSWW",
     Mission::Freight,
     9,
     "Roll up to the barrier to be loaded, then tip at the dump"},
    {Tractor,
     {1, 3},
     "WNNEEEESWW",
     Mission::Harvest,
     8,
     "Tow the hay up to the granary's barrier, and tip it"},
    {FireTruck, {3, 2}, "EESSWW", Mission::Cannon, 4, "Park by the depot, and put the three fires out"},
    {FireTruck, {3, 1}, "EENWW", Mission::Rescue, 3, "Park by the cottages, and go to work on foot"},
    {Racer, {5, 5}, "WWSWSSESE", Mission::None, 0, "From the hills down into town"},
    {Taxi, {1, 0}, "NENEES", Mission::Taxi, kEveryLeg, "Rush hour: a fare in every street"},
    {Offroader, {0, 2}, "NNENEESS", Mission::Hold, kEveryLeg, "Stop in every ring"},
    {DeliveryVan, {4, 0}, "WWNNEES", Mission::Delivery, kEveryLeg, "A parcel for every street"},
    {Racer, {0, 0}, "NNNNNEEESSWSSEEE", Mission::None, 0, "The grand tour"},
};

/// Three rounds of the map, and the first legs of a fourth: one for each of the time trial's points.
constexpr LevelPlan kTimeTrial{Racer,
                               {0, 0},
                               "NNNNNEESSEENNESSSWWSEESWWWWW"
                               "NNNNNEESSEENNESSSWWSEESWWWWW"
                               "NNNNNEESSEENNESSSWWSEESWWWWW"
                               "N",
                               Mission::Hold,
                               0,
                               "Every marker buys you thirty seconds"};

}  // namespace

// The first level leaves crossing (1, 0) with "NNEESE": two legs north to (1, 2), two east to (3,
// 2), one south to (3, 1) and one east to (4, 1). Nothing here checks that a route stays on the
// grid.
std::vector<RouteLeg> LevelPlan::Legs() const {
    std::vector<RouteLeg> legs;
    Vec3 crossing = LevelWorld::Node(from.x, from.y);
    for (const char move : moves) {
        // The place of the letter in "NESW" is its number of quarter turns: E is 1 and gives 90, W
        // is 3 and gives 270. Any other letter is not found and yields a meaningless yaw, so moves
        // must keep to these four.
        const float yaw = 90 * static_cast<float>(std::string_view("NESW").find(move));
        // Rounding clears the tiny remainders that a turn by 90 leaves in the direction. Without
        // it they would add up in `crossing` and pull long routes off the grid.
        const Vec3 way = glm::round(Euler(0, yaw, 0) * kForward) * LevelWorld::kPitch;
        legs.push_back({crossing + way / 2.0f, yaw});
        crossing += way;
    }
    return legs;
}

// With kEveryLeg, the first leg, where the car starts, and the last are left out: the bus route of
// 7 legs calls on legs 1 to 5. None has to be ruled out first, since such plans keep missionLeg at
// 0 and would otherwise claim the first leg.
bool LevelPlan::HasMissionOn(int leg) const {
    if (mission == Mission::None) return false;
    return missionLeg == kEveryLeg ? leg > 0 && leg + 1 < std::ssize(moves) : leg == missionLeg;
}

// Levels count from 0, so 15 is the last of the table and 16 is the first again.
const LevelPlan& PlanOfLevel(int level) { return kLevels[static_cast<size_t>(level) % std::size(kLevels)]; }

const LevelPlan& TimeTrialPlan() { return kTimeTrial; }

}  // namespace kerb
