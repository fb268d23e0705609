#include "support/level_run.h"

#include "levelgame/state/game_core.h"
#include "levelgame/state/level_core.h"
#include "platform/time/loop.h"
#include "playtest/level_player.h"

namespace kerb {
namespace {

// Ten minutes of sixty seconds at sixty frames: 36000.
constexpr int kPatienceInFrames = 10 * 60 * 60;

}  // namespace

void OpenLevel(Player& player, int level) {
    player.Run(0.2f);
    GameCore::LoadLevel(level);
    player.Run(0.5f);
}

bool PlayLevelUntil(Player& player, const std::function<bool()>& isDone) {
    {
        LevelPlayer person(player);
        for (int frame = 0; frame < kPatienceInFrames && !isDone() && !LevelCore::IsScreenDisplay();
             ++frame) {
            person.Act();
            Loop::Frame();
        }
    }
    // Lets go of whatever was still held, so no touch or key carries over.
    InputFeed::ReleaseAll();
    return isDone();
}

bool WinLevel(Player& player) {
    return PlayLevelUntil(player, [] { return LevelCore::INSTANCE->levelEnd; });
}

}  // namespace kerb
