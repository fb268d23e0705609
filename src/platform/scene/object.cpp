/*
 * Keeps the tree of objects: building it, changing parents, layers and switches, finding objects
 * and components, and copying or removing parts. Creation, waking and removal are left to
 * Lifecycle, which is called once the request is checked. Searches go depth first in list order
 * and give an empty reference or null when nothing matches. A copy is cloned, named and placed
 * before Lifecycle::Refresh() is called on it.
 */
#include "platform/scene/object.h"

#include "platform/scene/lifecycle.h"

namespace kerb {
namespace {

/// Carries the wait of a delayed Destroy(), which then ends with the object like any delayed call.
class Fuse : public Component {};

template <class Test>
Ref<Object> FindActive(const std::vector<Ref<Object>>& objects, const Test& test) {
    for (const Ref<Object>& object : objects) {
        if (!object->IsActive()) continue;
        if (test(*object)) return object;
        if (Ref<Object> found = FindActive(object->Children(), test)) return found;
    }
    return {};
}

// The caller must pass the result to Lifecycle::Refresh() once it is in place.
Object& CloneAsleep(const Object& original, Object* parent) {
    Object& copy = Lifecycle::Clone(original, parent);
    copy.name += "(Clone)";
    return copy;
}

}  // namespace

// Parent, children, components and the cached world pose stay at their defaults, so the new object
// starts unattached and with a stale world pose. A member added to the class is not carried over
// until it is listed here.
Object::Object(const Object& original)
    : Entity(original),
      name(original.name),
      tag(original.tag),
      isStatic(original.isStatic),
      layer(original.layer),
      activeSelf(original.activeSelf),
      local(original.local),
      localEuler(original.localEuler),
      isEulerKnown(original.isEulerKnown) {}

Object::~Object() = default;

// Marks both layers: a change from 2 to 5 adds 4 | 32 = 36 to movedLayers. A number past 31 must
// not get through, since MaskOf() shifts a 32-bit value by it.
void Object::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer > 31) RaiseFault("layers are numbered 0 to 31");
    if (newLayer == layer) return;
    // Whatever watches the old layer for moves still counts the object among its own until it hears.
    movedLayers |= MaskOf(std::exchange(layer, newLayer)) | MaskOf(newLayer);
    // Goes by index because a hook that adds a component can make the vector grow, which would
    // break an iterator.
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->IsRunning()) components[i]->OnRearranged();
    }
}

void Object::SetLayerOfTree(int newLayer) {
    SetLayer(newLayer);
    for (const Ref<Object>& child : children) child->SetLayerOfTree(newLayer);
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) Lifecycle::Refresh(*this);
}

Ref<Object> Object::AddChild(std::string childName, Vec3 localPosition, Vec3 euler) {
    Object& child = Lifecycle::Create(std::move(childName), this);
    child.SetLocalPosition(localPosition);
    if (euler != kZero) child.SetLocalEuler(euler);
    return child;
}

Ref<Object> Object::Root() { return parent ? parent->Root() : Ref<Object>(this); }

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    Object* above = newParent.Pointer();
    if (above == parent) return;
    // IsWithin() is true for the object itself too, so this also stops a self-parent. A loop in
    // the tree would make Root() recurse without end.
    if (above && above->IsWithin(*this)) RaiseFault("an object cannot be put under itself");
    // Has to come before Reparent(), because it reads the world pose through the old parent.
    if (keep == Keep::World) KeepWorldPoseUnder(above);
    Lifecycle::Reparent(*this, above);
}

// Takes one name per level: "Car Body/Lights" looks for a child "Car Body", then for "Lights" in
// it. Children may share a name, so a failed descent goes on to the next one.
Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Ref<Object>& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::FindDeep(std::string_view wanted) {
    if (name == wanted) return this;
    for (const Ref<Object>& child : children) {
        if (Ref<Object> found = child->FindDeep(wanted)) return found;
    }
    return {};
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->object = this;
    component->type = &type;
    Lifecycle::Refresh(*components.emplace_back(std::move(component)));
}

Component* Object::FindComponent(Matcher matches) const {
    for (const auto& component : components) {
        if (matches(*component)) return component.get();
    }
    return nullptr;
}

// Tests the children's own switch and not IsActive(), so it also works in a tree outside the
// running scene. The starting object is searched even when it is off.
Component* Object::FindComponentBelow(Matcher matches, Inactive inactive) const {
    if (Component* own = FindComponent(matches)) return own;
    for (const Ref<Object>& child : children) {
        if (inactive == Inactive::Skip && !child->activeSelf) continue;
        if (Component* found = child->FindComponentBelow(matches, inactive)) return found;
    }
    return nullptr;
}

// A parent that is off is passed over but the climb goes on, whereas the downward search drops the
// whole branch.
Component* Object::FindComponentAbove(Matcher matches, Inactive inactive) const {
    for (const Object* above = this; above; above = above->parent) {
        if (inactive == Inactive::Skip && above != this && !above->activeSelf) continue;
        if (Component* found = above->FindComponent(matches)) return found;
    }
    return nullptr;
}

void Object::CollectComponents(Matcher matches, Inactive inactive, std::vector<Component*>& found) const {
    for (const auto& component : components) {
        if (matches(*component)) found.push_back(component.get());
    }
    for (const Ref<Object>& child : children) {
        if (inactive == Inactive::Include || child->activeSelf)
            child->CollectComponents(matches, inactive, found);
    }
}

Ref<Object> NewObject(std::string name, Vec3 position, Vec3 euler) {
    Object& object = Lifecycle::Create(std::move(name), nullptr);
    object.SetLocalPosition(position);
    object.SetLocalEuler(euler);
    return object;
}

Ref<Object> Copy(Ref<Object> original, Ref<Object> parent) {
    Object& copy = CloneAsleep(*original, parent.Pointer());
    Lifecycle::Refresh(copy);
    return copy;
}

Ref<Object> Copy(Ref<Object> original, Vec3 position, Quat rotation) {
    Object& copy = CloneAsleep(*original, nullptr);
    copy.SetPose(position, rotation);
    Lifecycle::Refresh(copy);
    return copy;
}

void Destroy(Ref<Object> object) {
    if (object) Lifecycle::Doom(std::move(object));
}

void Destroy(Ref<Object> object, float seconds) {
    // Each call adds its own Fuse, so with waits of 5 and 2 seconds the shorter one ends the
    // object.
    if (object) object->Add<Fuse>()->After(seconds, [object] { Destroy(object); });
}

void Destroy(Ref<Component> component) {
    if (component) Lifecycle::Doom(std::move(component));
}

std::vector<Ref<Object>> RootObjects() { return Lifecycle::Roots(); }

Ref<Object> FindObject(std::string_view name) {
    return FindActive(Lifecycle::Roots(), [name](const Object& object) { return object.name == name; });
}

int LiveObjectCount() { return Lifecycle::ObjectCount(); }

}  // namespace kerb
