#pragma once

namespace kerb {

/// The boot scene and the main scene of the career game, laid out for the edition that is running.
void RegisterCareerScenes();

}  // namespace kerb
