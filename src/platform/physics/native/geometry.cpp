/*
 * Builds Bullet shapes from collider shapes with the scale worked in, and answers whether two
 * placed shapes overlap and where a ray enters one. MakeGeometry() picks a Make() by the kind of
 * shape; meshes become either a hull or a scaled view of a tree that is shared through the mesh.
 * Overlap() settles convex pairs by a shortcut for spheres or by Bullet's search, and goes through
 * a triangle mesh one triangle at a time. CastRay() takes the ray into the shape's space, where
 * boxes, meshes and other shapes each have their own method, and turns the normal back.
 */
#include "platform/physics/native/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

namespace kerb::native {

/// The search tree over a collision mesh, which every collider with that mesh shares.
class TriangleTree {
public:
    explicit TriangleTree(const CollisionMesh& mesh) {
        // Indices left over at the end are ignored: 7 of them make two triangles. An index beyond
        // the vertices makes at() throw.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return ToBullet(mesh.vertices.at(mesh.indices[i + k])); };
            triangles.addTriangle(corner(0), corner(1), corner(2));
        }
        // The tree is built in this constructor, so all triangles must have been added by now.
        shape.emplace(&triangles, /*useQuantizedAabbCompression=*/true);
    }

    btBvhTriangleMeshShape* Shape() { return &*shape; }

private:
    // Declared before the shape, which points into it and so has to be destroyed first.
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

namespace {

// The least half extent or radius, so that a flat shape keeps some thickness. It is also the least
// scale at which a triangle mesh gets a shape.
constexpr float kThinnest = 0.001f;
constexpr btScalar kHullMargin = 0.02;

Geometry Make(const Collider::Box& box, Vec3 scale, MeshAs /*meshAs*/) {
    // A size of (2, 0, 4) at scale (-1, 1, 1) gives (1, 0.001, 2). The centre keeps the sign of
    // the scale, so a mirrored object has its box on the other side.
    const Vec3 half = glm::max(glm::abs(box.size * scale) / 2.0f, Vec3(kThinnest));
    return {std::make_shared<btBoxShape>(ToBullet(half)), box.center * scale};
}

Geometry Make(const Collider::Sphere& sphere, Vec3 scale, MeshAs /*meshAs*/) {
    const Vec3 size = glm::abs(scale);
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, -3, 2)
    // becomes 1.5.
    const float radius = std::max(sphere.radius * std::max({size.x, size.y, size.z}), kThinnest);
    return {std::make_shared<btSphereShape>(radius), sphere.center * scale};
}

Geometry Make(const Collider::Capsule& capsule, Vec3 scale, MeshAs /*meshAs*/) {
    const Vec3 size = glm::abs(scale);
    const float radius = std::max(capsule.radius * std::max(size.x, size.z), kThinnest);
    // The collider's height includes the round ends, Bullet's does not. Height 2 with radius 0.5
    // leaves a shaft of 1; height 0.5 would leave -0.5 and is held at 0, which makes a ball.
    const float shaft = std::max(capsule.height * size.y - 2 * radius, 0.0f);
    return {std::make_shared<btCapsuleShape>(radius, shaft), capsule.center * scale};
}

std::shared_ptr<btCollisionShape> MakeHull(const CollisionMesh& mesh, Vec3 scale) {
    auto hull = std::make_shared<btConvexHullShape>();
    for (Vec3 vertex : mesh.vertices)
        hull->addPoint(ToBullet(vertex * scale), /*recalculateLocalAabb=*/false);
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    // The points were added without updating the box, and the box includes the margin, so this
    // comes last.
    hull->recalcLocalAabb();
    return hull;
}

std::shared_ptr<btCollisionShape> MakeTriangles(const CollisionMesh& mesh, Vec3 scale) {
    // Built on first use and without scale, so that colliders of different scales can share it.
    if (!mesh.tree) mesh.tree = std::make_shared<TriangleTree>(mesh);
    // Casting divides by the scale, so a mesh flattened along an axis gets no shape at all.
    if (glm::any(glm::lessThan(glm::abs(scale), Vec3(kThinnest)))) return nullptr;
    // The deleter keeps the shared tree alive for as long as this view of it.
    return {new btScaledBvhTriangleMeshShape(mesh.tree->Shape(), ToBullet(scale)),
            [tree = mesh.tree](btCollisionShape* shape) { delete shape; }};
}

Geometry Make(const Collider::Mesh& mesh, Vec3 scale, MeshAs meshAs) {
    if (!mesh.triangles || mesh.triangles->indices.size() < 3) return {};
    const auto make = meshAs == MeshAs::Hull ? MakeHull : MakeTriangles;
    // The vertices are already relative to the object, so there is no centre to add.
    return {make(*mesh.triangles, scale), kZero};
}

/// How far from touching the quick answers below must be to count: closer than this share of the margins, the
/// search has the last word, so that the answer is the same as from the search alone.
constexpr btScalar kUndecided = 1e-3;

/// The distance from a point to a box's core, in the box's own space.
btScalar DistanceToCore(const btBoxShape& box, const btVector3& point) {
    // With half extents of 1 and a margin of 0.04 the core ends at 0.96, so the point (2, 0.5, 0)
    // is 1.04 away. A point inside the core gives 0.
    const btVector3 half = box.getHalfExtentsWithoutMargin();
    btVector3 outside(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) outside[axis] = btMax(btFabs(point[axis]) - half[axis], btScalar(0));
    return outside.length();
}

/// The core of a sphere is its centre, so the distance of cores needs no search where a sphere meets a sphere
/// or a box, the pairs that most triggers make.
std::optional<btScalar> CoreDistance(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                                     const btTransform& poseB) {
    // Swaps the two so that the sphere is second; after one swap it is, so this goes no deeper.
    if (b.getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        return a.getShapeType() == SPHERE_SHAPE_PROXYTYPE ? CoreDistance(b, poseB, a, poseA) : std::nullopt;
    }
    switch (a.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: return poseA.getOrigin().distance(poseB.getOrigin());
        case BOX_SHAPE_PROXYTYPE:
            return DistanceToCore(static_cast<const btBoxShape&>(a), poseA.invXform(poseB.getOrigin()));
        default: return std::nullopt;
    }
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
    // The search measures between the cores of the two shapes, which lie a margin inside them.
    const btScalar margins = a.getMargin() + b.getMargin();
    if (const std::optional<btScalar> apart = CoreDistance(a, poseA, b, poseB)) {
        // A sphere's margin is its radius. For radii 1 and 2 the margins add up to 3: centres 2.9
        // apart overlap, 3.2 apart do not, and 3.001 is within 0.003 of touching and goes to the
        // search.
        if (btFabs(*apart - margins) > kUndecided * margins) return *apart < margins;
    }
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    // False means that the search found no gap even between the cores, so the shapes overlap.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result)) return true;
    return result.distance < margins;
}

struct TriangleOverlap : btTriangleCallback {
    TriangleOverlap(const btConvexShape& shape, const btTransform& poseInMesh)
        : convex(shape), pose(poseInMesh) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        // Bullet offers no way to end the walk early, so the remaining triangles are passed over
        // here.
        if (found) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the triangle and report overlaps too soon.
        triangle.setMargin(0);
        found = ConvexOverlap(convex, pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& convex;
    btTransform pose;
    bool found = false;
};

// Cuts the ray with the box's three pairs of planes: it is inside from the last entry to the first
// exit. With half extents of 1, a ray from (-3, 0, 0) to (3, 0, 0) enters at 1/3 and exits at 2/3,
// with normal (-1, 0, 0).
std::optional<ShapeHit> CastAtBox(const btBoxShape& box, const btVector3& from, const btVector3& to) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 way = to - from;
    std::optional<ShapeHit> entry;
    btScalar exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (btFuzzyZero(way[axis])) {
            // Running parallel to these planes and outside them, the ray cannot meet the box.
            if (btFabs(from[axis]) > half[axis]) return {};
            continue;
        }
        const btScalar side = way[axis] > 0 ? -1 : 1;
        const btScalar near = (side * half[axis] - from[axis]) / way[axis];
        exit = btMin(exit, (-side * half[axis] - from[axis]) / way[axis]);
        // Planes behind the start have a negative fraction and are skipped, so a ray that starts
        // inside the box has no entry and hits nothing.
        if (near < (entry ? entry->fraction : 0)) continue;
        entry = ShapeHit{near, btVector3(0, 0, 0)};
        entry->normal[axis] = side;
    }
    return entry && entry->fraction <= exit ? entry : std::nullopt;
}

struct NearestTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/, int /*index*/) override {
        hit = ShapeHit{fraction, normal};
        // Bullet takes the returned value as the new limit and from then on reports nearer
        // triangles alone, so the last hit is the nearest.
        return fraction;
    }

    std::optional<ShapeHit> hit;
};

std::optional<ShapeHit> CastAtTriangles(btScaledBvhTriangleMeshShape& mesh, const btVector3& from,
                                        const btVector3& to) {
    const btVector3& scale = mesh.getLocalScaling();
    // The shared tree is unscaled, so the ray is scaled down instead. Fractions along it stay the
    // same.
    NearestTriangle nearest(from / scale, to / scale);
    mesh.getChildShape()->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    // Normals scale inversely: at scale (2, 1, 1) a normal along (1, 1, 0) becomes one along (0.5,
    // 1, 0), which then needs its length restored.
    if (nearest.hit) nearest.hit->normal = (nearest.hit->normal / scale).normalized();
    return nearest.hit;
}

std::optional<ShapeHit> CastAtConvex(btCollisionShape& shape, const btVector3& from, const btVector3& to) {
    // Bullet wants an object to name in its result; this one serves for the call alone.
    btCollisionObject holder;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    const btMatrix3x3& upright = btMatrix3x3::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(upright, from), btTransform(upright, to), &holder, &shape,
                                    btTransform::getIdentity(), result);
    // A hit at the very start counts as none, so that a ray from within a shape does not hit it.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
    return ShapeHit{result.m_closestHitFraction, result.m_hitNormalWorld};
}

std::optional<ShapeHit> CastInShapeSpace(btCollisionShape& shape, const btVector3& from,
                                         const btVector3& to) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:  // Bullet's own search loses its precision on large boxes.
            return CastAtBox(static_cast<btBoxShape&>(shape), from, to);
        case SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE:
            return CastAtTriangles(static_cast<btScaledBvhTriangleMeshShape&>(shape), from, to);
        default: return CastAtConvex(shape, from, to);
    }
}

}  // namespace

Geometry MakeGeometry(const Collider::Shape& shape, Vec3 scale, MeshAs meshAs) {
    return std::visit([&](const auto& kind) { return Make(kind, scale, meshAs); }, shape);
}

bool Overlap(PlacedShape convex, PlacedShape other) {
    const auto& shape = static_cast<const btConvexShape&>(convex.shape);
    // Shapes made here that are not convex are triangle meshes, which the cast to btConcaveShape
    // below relies on.
    if (other.shape.isConvex()) {
        return ConvexOverlap(shape, convex.pose, static_cast<const btConvexShape&>(other.shape), other.pose);
    }
    // The convex shape is brought into the mesh's space, so that its box there can select the
    // triangles worth testing.
    TriangleOverlap search(shape, other.pose.inverseTimes(convex.pose));
    btVector3 low;
    btVector3 high;
    shape.getAabb(search.pose, low, high);
    static_cast<const btConcaveShape&>(other.shape).processAllTriangles(&search, low, high);
    return search.found;
}

std::optional<ShapeHit> CastRay(PlacedShape target, const btVector3& from, const btVector3& to) {
    // A pose turns and shifts but does not scale, so the fraction holds in the world as well and
    // the normal needs turning only.
    auto hit = CastInShapeSpace(target.shape, target.pose.invXform(from), target.pose.invXform(to));
    if (hit) hit->normal = target.pose.getBasis() * hit->normal;
    return hit;
}

}  // namespace kerb::native
