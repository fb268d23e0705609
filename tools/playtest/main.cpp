/*
 * Reads standard input line by line, runs each non-blank line as a command on one Player and
 * prints the reply, until input ends or a quit is requested.
 */
#include <iostream>

#include "platform/device/application.h"
#include "playtest/commands.h"
#include "playtest/player.h"

namespace kerb {
namespace {

void PlayFromInput(const Options& options) {
    Player player(options);
    for (std::string line; !Application::IsQuitRequested() && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::cout << RunCommand(player, line) << std::endl;
    }
}

}  // namespace
}  // namespace kerb

int main(int argc, char** argv) { return kerb::RunProgram(argc, argv, kerb::PlayFromInput); }
