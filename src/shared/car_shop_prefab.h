#pragma once

#include <string>
#include <string_view>

namespace kerb {

/// One car of the catalogue.
struct CarShopPrefab {
    std::string name;  ///< also the stem of its model's path and of its stored keys
    float price = 0;
    // Ratings, which the screens draw as bars.
    float speed = 0;
    float fuel = 0;
    float condition = 0;
};

/// The stored name of the car that the player drives.
inline constexpr std::string_view kPlayerCarKey = "Car_player_name";

/// The stored key of one of a car's values: `CarKey("NYC_Taxi", "_speed")`.
inline std::string CarKey(std::string_view name, std::string_view suffix) {
    return std::string("Car_").append(name).append(suffix);
}
inline std::string CarBoughtKey(std::string_view name) { return CarKey(name, "_is_bought"); }

}  // namespace kerb
