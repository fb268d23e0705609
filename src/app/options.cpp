/*
 * Turns the command line into Options. ParseOptions first fills in the user's own folders, lets
 * CLI11 overwrite what is given, then checks the edition, the size and the seed, which need more
 * than CLI11's parsing. Help and version end in an empty answer, and malformed input in a
 * std::runtime_error, which RunProgram reports.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "app/editions.h"
#include "platform/device/application.h"

namespace kerb {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

constexpr const char* kControls =
    "In the game the mouse is a finger on the buttons and pedals on the screen. On the keyboard the arrows\n"
    "drive and steer; in a taxi or a bus Escape pauses. Leaving the window pauses any drive.";

// Accepts the text only if from_chars consumes all of it: "12px", an empty text, a leading plus
// and a number out of range give nothing, and so does a minus for an unsigned type.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

void ReadSize(std::string_view text, Options& options) {
    const size_t cross = text.find('x');
    // A part that does not parse becomes 0, which is below kSmallestSide, so the one range check
    // below also refuses "1280" and "1280x720x2".
    options.width = ParseWhole<int>(text.substr(0, cross)).value_or(0);
    options.height =
        cross == std::string_view::npos ? 0 : ParseWhole<int>(text.substr(cross + 1)).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (shorter >= kSmallestSide && longer <= kLargestSide) return;
    throw std::runtime_error(
        fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, such as 1280x720, not \"{}\"",
                    kSmallestSide, kLargestSide, text));
}

void ReadSeed(std::string_view text, Options& options) {
    options.seed = ParseWhole<uint64_t>(text);
    if (!options.seed) throw std::runtime_error(fmt::format("--seed takes a whole number, not \"{}\"", text));
}

/// Our folder under an XDG base folder; empty for a user without a home.
std::filesystem::path UserFolder(const char* variable, const char* underHome) {
    const char* base = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    if (base && *base) return std::filesystem::path(base) / "kerbside";
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) / underHome / "kerbside" : "";
}

std::filesystem::path UsersConfigFile() {
    const std::filesystem::path folder = UserFolder("XDG_CONFIG_HOME", ".config");
    // With an error_code, exists() answers false for a folder that may not be searched instead of
    // throwing, so the launch goes on without the file.
    std::error_code unreadable;
    return !folder.empty() && exists(folder / "config.json", unreadable) ? folder / "config.json" : "";
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
    Options options{.dataDir = UserFolder("XDG_DATA_HOME", ".local/share"), .configFile = UsersConfigFile()};
    std::string size = "1280x720";
    std::string seed;

    CLI::App line("Kerbside: drive a taxi or a bus through a living city.", "kerbside");
    line.footer(kControls);
    line.set_version_flag("--version", Application::productName + " " + Application::version);
    line.add_option("--edition", options.edition,
                    "taxi-2 (the default), driving-simulator, taxi-1, bus-1 or levels");
    line.add_option("--size", size, "The window's size; 1280x720 by default")->type_name("WxH");
    line.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    line.add_option("--data-dir", options.dataDir,
                    "Where progress is saved; $XDG_DATA_HOME/kerbside by default")
        ->type_name("DIR");
    line.add_option("--config", options.configFile,
                    "The configuration file; $XDG_CONFIG_HOME/kerbside/config.json if there is one")
        ->type_name("FILE");
    line.add_option("--seed", seed, "The same seed and inputs give the same game")->type_name("N");
    line.add_flag("--dev", options.isDevelopment, "Show the log and the developer tools");
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // CLI::Success, thrown for --help and --version, derives from CLI::ParseError, so it has
        // to be caught first. exit() prints the text.
        line.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }

    // Called only for its exception: an unknown edition is refused before anything is set up.
    FindEdition(options.edition);
    ReadSize(size, options);
    // Asks whether the option was given, so that an empty seed is refused rather than taken for
    // none.
    if (line.count("--seed") > 0) ReadSeed(seed, options);
    return options;
}

}  // namespace kerb
