#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kerb {

/// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };
/// Which pose stays as it is when an object gets a new parent.
enum class Keep { World, Local };

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

/// A named thing in a scene: a pose, children and components. Made with NewObject(), AddChild() or Copy().
class Object final : public Entity {
public:
    std::string name;
    std::string tag;
    /// A promise that the object never moves, which lets it be merged and its shadow cached. New children
    /// take it over from their parent.
    bool isStatic = false;

    ~Object() override;

    /// 0 to 31. New children take it over from their parent.
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerOfTree(int newLayer);

    void SetActive(bool active);
    /// This object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on with all above it, in a running scene.
    bool IsActive() const { return activeInScene; }
    /// Counts the times IsActive() has turned false.
    uint32_t Deactivations() const { return deactivations; }

    // Hierarchy

    Ref<Object> AddChild(std::string childName, Vec3 localPosition = kZero, Vec3 localEuler = kZero);
    Ref<Object> Parent() const { return parent; }
    /// The topmost object above this one, or this one.
    Ref<Object> Root();
    /// An empty parent makes this a root. The object becomes the last child.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
    /// Copy the list before a loop that adds or re-parents children.
    const std::vector<Ref<Object>>& Children() const { return children; }
    /// A child by name, or a descendant by a path such as "Car Body/Lights"; inactive ones too.
    Ref<Object> Find(std::string_view path) const;
    /// The first object of that name in this tree; inactive ones too.
    Ref<Object> FindDeep(std::string_view wanted);
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;

    // Components. Searches include this object and go depth first.

    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Attach(std::move(component), detail::TypeOf<T>());
        return added;
    }
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FindComponent(&Is<T>));
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindComponentBelow(&Is<T>, inactive));
    }
    template <class T>
    Ref<T> GetInParents(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindComponentAbove(&Is<T>, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Component*> found;
        CollectComponents(&Is<T>, inactive, found);
        std::vector<Ref<T>> all;
        all.reserve(found.size());
        for (Component* component : found) all.emplace_back(static_cast<T*>(component));
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Pose. Euler angles read back within 0 to 360, and as they were set.

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    Vec3 LocalEuler() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 angles);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales from the root down.
    Vec3 Scale() const { return World().scale; }
    Vec3 Euler() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 angles);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Moves along the object's own axes, in world units.
    void Translate(Vec3 offset);
    /// Turns about the object's own axes.
    void Rotate(Vec3 angles);
    /// Does nothing for the object's own position.
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const { return World().matrix; }
    /// Differs from the last reading if the world pose may have changed since.
    uint32_t PoseVersion() const { return World().version; }
    /// Which of `layers` have had an object moved, turned, scaled, re-parented or taken off them since the
    /// last call that asked for them. Those left out stay to be asked for. An object whose PoseVersion()
    /// changes is on one of the layers this tells of.
    static LayerMask TakeMovedLayers(LayerMask layers) {
        const LayerMask moved = movedLayers & layers;
        movedLayers &= ~layers;
        return moved;
    }

    /// The world pose to draw. Whatever was moved in the last fixed step is shown part of the way there, by
    /// itself; followers that move in OnLateFrame() should follow this pose too.
    Mat4 DrawMatrix() const;
    Vec3 DrawPosition() const { return Vec3(DrawMatrix()[3]); }
    Quat DrawRotation() const;

private:
    friend class Lifecycle;

    using Matcher = bool (*)(const Component&);
    static constexpr int64_t kNever = -1;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
    };
    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        uint32_t version = 0;
        bool isStale = true;
    };

    Object() = default;
    Object(const Object& original);

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    Component* FindComponent(Matcher matches) const;
    Component* FindComponentBelow(Matcher matches, Inactive inactive) const;
    Component* FindComponentAbove(Matcher matches, Inactive inactive) const;
    void CollectComponents(Matcher matches, Inactive inactive, std::vector<Component*>& found) const;

    const WorldPose& World() const {
        if (world.isStale) RefreshWorld();
        return world;
    }
    void RefreshWorld() const;
    void KeepWorldPoseUnder(const Object* above);
    void BeginMove();
    void MarkStale();
    bool IsInterpolated() const;
    Pose DrawnLocalPose() const;

    int layer = 0;
    bool activeSelf = true;
    bool activeInScene = false;
    bool isTemplate = false;  ///< a root that belongs to the resources, and never wakes
    bool survivesLoads = false;
    uint32_t deactivations = 0;

    Object* parent = nullptr;
    std::vector<Ref<Object>> children;
    std::vector<std::unique_ptr<Component>> components;

    static inline LayerMask movedLayers = kAllLayers;

    Pose local;
    mutable Vec3 localEuler = kZero;
    mutable bool isEulerKnown = true;
    mutable WorldPose world;
    Pose beforeStep;
    int64_t movedInStep = kNever;
    int64_t appearedInStep = kNever;
};

/// A new root object of the running scene.
Ref<Object> NewObject(std::string name, Vec3 position = kZero, Vec3 euler = kZero);

/// A deep copy with the original's local pose, named "<name>(Clone)". References into the copied tree point
/// at the copy; others are kept. The copy of an object that is switched off stays so, and unstarted.
Ref<Object> Copy(Ref<Object> original, Ref<Object> parent = nullptr);
/// The same as a root, put in place before any of its hooks runs.
Ref<Object> Copy(Ref<Object> original, Vec3 position, Quat rotation);

/// Removes the object and its children at the end of the frame. An empty reference is fine.
void Destroy(Ref<Object> object);
/// The same after `seconds` of game time.
void Destroy(Ref<Object> object, float seconds);
/// Removes one component at the end of the frame; its object stays.
void Destroy(Ref<Component> component);

/// The root objects of the running scenes, in order.
std::vector<Ref<Object>> RootObjects();
/// The first active object of that name. This and the next ones walk the whole scene.
Ref<Object> FindObject(std::string_view name);
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const Ref<Object>& root : RootObjects()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
        for (Ref<T>& found : root->GetAllInChildren<T>(inactive)) all.push_back(std::move(found));
    }
    return all;
}
template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> all = FindAll<T>(inactive);
    return all.empty() ? Ref<T>() : all.front();
}
int LiveObjectCount();

}  // namespace kerb
