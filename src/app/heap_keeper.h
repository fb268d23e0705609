#pragma once

#include <string>

namespace kerb {

/// Hands freed memory back to the system now and then. The game keeps what it frees rather than give it back
/// on each free (software GL would ask for it again every frame), so without this the building of a scene,
/// the painting of its pictures and the making of its sounds would stay resident for good. A trim takes 1 to
/// 2 ms.
class HeapKeeper {
public:
    /// Called once a frame with the seconds it covered.
    void Follow(double seconds);

private:
    /// Seconds after a scene is loaded: once its pictures and shaders are ready, and once its sounds are
    /// made.
    static constexpr double kSettledTimes[] = {4, 20};
    /// Seconds between trims after that, for what a long ride makes and drops.
    static constexpr double kPeriod = 20;

    bool IsDue(double before) const;

    std::string scene;
    double secondsInScene = 0;
};

}  // namespace kerb
