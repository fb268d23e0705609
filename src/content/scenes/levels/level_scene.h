#pragma once

#include <vector>

namespace kerb {

/// The one scene of all levels, with the vehicle and the mission of the active one.
void BuildLevelScene();

/// For each level, in seconds: three stars take less than twice this, and one star less than five times.
std::vector<int> LevelStarTimes();

}  // namespace kerb
