/*
 * Takes the game from launch to its first screen. InitGame keeps its object across scene loads,
 * sets the number locale and the frame rate, fetches the statistics and, after a short delay,
 * loads the main scene. There the scene loader adds the listed scenes one at a time, each finished
 * load starting the next. The chain completes once, with the daily bonus check and the quality
 * watch.
 */
#include "career/state/boot.h"

#include <clocale>

#include "career/state/settings.h"
#include "platform/core.h"
#include "platform/device/application.h"
#include "platform/render/screen.h"
#include "screens/daily_bonus.h"
#include "services/stats.h"
#include "world/quality.h"

namespace kerb {

float Ridu2017Resoultion::GetScreenWidth() { return Screen::Size().x; }

float Ridu2017Resoultion::GetScreenHeight() { return Screen::Size().y; }

void Ridu2017Resoultion::Init() {
    Screen::SetVsyncCount(1);
    Screen::SetTargetFrameRate(60);
}

glm::ivec2 Ridu2017Resoultion::Halved(glm::ivec2 full) {
    constexpr int kLeastWidth = 800;
    // A width of 1920x1080 halves to 960x540. 1280x720 would fall to 640, so it becomes 800 wide,
    // and 720 * 800 / 1280 gives a height of 450 in the same shape. A width of 0 skips that
    // division and yields a height of 0.
    if (full.x / 2 >= kLeastWidth) return full / 2;
    return {kLeastWidth, full.x == 0 ? 0 : full.y * kLeastWidth / full.x};
}

void Ridu2017Resoultion::SetResolution() {
    const glm::ivec2 size = Halved({orginalResolutionWidth, orginalResolutionHeight});
    const int width = size.x;
    const int height = size.y;
    Ridu2017Stats::SendNewEvent(fmt::format("HWS - Display - Resolution - Scale: {}x{}", width, height));
    Log("SetResolution: {}x{}", width, height);
    // Only the height takes effect; the width goes no further than the event and the log.
    Screen::LimitResolution(height);
}

void Ridu2017Resoultion::LoadRootScene() { Scenes::Load("Real_City_V6"); }

void InitGame::OnCreate() {
    Log("InitGame");
    // Comes after the first message, so a production run still logs that one and none of those
    // that follow.
    if (ProSettings::IS_PRODUCTION) SetLogEnabled(false);
    Scenes::KeepAcrossLoads(object);
    // A build that is neither production nor development stops here, and the main scene is not
    // loaded by this method.
    if (ProSettings::IS_PRODUCTION || Application::isDevelopment) Init();
}

void InitGame::Init() {
    Log("InitGame Init");
    SetCurrentCulture();
    SetResolution();
    SetStats();
    TurnOnGame();
}

void InitGame::SetCurrentCulture() {
    Log("InitGame SetCurrentCulture");
    // The plain locale writes numbers as "en-us" does, and unlike that one it is installed everywhere.
    std::setlocale(LC_NUMERIC, "C");
}

void InitGame::SetResolution() {
    Log("InitGame SetResolution");
    // Sets only vsync and the target frame rate. The halved drawing size belongs to the other
    // class's own SetResolution, which this does not call.
    resolution->Init();
}

void InitGame::SetStats() {
    Log("InitGame SetStats");
    stats->GetData();
}

void InitGame::TurnOnGame() {
    Log("InitGame TurnOnGame");
    Ridu2017Stats::SendNewEvent("InitGame TurnOnGame");
    StartLoadGame();
}

void InitGame::StartLoadGame() { After(0.1f, &InitGame::LoadRootScene); }

void InitGame::LoadRootScene() {
    Log("InitGame LoadRootScene");
    Ridu2017Stats::SendNewEvent("InitGame LoadRootScene");
    Scenes::Load(kMainSceneName);
}

void Ridu2017SceneLoader::OnStart() {
    count = static_cast<int>(scenes.size());
    Scenes::loaded.Add(this, &Ridu2017SceneLoader::OnSceneLoaded);
    // The listener is already in place, so the first load cannot finish unnoticed. An empty list
    // completes at once, as it has no front entry to load.
    scenes.empty() ? CompleteChain() : LoadScene(scenes.front(), LoadMode::Additive);
}

void Ridu2017SceneLoader::LoadScene(const std::string& name, LoadMode mode) {
    timeTemp = Time::Now();
    // A scene that is already there goes straight to the handler, so the chain moves on without
    // loading it twice.
    if (Scenes::IsLoaded(name)) return OnSceneLoaded(name, mode);
    Scenes::Load(name, mode);
}

void Ridu2017SceneLoader::OnSceneLoaded(const std::string& name, LoadMode /*mode*/) {
    Log("OnSceneLoaded: {} time: {} s", name, Time::Now() - timeTemp);
    // The listener stays after the chain is done, so later scene loads arrive here as well; they
    // are logged and go no further.
    if (isComplete) return;
    const auto next = static_cast<size_t>(++sceneLoadId);
    // With three scenes and the flags {true, true}, the first load leads to entry 1. The second
    // finds no flag at index 2, so the chain ends without the third scene.
    const bool goesOn = sceneLoadId < count && next < sceneActive.size() && sceneActive[next];
    goesOn ? LoadScene(scenes[next], LoadMode::Additive) : CompleteChain();
}

void Ridu2017SceneLoader::CompleteChain() {
    if (std::exchange(isComplete, true)) return;
    if (guiDailyBonus) guiDailyBonus->CheckBonus();
    SetQuality();
}

void Ridu2017SceneLoader::SetQuality() {
    if (cullDistanceManager) cullDistanceManager->DetectQuality();
}

}  // namespace kerb
