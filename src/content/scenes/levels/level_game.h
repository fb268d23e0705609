#pragma once

namespace kerb {

/// The level game's scenes: title, steering menu, level menu, the car menu if it is configured, and the
/// level.
void RegisterLevelGameScenes();

}  // namespace kerb
