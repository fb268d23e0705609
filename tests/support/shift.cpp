#include "support/shift.h"

#include "screens/car_select.h"

namespace kerb {

void GoToGarage(Player& player, std::string_view steering) {
    player.TapWhenReady("Play");
    player.TapWhenReady(steering);
    const Ref<Object> garage = Ridu2017GUIStartCarSelect::GetObject();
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

}  // namespace kerb
