#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/scene/ref.h"

namespace kerb {

class Collider;
class Component;
class Object;
struct Collision;
struct Message;

/// The hooks that cost something to offer, as bits: only components that override one are visited for it.
enum HookBits : uint32_t {
    kHookStep = 1 << 0,
    kHookFrame = 1 << 1,
    kHookLateFrame = 1 << 2,
    kHookDraw = 1 << 3,
    kHookTrigger = 1 << 4,  ///< enter or exit
    kHookTriggerStay = 1 << 5,
    kHookCollision = 1 << 6,  ///< enter or exit
    kHookCollisionStay = 1 << 7,
};

/// What the platform knows of a component class.
struct ComponentType {
    std::string name;
    uint32_t hooks = 0;
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
};

/// Behaviour or data attached to an object, made with `object->Add<T>()`. Copy() copy-constructs it, so it
/// holds values, Refs and shared assets, and wraps anything else in Transient.
class Component : public Entity {
public:
    Ref<Object> object;  ///< what this is attached to

    /// A disabled component gets no start, step, frame or draw. It still gets contacts, messages and its
    /// waits.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return life.enabled; }
    /// Enabled, on an object that is active in the scene.
    bool IsRunning() const { return life.running; }
    /// Among components that wake together, lower ranks are created and started first. The default is 0.
    void SetStartRank(int rank) { life.startRank = rank; }
    const ComponentType& Type() const { return *type; }

    /// Calls once after `seconds` of game time, also if the object is inactive by then; never after
    /// destruction.
    void After(float seconds, std::function<void()> call);
    template <class T, class Result>
    void After(float seconds, Result (T::*method)()) {
        After(seconds, [self = static_cast<T*>(this), method] { (self->*method)(); });
    }
    /// Calls after `delay` and then every `period` seconds.
    void Every(float delay, float period, std::function<void()> call);
    /// Cancels every pending After() and Every() of this component.
    void CancelCalls();
    /// Ends every sequence of this component.
    void StopSequences();

    /// Once, when the object is first active in the scene; also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame, when whoever made the component has set its fields.
    virtual void OnStart() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// Every frame, for the immediate interface; also when no picture is made of the frame.
    virtual void OnDraw() {}
    virtual void OnDisable() {}
    /// Only for a component that had its OnCreate(). Everything destroyed with it is still there.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// A call by name (see message.h). True when this component knows the name.
    virtual bool OnMessage(const Message& /*message*/) { return false; }
    /// While running: the object's layer changed, or it or one above it got a new parent.
    virtual void OnRearranged() {}

protected:
    Component() = default;
    Component(const Component& original);

private:
    friend class Lifecycle;
    friend class Object;

    struct Life {
        bool enabled = true;
        int startRank = 0;
        bool created = false;
        bool running = false;
        bool started = false;
        bool awaitsStart = false;
        bool retired = false;
        uint32_t listedHooks = 0;
    };

    const ComponentType* type = nullptr;
    Life life;
};

namespace detail {

std::string ClassName(const std::type_info& type);

// An override is either private or a member of another class than Component; both fail this test.
#define KERB_OVERRIDES(hook) \
    (!requires { requires std::is_same_v<decltype(&T::hook), decltype(&Component::hook)>; })

template <class T>
constexpr uint32_t HooksOf() {
    const auto bit = [](bool isUsed, HookBits hook) { return isUsed ? uint32_t{hook} : 0U; };
    return bit(KERB_OVERRIDES(OnStep), kHookStep) | bit(KERB_OVERRIDES(OnFrame), kHookFrame) |
           bit(KERB_OVERRIDES(OnLateFrame), kHookLateFrame) | bit(KERB_OVERRIDES(OnDraw), kHookDraw) |
           bit(KERB_OVERRIDES(OnTriggerEnter) || KERB_OVERRIDES(OnTriggerExit), kHookTrigger) |
           bit(KERB_OVERRIDES(OnTriggerStay), kHookTriggerStay) |
           bit(KERB_OVERRIDES(OnCollisionEnter) || KERB_OVERRIDES(OnCollisionExit), kHookCollision) |
           bit(KERB_OVERRIDES(OnCollisionStay), kHookCollisionStay);
}

#undef KERB_OVERRIDES

template <class T>
const ComponentType& TypeOf() {
    static const ComponentType type{
        ClassName(typeid(T)), HooksOf<T>(), [](const Component& original) {
            return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
        }};
    return type;
}

}  // namespace detail

}  // namespace kerb
