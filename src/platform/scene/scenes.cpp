/*
 * Keeps the list of scenes by name and number, and carries out requests to load them. Load() only
 * queues a request; FinishLoads() does the work, so a hook that asks for a scene is not torn down
 * while it runs. A single load clears the old scenes first, then the new one is built, announced
 * and started.
 */
#include "platform/scene/scenes.h"

#include "platform/device/log.h"
#include "platform/render/environment.h"
#include "platform/scene/lifecycle.h"
#include "platform/time/clock.h"

namespace kerb {
namespace {

struct SceneEntry {
    std::string name;
    std::function<void()> build;
    bool isLoaded = false;
};

struct Request {
    size_t index = 0;
    LoadMode mode = LoadMode::Single;
};

std::vector<SceneEntry> table;
std::vector<Request> requests;
int activeIndex = -1;

void UnloadAll() {
    Lifecycle::DoomScenes(false);
    // Removes the old objects now, before the new scene is built.
    Lifecycle::DestroyDoomed();
    for (SceneEntry& scene : table) scene.isLoaded = false;
    SceneEnvironment() = {};
}

void CarryOut(const Request& request) {
    if (request.mode == LoadMode::Single) {
        UnloadAll();
        activeIndex = static_cast<int>(request.index);
        Time::MarkSceneLoad();
    }
    table[request.index].isLoaded = true;
    // A copy, because a build that registers scenes could make the table grow and move the entry.
    const SceneEntry scene = table[request.index];
    Lifecycle::BuildWhole(scene.build);
    Scenes::loaded.Raise(scene.name, request.mode);
    Lifecycle::RunStarts();
}

}  // namespace

Event<const std::string&, LoadMode> Scenes::loaded;

void Scenes::Register(std::string name, std::function<void()> build) {
    table.push_back({std::move(name), std::move(build)});
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    const auto scene = std::ranges::find(table, name, &SceneEntry::name);
    if (scene == table.end()) return ReportProblem("there is no scene named \"{}\"", name);
    Load(static_cast<int>(scene - table.begin()), mode);
}

void Scenes::Load(int index, LoadMode mode) {
    if (index < 0 || index >= std::ssize(table)) return ReportProblem("there is no scene number {}", index);
    // Whatever was asked for before would only be built to be thrown away.
    if (mode == LoadMode::Single) requests.clear();
    requests.push_back({static_cast<size_t>(index), mode});
}

// Before the first single load the index is -1, which Load() reports and ignores.
void Scenes::Reload() { Load(activeIndex); }

bool Scenes::IsLoaded(std::string_view name) {
    const auto scene = std::ranges::find(table, name, &SceneEntry::name);
    return scene != table.end() && scene->isLoaded;
}

std::string Scenes::ActiveName() {
    return activeIndex < 0 ? "" : table[static_cast<size_t>(activeIndex)].name;
}

int Scenes::ActiveIndex() { return activeIndex; }

void Scenes::KeepAcrossLoads(Ref<Object> object) { Lifecycle::KeepAcrossLoads(*object->Root()); }

void Scenes::BuildWhole(const std::function<void()>& build) { Lifecycle::BuildWhole(build); }

void Scenes::FinishLoads() {
    // The queue is emptied before the loop, so a load asked for during a build waits for the next
    // call.
    for (const Request& request : std::exchange(requests, {})) CarryOut(request);
}

}  // namespace kerb
