#include "content/models/city/scenery.h"

#include "content/models/city/buildings/facades.h"
#include "content/models/kit/stock_materials.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "shared/layers.h"

namespace kerb {
namespace {

Ref<Object> NewStaticRoot(const char* name, int layer) {
    const Ref<Object> root = NewObject(name);
    root->isStatic = true;
    root->SetLayer(layer);
    return root;
}

void AddMeshCollider(Ref<Object> object, const Mesh& mesh) {
    std::vector<Vec3> points;
    points.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position);
    object->Add<Collider>(Collider::Mesh{MakeCollisionMesh(std::move(points), mesh.indices)});
}

}  // namespace

Scenery::Scenery(uint64_t seed)
    : ground(NewStaticRoot("City Ground", kLayerGround)),
      buildings(NewStaticRoot("City Buildings", kLayerBuilding)),
      lamps(NewStaticRoot("City Lamps", kLayerTree)),
      trees(NewStaticRoot("City Trees", kLayerTree)),
      props(NewStaticRoot("City Props", kLayerProp)),
      details(NewStaticRoot("City Fine Detail", kLayerBuilding)),
      skyline(NewStaticRoot("City Skyline", kLayerSkyline)),
      dice(seed) {}

float Scenery::RoadHeight(float z) const {
    if (relief.empty()) return 0;
    // Finds the first key beyond `z`, which needs `relief` in rising order. With {0, 0} and {100,
    // 10}, a `z` of 25 lies a quarter of the way and gives 2.5. The key found is strictly greater
    // than `z`, so two equal keys make a step and not a division by zero.
    const auto above = std::ranges::upper_bound(relief, z, {}, [](Vec2 key) { return key.x; });
    if (above == relief.begin()) return above->y;
    if (above == relief.end()) return relief.back().y;
    const Vec2 below = *(above - 1);
    return Lerp(below.y, above->y, InverseLerp(below.x, above->x, z));
}

void Scenery::AddGround(const MeshBuilder& mesh) {
    const Shape shape = mesh.Finish();
    const Ref<Object> object = ground->AddChild(groundName);
    shape.AttachTo(object)->castsShadow = false;
    AddMeshCollider(object, *shape.mesh);
}

void Scenery::AddFooting(const MeshBuilder& mesh) {
    AddMeshCollider(ground->AddChild(groundName), *mesh.Build());
}

void Scenery::AddFarLikeness(const Shape& shape, float from, Vec3 position, float yaw) {
    const Ref<MeshRenderer> renderer = shape.AttachTo(skyline->AddChild("Far", position, {0, yaw, 0}));
    renderer->nearDistance = from;
    renderer->isDistant = true;
    renderer->castsShadow = false;
}

Ref<Object> Scenery::AddLandmark(const char* name, const Shape& shape, Vec3 position, float yaw) {
    const Ref<Object> landmark = buildings->AddChild(name, position, {0, yaw, 0});
    ShowWithin(sight::kBuildings, shape, landmark);
    AddFarLikeness(shape, sight::kBuildings, position, yaw);
    return landmark;
}

void Scenery::AddInvisibleWall(Vec2 from, Vec2 to) {
    constexpr float kHalfThickness = 1.5f;
    const Vec3 run = Flat(OnRoad(to) - OnRoad(from));
    // The box starts at `from` and runs along its own z, 3 thick. Its height counts from the road
    // at `from` alone; the 40 below that keep it closed where the road falls towards `to`.
    AddSolidBox(buildings->AddChild("Invisible Wall", OnRoad(from), {0, YawOf(run), 0}),
                {-kHalfThickness, -40, 0}, {kHalfThickness, 80, Length(run)});
}

Outline CornersOf(Rect area) {
    const float east = area.x + area.width;
    const float north = area.y + area.height;
    return {{area.x, area.y}, {area.x, north}, {east, north}, {east, area.y}};
}

bool IsWithinAny(const std::vector<Rect>& areas, Vec2 place, float margin) {
    // A negative inset widens: with a margin of 2, an area from 10 to 20 counts from 8 to 22.
    return std::ranges::any_of(areas, [&](Rect area) { return InsetArea(area, -margin).Contains(place); });
}

MeshBuilder& Cover(MeshBuilder& mesh, const Covering& covering) {
    return mesh.Use(SurfaceMaterial(covering.surface))
        .Tile(SurfaceRepeat(covering.surface))
        .Paint(covering.color);
}

MeshBuilder& Plain(MeshBuilder& mesh, Color color) {
    return mesh.Use(MatteMaterial()).Texel({0, 0}).Paint(color);
}

MeshBuilder& FarPlain(MeshBuilder& mesh, Color color) {
    constexpr Vec2 kBareWall{0.004f, 0.06f};
    return mesh.Use(TowerMaterial(TowerSkin::Piers)).Texel(kBareWall).Paint(color);
}

// Each call adds a further renderer, so one object can carry several grades of detail. The caller
// may set a near limit on the one returned.
Ref<MeshRenderer> ShowWithin(float distance, const Shape& shape, Ref<Object> object) {
    const Ref<MeshRenderer> renderer = shape.AttachTo(object);
    renderer->farDistance = distance;
    return renderer;
}

void AddSolidBox(Ref<Object> object, Vec3 corner, Vec3 opposite) {
    // The corners may come in any order, since the size is taken without sign and the centre is
    // their midpoint.
    object->Add<Collider>(Collider::Box{glm::abs(opposite - corner), (corner + opposite) * 0.5f});
}

}  // namespace kerb
