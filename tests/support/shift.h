// The way from launch to the wheel, by the buttons a player presses.
#pragma once

#include "playtest/player.h"
#include "support/play.h"

namespace kerb {

/// Through the menus, taking the driver as offered, until the garage's buttons have risen.
void GoToGarage(Player& player, std::string_view steering = "Arrows");
/// From the garage on with the car on show, until the driving controls are there and the game runs.
void StartEngine(Player& player);
/// Both.
void StartShift(Player& player, std::string_view steering = "Arrows");

/// Pays for a rescue if the tank runs dry on the way.
void DriveThere(Player& player, Vec3 place, std::optional<float> yaw = std::nullopt);
/// In the open city: cruises until someone waits, stops there, and waits until the ride has begun.
void PickUpClient(Player& player);
/// Drives the client aboard to the destination, and waits for the summary's button.
void DeliverClient(Player& player);

}  // namespace kerb
