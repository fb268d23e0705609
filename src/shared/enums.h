// The enums that several subsystems speak in.
#pragma once

#include <string_view>

namespace kerb {

/// The edition of the career game.
enum class GameName { Error, Taxi_1, Taxi_2, Bus_1, Bus_2, DrivingSimulator };

enum class CarStatus { Run, Pause, NoFuel, Broken, Water };

enum class CarEngineStatus { On, Off, Broken };

/// Why a ride failed.
enum class Ridu2017FailType { Damaged, Gas, Time };

/// What the dispatcher's overlay shows.
enum class CallCenterAction { Idle, Hide, Call, NewClient, Greate, Fail };

enum class Ridu2017UserSteeringType { Arrow, Wheel };

/// The kind of the corner bonus.
enum class BonusType { Fuel, Cash, Health };

/// The kind of a road pickup, and of its pop-up on the phone.
enum class Ridu2017PowerUpType { Money, Fuel, Healt };

/// The client's mood during a ride.
enum class ClientStatus { Happy, Normal, Angry };

/// How much of a fare's time a crash costs.
enum class CollisionPenelityType { Mini, Normal, Big };

/// Out of fuel, wrecked or sunk: only roadside assistance gets the car going again.
constexpr bool IsStalled(CarStatus status) {
    return status == CarStatus::NoFuel || status == CarStatus::Broken || status == CarStatus::Water;
}

constexpr std::string_view NameOf(CarStatus status) {
    constexpr std::string_view kNames[] = {"Run", "Pause", "NoFuel", "Broken", "Water"};
    return kNames[static_cast<int>(status)];
}

constexpr std::string_view NameOf(GameName edition) {
    constexpr std::string_view kNames[] = {"Error", "Taxi_1", "Taxi_2", "Bus_1", "Bus_2", "DrivingSimulator"};
    return kNames[static_cast<int>(edition)];
}

}  // namespace kerb
