#pragma once

#include <deque>

#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/lighting.h"

namespace kerb {
class Flare;
class LineRenderer;
class ParticleEmitter;
}  // namespace kerb

namespace kerb::gl {

/// Particles, flares and lines, as quads that are turned toward one view.
class Sprites {
public:
    Sprites(const View& seenFrom, const Daylight& light) : view(seenFrom), daylight(light) {}

    /// The draws are good for as long as this object lives.
    void Collect(Stream& stream, std::vector<Draw>& draws);
    /// Materials like those that particles and flares are drawn with.
    static std::vector<MaterialPtr> StockMaterials();

private:
    void AddParticles(const ParticleEmitter& emitter);
    void AddFlare(const Flare& flare);
    void AddLine(const LineRenderer& line);
    void AddQuad(Vec3 center, Vec3 halfAcross, Vec3 halfUp, Color color);
    /// Joins two pairs of vertices, each left then right.
    void Join(uint32_t lowerPair, uint32_t upperPair);
    /// Makes a draw of the quads added since the last one.
    void EndRun(const Material& material, float distance);

    const View& view;
    const Daylight& daylight;
    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::deque<Material> materials;
    std::vector<Draw> runs;
    uint32_t runStart = 0;
};

}  // namespace kerb::gl
