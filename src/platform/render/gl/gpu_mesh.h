#pragma once

#include <glm/gtc/type_precision.hpp>

#include "platform/render/gl/context.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kerb {
namespace gl {

/// A vertex as GL holds it.
struct PackedVertex {
    Vec3 position;
    glm::i8vec4 normal;
    Vec2 uv;
    Pixel color;
};

inline PackedVertex Pack(const Vertex& vertex) {
    const float length = Length(vertex.normal);
    const glm::ivec3 normal = length > 0 ? vertex.normal * (127 / length) : kUp * 127.0f;
    return {vertex.position, glm::i8vec4(normal, 0), vertex.uv, vertex.color.bytes};
}

/// What turns normals under `matrix`, also when it scales unevenly.
glm::mat3 NormalMatrix(const Mat4& matrix);
/// Above 0 for points in front of the triangle.
inline Vec4 PlaneOf(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    return {normal, -Dot(normal, a)};
}
inline bool IsMirroring(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

inline bool IsBlended(const Material& material) {
    return material.blend == Blend::Alpha || material.blend == Blend::Additive;
}
inline bool CastsShadow(const Material& material) {
    return !IsBlended(material) && material.decal == 0 && material.shading != Shading::Water;
}

/// A run of triangles with one material.
struct Draw {
    const Material* material = nullptr;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    MeshSection section;
    const Mat4* matrix = nullptr;  ///< none when the vertices are in the world's space
    Color tint = kWhite;
    Vec2 uvOffset{0, 0};
    float distance = 0;  ///< from the camera
    bool isMover = false;
    bool isFloor = false;  ///< it hides next to nothing

    /// Hands the triangles to the program in use.
    void Submit() const;
};

}  // namespace gl

/// A mesh as GL holds it.
class GpuMesh {
public:
    static const GpuMesh& Of(const Mesh& mesh);

    gl::Name vertices;
    gl::Name indices;
    Bounds bounds;
    std::vector<Vec4> planes;  ///< of each triangle
};

}  // namespace kerb
