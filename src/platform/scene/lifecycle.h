#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// Owns every object, and takes objects and components through their life: made, woken, started, visited by
/// the loop, put to sleep, destroyed. Only the platform uses it.
class Lifecycle {
public:
    static Object& Create(std::string name, Object* parent);
    static Object& CreateTemplate(std::string name);
    /// The copy is linked in but still asleep; Refresh() wakes it.
    static Object& Clone(const Object& original, Object* parent);
    static void Reparent(Object& object, Object* parent);
    static void KeepAcrossLoads(Object& root) { root.survivesLoads = true; }
    static const std::vector<Ref<Object>>& Roots();
    static int ObjectCount();

    /// Brings a tree in line with its switches and its parent: wakes it or puts it to sleep.
    static void Refresh(Object& object);
    static void Refresh(Component& component);
    /// Nothing wakes while `build` runs; all of it wakes afterwards, in hierarchy order.
    static void BuildWhole(const std::function<void()>& build);

    static void RunStarts();
    /// Starts whoever waits for it, then calls one of the step, frame, late-frame and draw hooks.
    static void RunHook(HookBits hook);
    /// Visits the components of all active objects, in hierarchy order.
    static void Broadcast(const std::function<void(Component&)>& visit);

    static void Doom(Ref<Object> object);
    static void Doom(Ref<Component> component);
    static void DoomScenes(bool withSurvivors);
    static void DestroyDoomed();

private:
    static std::vector<Ref<Object>>& Siblings(Object& object);
    static void Link(Object& object, Object* parent);
    static Object& CloneTree(const Object& original);
    static void SetActiveInScene(Object& object, bool isParentActive, std::vector<Ref<Component>>& changed);
    static void Wake(std::vector<Ref<Component>> components);
    static void SortByStartRank(std::vector<Ref<Component>>& components);
    static void Enlist(Component& component);
    static void Retire(const std::vector<Ref<Component>>& components);
    static void Free(Object& object);
};

}  // namespace kerb
