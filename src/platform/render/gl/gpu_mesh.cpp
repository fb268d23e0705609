/*
 * Copies a mesh into GL buffers when it is first needed, and draws runs of its triangles. Of()
 * hangs the result on the mesh itself and hands it back for as long as its vertex buffer lives, so
 * changes made to the mesh meanwhile do not reach GL. Submit() sets buffers and attributes only:
 * program, matrix and material have to be in place before it.
 */
#include "platform/render/gl/gpu_mesh.h"

#include <epoxy/gl.h>

namespace kerb {
namespace {

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class T>
gl::Name NewBuffer(GLenum target, const std::vector<T>& data) {
    gl::Name buffer(gl::Kind::Buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

namespace gl {

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const glm::mat3 m(matrix);
    // Cofactors are the inverse transpose times the determinant, so nothing is divided and a scale
    // of 0 does no harm. A scale of (2, 1, 1) gives (1, 2, 2). Lengths change, and a mirroring
    // matrix would turn normals inward without the minus.
    const glm::mat3 cofactors(Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1]));
    return IsMirroring(matrix) ? -cofactors : cofactors;
}

void Draw::Submit() const {
    constexpr GLsizei kStride = sizeof(PackedVertex);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(PackedVertex, position)));
    glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, kStride, Offset(offsetof(PackedVertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(PackedVertex, uv)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, Offset(offsetof(PackedVertex, color)));
    for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(section.indexCount), GL_UNSIGNED_INT,
                   Offset(section.firstIndex * sizeof(uint32_t)));
    CountDraw(section.indexCount / 3);
}

}  // namespace gl

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    std::shared_ptr<GpuMesh>& gpu = mesh.gpu.resource;
    if (gpu && gpu->vertices.IsLive()) return *gpu;

    std::vector<gl::PackedVertex> packed(mesh.vertices.size());
    std::ranges::transform(mesh.vertices, packed.begin(), gl::Pack);
    gpu = std::make_shared<GpuMesh>();
    gpu->vertices = NewBuffer(GL_ARRAY_BUFFER, packed);
    gpu->indices = NewBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    gpu->bounds = mesh.ComputeBounds();
    const auto corner = [&mesh](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    gpu->planes.resize(mesh.TriangleCount());
    // The normals are not scaled to length 1, so only the sign of a plane's result is a plain
    // answer.
    for (size_t i = 0; i < gpu->planes.size(); ++i)
        gpu->planes[i] = gl::PlaneOf(corner(i * 3), corner(i * 3 + 1), corner(i * 3 + 2));
    return *gpu;
}

}  // namespace kerb
