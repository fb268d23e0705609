#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kerb {

/// Where named events end up: "events.jsonl" in the data folder, of limited size. They never leave the
/// machine.
class Analytics {
public:
    struct Detail {
        std::string name;
        std::variant<int, float, std::string> value;
    };

    static void Send(std::string_view name, const std::vector<Detail>& details = {});
    static void Send(std::string_view name, std::string_view valueName, float value);
    /// An event of the level game and its banners.
    static void SendDesignEvent(std::string_view name, std::optional<float> value = {});

    /// The names of all events since the last call, oldest first; at most the latest few thousand.
    static std::vector<std::string> TakeNames();

    /// For the loop: writes out the frame's events.
    static void Flush();
};

}  // namespace kerb
