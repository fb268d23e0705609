// The town's phone jobs, taxi and bus, played by touches and keys.
#pragma once

#include "playtest/player.h"
#include "support/play.h"

namespace kerb {

bool WaitToRead(Player& player, std::string_view words, float seconds);
/// Waits for the GO sign, and drives to the spot that the countdown is for.
void RaceToTheSpot(Player& player);
/// Answers the phone and drives to the caller.
void TakeAClient(Player& player);
/// Answers the phone, takes the caller where they want to go, and waits for the key's reward.
void DoATaxiJob(Player& player);
/// Drives to the next stop and lets the passengers on and off.
void ServeAStop(Player& player);
/// As far as the summary, which must count every stop and at least one passenger for each.
void DriveARoute(Player& player);

}  // namespace kerb
