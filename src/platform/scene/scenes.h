#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace kerb {

enum class LoadMode {
    Single,   ///< takes the place of all that is loaded
    Additive  ///< joins it
};

/// The table of scenes. A scene is a function that makes its objects; none of them wakes until it returns.
class Scenes {
public:
    /// Raised for each load, after the new scene's OnCreate() hooks and before its OnStart() hooks.
    static Event<const std::string&, LoadMode> loaded;

    /// Scenes get their index in the order they are registered.
    static void Register(std::string name, std::function<void()> build);

    /// Takes effect between this frame and the next. An unknown scene is reported and changes nothing.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static void Load(int index, LoadMode mode = LoadMode::Single);
    static void Reload();

    static bool IsLoaded(std::string_view name);
    /// The scene last loaded in single mode; empty and -1 before the first.
    static std::string ActiveName();
    static int ActiveIndex();

    /// Lets the object's root and all below it survive loads in single mode.
    static void KeepAcrossLoads(Ref<Object> object);

    /// Runs `build` as a scene is built: what it makes wakes together when it returns.
    static void BuildWhole(const std::function<void()>& build);

    /// For the loop: carries out the loads that were asked for.
    static void FinishLoads();
};

}  // namespace kerb
