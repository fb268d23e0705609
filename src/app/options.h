#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kerb {

/// What the command line asks for.
struct Options {
    std::string edition = "taxi-2";
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;
    std::filesystem::path dataDir;     ///< holds a folder for each edition; empty saves nothing
    std::filesystem::path configFile;  ///< empty reads none
    std::optional<uint64_t> seed;
    bool isDevelopment = false;
};

/// Folders that are not given are the user's own. Answers nothing when the help or the version was asked for
/// and has been printed. Throws std::runtime_error, with one line for the user, for anything malformed.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace kerb
