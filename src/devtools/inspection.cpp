/*
 * Tools for looking over a scene and trying out cars: a heat map of mesh vertices, checks on
 * rotations, scales and meshes, test flames and a fuel pistol, and the copying of poses between
 * two trees. Most walk an object's whole tree and report through the log. Destroyed objects and
 * components linger until the end of the frame, so the removal helpers first make them
 * ineffective, which lets a tool remove and rebuild in one go.
 */
#include "devtools/inspection.h"

#include "platform/audio/audio_source.h"
#include "platform/device/log.h"

namespace kerb {
namespace {

constexpr int kVerticesPerShade = 200;
constexpr const char* kExhausts[] = {"Car/ExhaustPipe1", "Car/ExhaustPipe2"};
constexpr const char* kTestFlame = "ExhaustPipeFlame_Test";
constexpr const char* kPistol = "Car/Fuel Pistol";
constexpr Vec3 kPistolScale{0.3514939f};

/// `root` and all below it, depth first.
std::vector<Ref<Object>> TreeOf(Ref<Object> root, Inactive inactive) {
    // An inactive object hides its whole branch, active children included. The result is a list of
    // its own, so callers may alter the tree while they walk it.
    if (inactive == Inactive::Skip && !root->IsActiveSelf()) return {};
    std::vector<Ref<Object>> tree{root};
    for (const Ref<Object>& child : root->Children()) {
        const std::vector<Ref<Object>> branch = TreeOf(child, inactive);
        tree.insert(tree.end(), branch.begin(), branch.end());
    }
    return tree;
}

/// Destruction waits for the end of the frame, so the object is first taken out of its tree.
void RemoveAtOnce(Ref<Object> doomed) {
    if (!doomed) return;
    doomed->SetActive(false);
    doomed->SetParent(nullptr);
    Destroy(doomed);
}

void RemoveMesh(Ref<MeshRenderer> renderer) {
    renderer->SetEnabled(false);
    // Cleared at once because AddFuelPistol may run in the same frame and takes any renderer with
    // a mesh as a pistol already shown.
    renderer->mesh = nullptr;
    Destroy(Ref<Component>(renderer));
}

std::string NameOrNothing(Ref<Object> found) { return found ? found->name : ""; }

}  // namespace

// The old cells go first and the renderers are collected before the grid is built, since
// CreateMatrix counts from that list.
void HeatMap::Generate() {
    DestroyAllChild();
    sceneObjects = city->GetAllInChildren<MeshRenderer>(Inactive::Include);
    Log("City Count: {}", sceneObjects.size());
    CreateMatrix();
}

void HeatMap::DestroyAllChild() {
    // Walks a copy, as each removal takes a child out of the list. Inactive children are kept.
    for (const Ref<Object>& cell : std::vector(object->Children())) {
        if (cell->IsActiveSelf()) RemoveAtOnce(cell);
    }
}

void HeatMap::CreateMatrix() {
    for (int i = 0; i < xCount; ++i) {
        for (int j = 0; j < zCount; ++j) {
            const Vec3 center = Vec3(i, 0, j) * resolution + Flat(Vec3(resolution / 2));
            const Vec3 corner = object->ToWorld(center);
            const int vertices = GetObjectCount(corner.x, corner.z, resolution, resolution);
            if (vertices == 0) continue;

            const Ref<Object> cell = object->AddChild("Cube", center);
            cell->SetLocalScale(Vec3(resolution));
            cell->Add<HeatCounter>()->objectCount = vertices;
            // A shade stands for 200 vertices: 450 gives index 2, and 800 or more gives 4.
            // `materials` therefore needs five entries, or at() throws.
            cell->Add<MeshRenderer>(cube, materials.at(std::min(vertices / kVerticesPerShade, 4)));
        }
    }
}

// Returns vertices, not objects. A mesh counts in full where its object's position lies, however
// far it reaches, and height plays no part. Renderers that are gone or have no mesh are passed
// over.
int HeatMap::GetObjectCount(float x, float z, float width, float depth) const {
    size_t vertices = 0;
    for (const Ref<MeshRenderer>& renderer : sceneObjects) {
        if (!renderer || !renderer->mesh) continue;
        const Vec3 at = renderer->object->Position();
        if (Rect{x, z, width, depth}.Contains({at.x, at.z})) vertices += renderer->mesh->vertices.size();
    }
    return static_cast<int>(vertices);
}

void RotationFix::FixRotations() const {
    for (const Ref<Object>& part : TreeOf(object, Inactive::Include)) {
        for (int axis = 0; axis < 3; ++axis) GetFixedValue(part->LocalEuler()[axis]);
    }
}

// Logs the nearest multiple of 45 if it is less than 4 degrees away, otherwise the angle itself:
// 43 logs 45, while 41 and 50 log themselves. The angle is returned as it came, so FixRotations
// reports and turns nothing.
float RotationFix::GetFixedValue(float angle) {
    const float nearest = 45 * std::nearbyint(angle / 45);
    Log("{}", std::abs(angle - nearest) < 4 ? nearest : angle);
    return angle;
}

int RotationFix::GetObjectCount() const { return static_cast<int>(TreeOf(object, Inactive::Include).size()); }

// Takes away renderers that have a mesh but no material, and returns how many.
int RotationFix::RemoveWrongMeshFilter() {
    int removed = 0;
    for (const Ref<MeshRenderer>& renderer : object->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!renderer->mesh || !renderer->materials.empty()) continue;
        RemoveMesh(renderer);
        ++removed;
    }
    return removed;
}

// Counts parts with a negative scale on at least one axis. Only a part's own scale is looked at,
// so the children of a mirrored part do not count.
int RotationFix::CheckInverseScale() const {
    const auto isMirrored = [](const Ref<Object>& part) {
        return glm::any(glm::lessThan(part->LocalScale(), kZero));
    };
    return static_cast<int>(std::ranges::count_if(TreeOf(object, Inactive::Include), isMirrored));
}

// Clearing first means that repeated calls do not pile up flames.
void TestCarPrefab::AddTestElements() {
    RemoveAll();
    AddFlame();
}

void TestCarPrefab::AddFlame() {
    for (const char* exhaust : kExhausts) AddFlameAt(exhaust);
    AddFuelPistol();
    Log("AddFlame{}", NameOrNothing(FindObjectByName(kExhausts[0])));
}

void TestCarPrefab::AddFlameAt(std::string_view path) {
    // The copy's name matters: RemoveAll finds it again by the path
    // "Car/ExhaustPipe1/ExhaustPipeFlame_Test". A car without this pipe is left alone.
    if (const Ref<Object> pipe = FindObjectByName(path)) Copy(flame, pipe)->name = kTestFlame;
}

void TestCarPrefab::AddFuelPistol() {
    const Ref<Object> pistol = FindObjectByName(kPistol);
    if (!pistol) return;
    pistol->SetLocalScale(kPistolScale);
    const auto isShown = [](const Ref<MeshRenderer>& renderer) { return renderer->mesh != nullptr; };
    // One renderer with a mesh is enough to leave the pistol as it is; only its scale has been set
    // by then.
    if (std::ranges::any_of(pistol->GetAllInChildren<MeshRenderer>(Inactive::Include), isShown)) return;
    const Ref<MeshRenderer> look = fuelPistol->GetInChildren<MeshRenderer>(Inactive::Include);
    pistol->Add<MeshRenderer>(look->mesh, look->materials);
}

// Strips the renderers and keeps the object, so that AddFuelPistol can find it again.
void TestCarPrefab::RemoveFuelPistol() {
    const Ref<Object> pistol = FindObjectByName(kPistol);
    if (!pistol) return;
    pistol->SetLocalScale(kPistolScale);
    for (const Ref<MeshRenderer>& renderer : pistol->GetAllInChildren<MeshRenderer>(Inactive::Include))
        RemoveMesh(renderer);
}

void TestCarPrefab::RemoveAll() {
    for (const char* exhaust : kExhausts) RemoveByName(fmt::format("{}/{}", exhaust, kTestFlame));
    RemoveFuelPistol();
}

void TestCarPrefab::RemoveByName(std::string_view path) { RemoveAtOnce(FindObjectByName(path)); }

// Poses go from this tree to the parts of `clone` with the same name; scale is not copied. Names
// should be unique: of two parts called "Wheel", both write to the first "Wheel" in the clone, and
// the later one stays.
void CloneScript::Clone() {
    for (const Ref<Object>& part : TreeOf(object, Inactive::Skip)) {
        const Ref<Object> namesake = FindCloneItem(part->name);
        Log("{} : {}", part->name, NameOrNothing(namesake));
        if (!namesake) continue;
        namesake->SetLocalPosition(part->LocalPosition());
        namesake->SetLocalRotation(part->LocalRotation());
    }
}

Ref<Object> CloneScript::FindCloneItem(std::string_view name) const {
    for (const Ref<Object>& part : TreeOf(clone, Inactive::Skip)) {
        if (part->name == name) return part;
    }
    return nullptr;
}

// Measures the world bounds of the rendered mesh, whatever the log text calls it.
void SizeTool::GetSize() const {
    const Vec3 size = object->Get<MeshRenderer>()->WorldBounds().Size();
    Log("Collider Size : {} {} {}", size.x, size.y, size.z);
}

// Climbs to the root first, so the path reads from the top down, as in "City/Block/Lamp".
std::string ProTools::GetFullName(Ref<Object> target) {
    return target->Parent() ? GetFullName(target->Parent()) + "/" + target->name : target->name;
}

void ComponentFinder::Search() const {
    for (const Ref<AudioListener>& listener : object->GetAllInChildren<AudioListener>()) {
        Log("{} : {}", ProTools::GetFullName(listener->object), listener->IsEnabled() ? "True" : "False");
    }
}

}  // namespace kerb
