#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/bitmap.h"
#include "platform/render/gpu_copy.h"

namespace kerb {

/// A vertex's colour with a byte a channel, as GL is given it: a quarter of a Color's memory, which counts in
/// a city of meshes that stay in memory to be merged again as the camera moves.
struct VertexColor {
    Pixel bytes{255, 255, 255, 255};

    constexpr VertexColor() = default;
    constexpr VertexColor(Color color) : bytes(ToPixel(color)) {}  // NOLINT(google-explicit-constructor)
    constexpr operator Color() const { return ToColor(bytes); }    // NOLINT(google-explicit-constructor)
    constexpr Color operator*(Color tint) const { return Color(*this) * tint; }
    bool operator==(const VertexColor&) const = default;
};

struct Vertex {
    Vec3 position = kZero;
    Vec3 normal = kUp;
    Vec2 uv{0, 0};  ///< (0, 0) is the texture's bottom left corner
    VertexColor color;
};

/// The bones that move one vertex, as indices into SkinnedMeshRenderer::bones. The weights add up to 1.
struct BoneWeights {
    std::array<uint8_t, 4> bones{0, 0, 0, 0};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// A run of a mesh's indices. Section n is drawn with the renderer's material n.
struct MeshSection {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Triangles. Seen from its front a triangle (a, b, c) runs clockwise: Cross(b - a, c - a) points out of it.
/// Fill it before giving it to a renderer: later edits are not seen.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshSection> sections;  ///< none means one section of all indices
    std::vector<BoneWeights> skin;      ///< one for each vertex, or none
    GpuCopy<class GpuMesh> gpu;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    int SectionCount() const { return sections.empty() ? 1 : static_cast<int>(sections.size()); }
    MeshSection Section(int index) const {
        return sections.empty() ? MeshSection{0, static_cast<uint32_t>(indices.size())} : sections[index];
    }
    Bounds ComputeBounds() const;
};

using MeshPtr = std::shared_ptr<Mesh>;

inline MeshPtr MakeMesh(Mesh mesh) {
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace kerb
