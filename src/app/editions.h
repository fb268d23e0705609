#pragma once

#include <string_view>

namespace kerb {

/// One of the games that this program holds.
struct Edition {
    std::string_view name;        ///< on the command line, and of its data folder
    std::string_view identifier;  ///< by which the game knows itself
    void (*registerScenes)();     ///< the first of them is loaded at launch
};

/// Throws std::runtime_error for an unknown name.
const Edition& FindEdition(std::string_view name);

}  // namespace kerb
