#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace kerb {

/// What config.json holds. With no address, nothing leaves the machine.
struct Configuration {
    /// Switches of the level game; those that are not given keep the game's own value.
    struct Levels {
        std::optional<bool> timeTrial;
        std::optional<bool> moreCars;
        std::optional<bool> medical;
        std::optional<int> count;
    };
    using RemoteValues = std::map<std::string, std::variant<bool, double, std::string>, std::less<>>;

    std::string analyticsUrl;
    std::string promotionUrl;
    std::string adKey;
    std::string adUnit;
    RemoteValues remoteSettings;
    Levels levels;
};

/// Who is running, and how it was started. Filled in before the first scene; the game only reads it.
struct Application {
    static inline std::string identifier = "com.tarnwick.taxi.two";
    static inline std::string productName = "Kerbside";
    static inline std::string version = "1.0.0";
    /// Where this edition keeps its files. Empty: nothing is written.
    static inline std::string dataFolder;
    /// Started with --dev: the game behaves as it does on a developer's desk.
    static inline bool isDevelopment = false;
    static inline Configuration configuration;

    /// Asks whoever runs the loop to end the game after this frame.
    static void RequestQuit() { quitRequested = true; }
    static bool IsQuitRequested() { return quitRequested; }

private:
    static inline bool quitRequested = false;
};

}  // namespace kerb
