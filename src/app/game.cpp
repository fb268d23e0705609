#include "app/game.h"

#include <malloc.h>

#include "app/configuration.h"
#include "app/editions.h"
#include "career/state/settings.h"
#include "content/layer_matrix.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/math/random.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/store/store.h"
#include "platform/time/loop.h"

namespace kerb {
namespace {

constexpr uint64_t kDefaultSeed = 1;

/// Software GL frees megabytes each frame. Handing them back to the system, only to ask again, makes a frame
/// take four times as long.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_ARENA_MAX, 1);  // Else the thread that makes the sounds would keep 30 MB of its own for good.
}

}  // namespace

void Game::Configure(const Options& options) {
    const Edition& edition = FindEdition(options.edition);
    if (!options.configFile.empty()) Application::configuration = ReadConfiguration(options.configFile);
    if (!options.dataDir.empty()) Application::dataFolder = options.dataDir / edition.name;
    Application::identifier = edition.identifier;
    Application::isDevelopment = options.isDevelopment;
    ProSettings::IS_PRODUCTION = !options.isDevelopment;
    if (!options.isDevelopment) SetLogEnabled(false);

    KeepFreedMemory();
    Random() = Dice(options.seed.value_or(kDefaultSeed));
    Screen::SetSize(options.width, options.height);
    Screen::SetTargetFrameRate(60);
    ApplyLayerMatrix();
    edition.registerScenes();
}

Game::Game() {
    if (!Application::dataFolder.empty()) Store::Open(DataFile("settings.db"));
    Scenes::Load(0);
    Scenes::FinishLoads();
}

Game::~Game() { Loop::Shutdown(); }

int RunProgram(int argc, const char* const* argv, const std::function<void(const Options&)>& run) {
    try {
        if (const std::optional<Options> options = ParseOptions(argc, argv)) run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        ReportProblem("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace kerb
