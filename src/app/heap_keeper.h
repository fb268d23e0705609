#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace kerb {

/// Hands freed memory back to the system now and then. The game keeps what it frees rather than give it back
/// on each free (software GL would ask for it again every frame), so without this the building of a scene,
/// the painting of its pictures and the making of its sounds would stay resident for good. A trim also lets
/// the system take back the code of the driver's compiler, which compiles when something is first drawn in a
/// new way. A trim takes 1 to 2 ms.
class HeapKeeper {
public:
    /// How the game's memory is measured and handed back; the process's own by default.
    struct System {
        std::function<size_t()> residentBytes;
        std::function<size_t()> bytesInUse;  ///< of the heap
        std::function<void()> trim;
    };

    HeapKeeper();
    explicit HeapKeeper(System system);

    /// Called once a frame with the seconds it covered.
    void Follow(double seconds);

private:
    /// Seconds after a scene is loaded: once its pictures and shaders are ready, and once its sounds are
    /// made.
    static constexpr double kSettledTimes[] = {4, 20};
    /// Seconds between trims after that, for what a long ride makes and drops.
    static constexpr double kPeriod = 20;
    /// Seconds between looks at the memory. A look costs some microseconds.
    static constexpr double kLookPeriod = 1;
    /// Freed memory, beyond what was left after the last trim, that calls for one at once. A picture painted
    /// or a sound made in between the times above leaves more than this behind; a frame's own work reuses
    /// less.
    static constexpr size_t kMostFreed = size_t{8} << 20;

    bool IsDue(double before) const;
    bool HasFreedMuch(double before);
    /// What is resident and not in use.
    size_t Slack() const;
    void Trim();

    System system;
    std::string scene;
    double secondsInScene = 0;
    std::optional<size_t> slackAfterTrim;
};

}  // namespace kerb
