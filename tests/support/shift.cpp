/*
 * Brings a Player from the first menu to a running shift, and then through a ride, by tapping
 * buttons and polling the state. GoToGarage must come before StartEngine, and PickUpClient before
 * DeliverClient; both ride functions drive through DriveThere. The target in the state is the
 * client's spot before the pickup and the destination after it. A wait that runs out throws
 * PlayError, except where PickUpClient can search again.
 */
#include "support/shift.h"

#include "screens/car_select.h"

namespace kerb {

void GoToGarage(Player& player, std::string_view steering) {
    player.TapWhenReady("Play");
    player.TapWhenReady(steering);
    const Ref<Object> garage = Ridu2017GUIStartCarSelect::GetObject();
    // Each round taps Select if it is there and runs one second, so that the garage has 60 s to
    // open.
    for (int second = 0; !garage->IsActive(); ++second) {
        if (second == 60) throw PlayError("the garage did not open");
        if (player.CanTap("Select")) player.Tap("Select");
        player.Run(1);
    }
    player.Run(1.1f);
}

void StartShift(Player& player, std::string_view steering) {
    GoToGarage(player, steering);
    StartEngine(player);
}

void StartEngine(Player& player) {
    player.Tap("Select");
    player.TapWhenReady("Start engine");
    const Ref<Object> garage = Ridu2017GUIStartCarSelect::GetObject();
    if (!player.RunUntil([&] { return !garage->IsActive(); }, 10)) throw PlayError("the shift did not start");
    player.Run(0.1f);
}

void DriveThere(Player& player, Vec3 place, std::optional<float> yaw) {
    player.Drive({place.x, place.z}, yaw);
    // The status is optional, and an empty one also differs from "NoFuel", so the drive counts as
    // done. After a rescue the same drive is made again from where the car stands.
    if (ReadState().car->status != "NoFuel") return;
    player.TapWhenReady("Pay");
    player.Drive({place.x, place.z}, yaw);
}

void PickUpClient(Player& player) {
    // A client who is left too far behind on the way round the block gives up, and the search goes on.
    for (int tries = 0; tries < 200; ++tries) {
        if (player.CanTap("Pay")) player.TapWhenReady("Pay");
        const std::optional<Vec3> spot = ReadState().target;
        // Read afresh in each round, as the client may have given up since the last. A round
        // without a target still uses up one of the 200 tries.
        if (!spot) {
            player.Cruise(1);
            continue;
        }
        DriveThere(player, *spot);
        if (!player.RunUntil([] { return ReadState().isRiding == true; }, 10)) continue;
        if (!player.RunUntil(PlayerHasControl, 20)) throw PlayError("the client did not get in");
        return;
    }
    throw PlayError("no client was found");
}

void DeliverClient(Player& player) {
    // Without a target, value() throws std::bad_optional_access, so a client must be aboard.
    const Vec3 destination = ReadState().target.value();
    DriveThere(player, destination);
    if (!player.RunUntil([&] { return player.CanTap("Collect"); }, 20))
        throw PlayError("the ride did not end at " + ToText(destination) + "; the car is at " +
                        ToText(ReadState().car->position) + ", status " +
                        ReadState().car->status.value_or(""));
}

}  // namespace kerb
