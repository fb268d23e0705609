/*
 * Keeps the hierarchy of objects in one shared Stage and decides when each component's hooks are
 * called. A change of parent or switch goes through Refresh(), which settles the active flags of a
 * whole tree and then wakes its components or puts them to sleep. A woken component is queued for
 * its start, and RunStarts() moves it on to the lists that RunHook() walks. Destruction is put
 * off: Doom() only queues, and DestroyDoomed() calls the last hooks before it frees anything.
 */
#include "platform/scene/lifecycle.h"

#include <array>
#include <bit>

#include "platform/scene/copy_table.h"
#include "platform/time/clock.h"

namespace kerb {
namespace {

using Hook = void (Component::*)();

/// In the order of their HookBits.
constexpr std::array<Hook, 4> kLoopHooks{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame,
                                         &Component::OnDraw};

struct Stage {
    std::vector<Ref<Object>> roots;
    std::vector<Ref<Object>> templates;
    int objectCount = 0;

    int buildDepth = 0;
    // Set when a build leaves a component uncreated on an active object, so the outermost
    // BuildWhole() has something to wake.
    bool isWakeOwed = false;
    std::vector<Ref<Component>> awaitingStart;
    // Indexed like kLoopHooks. A component that falls asleep stays listed until the next RunHook()
    // of that hook drops it.
    std::array<std::vector<Ref<Component>>, kLoopHooks.size()> hookLists;

    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

Stage stage;

void Call(Component& component, Hook hook) {
    Guarded(component.Type().name, [&] { (component.*hook)(); });
}

// Parents come before their children. With Inactive::Skip, an inactive object leaves out
// everything below it too.
void CollectTree(const Object& object, Inactive inactive, std::vector<Ref<Component>>& components) {
    if (inactive == Inactive::Skip && !object.IsActive()) return;
    for (const auto& component : object.Components()) components.emplace_back(*component);
    for (const Ref<Object>& child : object.Children()) CollectTree(*child, inactive, components);
}

std::vector<Ref<Component>> ComponentsOfActiveObjects() {
    std::vector<Ref<Component>> components;
    for (const Ref<Object>& root : stage.roots) CollectTree(*root, Inactive::Skip, components);
    return components;
}

void PromiseTree(const Object& object, detail::CopyTable& table) {
    table.Promise(object);
    for (const auto& component : object.Components()) table.Promise(*component);
    for (const Ref<Object>& child : object.Children()) PromiseTree(*child, table);
}

}  // namespace

Object& Lifecycle::Create(std::string name, Object* parent) {
    auto& object = *new Object;
    ++stage.objectCount;
    object.name = std::move(name);
    object.activeInScene = !parent || parent->activeInScene;
    if (parent) {
        object.layer = parent->layer;
        object.isStatic = parent->isStatic;
    }
    Link(object, parent);
    return object;
}

Object& Lifecycle::CreateTemplate(std::string name) {
    auto& object = *new Object;
    ++stage.objectCount;
    object.name = std::move(name);
    // Set before Link(), which picks the list of templates or of roots by it.
    object.isTemplate = true;
    Link(object, nullptr);
    return object;
}

Object& Lifecycle::Clone(const Object& original, Object* parent) {
    detail::CopyTable table;
    // The whole tree is promised before the first copy is made, and the table has to outlive
    // CloneTree(), so that a reference to a later sibling can already be pointed at its copy.
    PromiseTree(original, table);
    Object& copy = CloneTree(original);
    Link(copy, parent);
    return copy;
}

Object& Lifecycle::CloneTree(const Object& original) {
    auto& copy = *new Object(original);
    ++stage.objectCount;
    for (const auto& component : original.components)
        copy.components.push_back(component->type->clone(*component));
    for (const Ref<Object>& child : original.children) Link(CloneTree(*child), &copy);
    return copy;
}

// The list that holds the object, found by its present parent and isTemplate. Whoever moves an
// object must take it out of this list before changing either.
std::vector<Ref<Object>>& Lifecycle::Siblings(Object& object) {
    if (object.parent) return object.parent->children;
    return object.isTemplate ? stage.templates : stage.roots;
}

void Lifecycle::Link(Object& object, Object* parent) {
    object.parent = parent;
    object.movedInStep = Object::kNever;
    object.appearedInStep = Time::StepCount();
    object.MarkStale();
    Siblings(object).emplace_back(object);
}

void Lifecycle::Reparent(Object& object, Object* parent) {
    std::erase(Siblings(object), Ref<Object>(object));
    object.isTemplate = false;
    Link(object, parent);

    std::vector<Ref<Component>> moved;
    // Gathered before Refresh(), so that components which the move itself wakes are not told of it
    // as well. Those it puts to sleep fail the test for running below.
    CollectTree(object, Inactive::Skip, moved);
    Refresh(object);
    for (const Ref<Component>& component : moved) {
        if (component->life.running) Call(*component, &Component::OnRearranged);
    }
}

const std::vector<Ref<Object>>& Lifecycle::Roots() { return stage.roots; }

int Lifecycle::ObjectCount() { return stage.objectCount; }

void Lifecycle::Refresh(Object& object) {
    std::vector<Ref<Component>> changed;
    SetActiveInScene(object, object.parent ? object.parent->activeInScene : !object.isTemplate, changed);
    // Hooks run only now, when the flags of the whole tree are settled.
    Wake(std::move(changed));
}

void Lifecycle::SetActiveInScene(Object& object, bool isParentActive, std::vector<Ref<Component>>& changed) {
    const bool isActive = isParentActive && object.activeSelf;
    // Children depend on this flag alone, so where it stays the same nothing below can change.
    // When a parent is switched off, the walk stops at a child that was already off by itself.
    if (isActive == object.activeInScene) return;
    object.activeInScene = isActive;
    object.movedInStep = Object::kNever;
    object.appearedInStep = Time::StepCount();
    if (!isActive) ++object.deactivations;
    for (const auto& component : object.components) changed.emplace_back(*component);
    for (const Ref<Object>& child : object.children) SetActiveInScene(*child, isActive, changed);
}

void Lifecycle::Wake(std::vector<Ref<Component>> components) {
    SortByStartRank(components);
    // Each component is judged by its state at its turn, so a hook that switches off a later one
    // takes effect.
    for (const Ref<Component>& component : components) Refresh(*component);
}

void Lifecycle::SortByStartRank(std::vector<Ref<Component>>& components) {
    const auto rank = [](const Ref<Component>& component) { return component->life.startRank; };
    // Stable, so equal ranks keep their hierarchy order: ranks 0, -1, 0 put the second component
    // first and leave the other two as they were.
    if (!std::ranges::is_sorted(components, {}, rank)) std::ranges::stable_sort(components, {}, rank);
}

void Lifecycle::Refresh(Component& component) {
    Component::Life& life = component.life;
    const Object& object = *component.object;
    // Only components without their OnCreate() are held back; one created earlier still changes at
    // once during a build.
    if (stage.buildDepth > 0 && !life.created) {
        stage.isWakeOwed |= object.activeInScene;
        return;
    }
    // Marked as created before the call, so that a Refresh() from within OnCreate() does not call
    // it again.
    if (object.activeInScene && !std::exchange(life.created, true)) Call(component, &Component::OnCreate);

    // Worked out after OnCreate(), which may have disabled the component or its object.
    const bool shouldRun = life.created && life.enabled && object.activeInScene;
    if (shouldRun == life.running) return;
    life.running = shouldRun;
    if (shouldRun) Enlist(component);
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Enlist(Component& component) {
    Component::Life& life = component.life;
    if (!life.started) {
        // The flag keeps a component that sleeps and wakes again before its start from being
        // queued twice.
        if (!std::exchange(life.awaitsStart, true)) stage.awaitingStart.emplace_back(component);
        return;
    }
    for (size_t index = 0; index < kLoopHooks.size(); ++index) {
        const uint32_t bit = 1U << index;
        // Skips hooks the class does not override, and lists that still hold the component from
        // before a sleep.
        if ((component.type->hooks & bit) == 0 || (life.listedHooks & bit) != 0) continue;
        life.listedHooks |= bit;
        stage.hookLists[index].emplace_back(component);
    }
}

void Lifecycle::BuildWhole(const std::function<void()>& build) {
    ++stage.buildDepth;
    Guarded("a scene's builder", build);
    // Builds may nest: going from depth 2 to 1 wakes nothing, going from 1 to 0 wakes all.
    // Guarded() catches a failing builder's std::exception, so the depth still comes down and what
    // was built so far wakes.
    if (--stage.buildDepth == 0 && std::exchange(stage.isWakeOwed, false)) Wake(ComponentsOfActiveObjects());
}

void Lifecycle::RunStarts() {
    // Repeats because an OnStart() may wake others, and they too start before the hook that
    // follows.
    while (!stage.awaitingStart.empty()) {
        // Who starts is settled beforehand, so an object that hides itself does not cost its children their
        // start.
        std::vector<Ref<Component>> batch = std::exchange(stage.awaitingStart, {});
        std::erase_if(batch, [](const Ref<Component>& component) {
            // Clearing the flag lets Enlist() queue the component again when it next wakes.
            if (component && !component->life.running) component->life.awaitsStart = false;
            return !component || !component->life.running;
        });
        SortByStartRank(batch);
        for (const Ref<Component>& component : batch) {
            component->life.awaitsStart = false;
            if (!component->life.enabled) continue;
            // Set before Enlist(), which would otherwise queue the component for a start again
            // instead of listing its hooks.
            component->life.started = true;
            Enlist(*component);
            Call(*component, &Component::OnStart);
        }
    }
}

void Lifecycle::RunHook(HookBits hook) {
    RunStarts();
    // The bit's position is the index, so kHookLateFrame, 1 << 2, gives 2. Only the four loop
    // hooks have a list.
    const auto index = static_cast<size_t>(std::countr_zero(uint32_t{hook}));
    std::vector<Ref<Component>>& list = stage.hookLists[index];
    std::erase_if(list, [hook](const Ref<Component>& component) {
        if (component && !component->life.running) component->life.listedHooks &= ~hook;
        return !component || !component->life.running;
    });
    // By index and up to the present end: a hook may wake others, which lengthens the list.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        // A hook called earlier in this round may have put this one to sleep.
        if (component.life.running) Call(component, kLoopHooks[index]);
    }
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& visit) {
    for (const Ref<Component>& component : ComponentsOfActiveObjects()) {
        Guarded(component->Type().name, [&] { visit(*component); });
    }
}

void Lifecycle::Doom(Ref<Object> object) { stage.doomedObjects.push_back(std::move(object)); }

void Lifecycle::Doom(Ref<Component> component) { stage.doomedComponents.push_back(std::move(component)); }

void Lifecycle::DoomScenes(bool withSurvivors) {
    for (const Ref<Object>& root : stage.roots) {
        if (withSurvivors || !root->survivesLoads) Doom(root);
    }
    if (withSurvivors)
        stage.doomedObjects.insert(stage.doomedObjects.end(), stage.templates.begin(), stage.templates.end());
}

void Lifecycle::DestroyDoomed() {
    // Repeats because the hooks called by Retire() may doom more, which lands in the emptied
    // queues.
    while (!stage.doomedObjects.empty() || !stage.doomedComponents.empty()) {
        const std::vector<Ref<Object>> objects = std::exchange(stage.doomedObjects, {});
        std::vector<Ref<Component>> components = std::exchange(stage.doomedComponents, {});
        for (const Ref<Object>& object : objects) {
            if (object) CollectTree(*object, Inactive::Include, components);
        }
        // All hooks run before anything is freed, so an OnDestroy() can still reach whatever goes
        // with it.
        Retire(components);

        for (const Ref<Object>& object : objects) {
            // Empty if it was doomed twice, or was freed along with a parent earlier in the list.
            if (!object) continue;
            std::erase(Siblings(*object), object);
            Free(*object);
        }
        for (const Ref<Component>& component : components) {
            // Those that went with their objects are empty by now; the rest were doomed singly and
            // are removed from an object that stays.
            if (!component) continue;
            std::erase_if(component->object->components,
                          [doomed = component.Pointer()](const auto& held) { return held.get() == doomed; });
        }
    }
}

// In two passes, so that every OnDisable() comes before the first OnDestroy(). The retired flag
// gives a component that was doomed both by itself and with its object a single OnDestroy().
void Lifecycle::Retire(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        component->life.enabled = false;
        if (std::exchange(component->life.running, false)) Call(*component, &Component::OnDisable);
    }
    for (const Ref<Component>& component : components) {
        if (!component || !component->life.created || std::exchange(component->life.retired, true)) continue;
        Call(*component, &Component::OnDestroy);
    }
}

// Calls no hooks and unlinks nothing: Retire() and the removal from Siblings() come first.
void Lifecycle::Free(Object& object) {
    for (const Ref<Object>& child : object.children) Free(*child);
    --stage.objectCount;
    delete &object;
}

}  // namespace kerb
