// Readies the graphics driver for the game's windows before the game is first started.
//
// Software GL builds the code of each shader the first time that it is drawn in a new way, and keeps it in a
// cache of its own: a launch whose cache is empty took over 4 s to its first frame, where later ones take
// about 1 s. This draws an edition's first frames once, in a hidden window drawn as the game's are, and
// quits. ./play runs it for each edition after a build. Nothing is saved and nothing is heard.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/game.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/time/loop.h"
#include "platform/ui/interface.h"

namespace kerb {
namespace {

constexpr int kFrames = 60;
constexpr uint64_t kSeed = 1;

/// A new folder of its own for the game's store, gone when this ends.
class ScratchFolder {
public:
    ScratchFolder() : path(Make()) {}
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path;

private:
    static std::filesystem::path Make() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kerbside-warmup-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + pattern);
        return pattern;
    }
};

void DrawFirstFrames(Options options) {
    const ScratchFolder store;
    options.dataDir = store.path;
    options.configFile.clear();
    if (!options.seed) options.seed = kSeed;
    Game::Configure(options);
    Window window({.width = options.width, .height = options.height, .isHidden = true});
    window.SyncScreen();
    const Game game;
    for (int frame = 0; frame < kFrames; ++frame) {
        window.SyncScreen();
        Loop::Frame(Loop::kFrame, [&] {
            Renderer::DrawFrame(Interface::Draw);
            window.Present();
        });
    }
    Renderer::Finish();
}

}  // namespace
}  // namespace kerb

int main(int argc, char** argv) { return kerb::RunProgram(argc, argv, kerb::DrawFirstFrames); }
