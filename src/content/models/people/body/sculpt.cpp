/*
 * Turns cross-sections, paths and formulas into skinned triangle meshes. Wrap does the real work:
 * it lays rings of vertices, joins neighbouring rings with triangles, then has FaceOutward settle
 * the winding before SmoothNormals derives the normals from it. Tube and Blob feed Wrap, with a
 * Dressing that adds picture, bones and shade to a position. All calls append to one mesh, and the
 * two closing steps touch just the part added by the current call.
 */
#include "content/models/people/body/sculpt.h"

#include <span>

namespace kerb::figure {

// At squareness 2 the reach is 1, and a higher value pushes the diagonals outward. With 2.4 it is
// about 1.06 at 45 degrees but still 1 at 0, 90 and 180, so front, half width and back are met
// exactly.
Vec3 Section::Point(float angle, float squareness) const {
    const float across = std::sin(Radians(angle));
    const float ahead = std::cos(Radians(angle));
    const float reach = std::pow(
        std::pow(std::abs(across), squareness) + std::pow(std::abs(ahead), squareness), -1 / squareness);
    return {halfWidth * reach * across, y, (front + back) / 2 + (front - back) / 2 * reach * ahead};
}

Profile::Profile(std::initializer_list<Section> sections) {
    for (const Section& section : sections) {
        halfWidths.push_back({section.y, section.halfWidth});
        fronts.push_back({section.y, section.front});
        backs.push_back({section.y, section.back});
    }
}

BoneWeights Between(int bone, int other, float share) {
    return {{static_cast<uint8_t>(bone), static_cast<uint8_t>(other), 0, 0}, {1 - share, share, 0, 0}};
}

// The count must be at least 1, since it is the divisor.
std::vector<float> Spaced(float from, float to, int count) {
    std::vector<float> values;
    for (int i = 0; i <= count; ++i)
        values.push_back(Lerp(from, to, static_cast<float>(i) / static_cast<float>(count)));
    return values;
}

void Sculpt::Wrap(const std::vector<float>& rows, int columns, const Surface& surface) {
    const size_t firstVertex = mesh.vertices.size();
    const size_t firstIndex = mesh.indices.size();
    for (const float row : rows) {
        for (int column = 0; column < columns; ++column) {
            const SkinPoint point =
                surface(row, 360.0f * static_cast<float>(column) / static_cast<float>(columns) - 180);
            // Normals start at zero because SmoothNormals adds to them.
            mesh.vertices.push_back({point.position, kZero, point.uv, kWhite.Shaded(point.shade)});
            mesh.skin.push_back(point.weights);
        }
    }
    const auto addTriangle = [this](uint32_t a, uint32_t b, uint32_t c) {
        const auto at = [this](uint32_t index) { return mesh.vertices[index].position; };
        // Where a ring shrinks to a point, one triangle of each quad has no area and is left out.
        if (Length(Cross(at(b) - at(a), at(c) - at(a))) > 1e-8f)
            mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    const auto width = static_cast<uint32_t>(columns);
    for (uint32_t row = 0; row + 1 < rows.size(); ++row) {
        const uint32_t start = static_cast<uint32_t>(firstVertex) + row * width;
        for (uint32_t column = 0; column < width; ++column) {
            const uint32_t a = start + column;
            // The last column joins the first again, so the skin closes without a doubled seam.
            const uint32_t b = start + (column + 1) % width;
            // The diagonals of the two halves mirror each other, and so do their pictures.
            const bool isLeftHalf = 2 * column < width;
            addTriangle(a, b, isLeftHalf ? a + width : b + width);
            addTriangle(isLeftHalf ? b : a, b + width, a + width);
        }
    }
    FaceOutward(firstVertex, firstIndex);
    SmoothNormals(firstVertex, firstIndex, width);
}

void Sculpt::Tube(const Polyline& path, const std::vector<float>& radii, int sides,
                  const Dressing& dressing) {
    const int last = static_cast<int>(path.size()) - 1;
    std::vector<Quat> frames;
    for (int i = 0; i <= last; ++i) {
        // The direction at a point runs between its neighbours, or from the end itself. Each later
        // frame turns the one before by just the bend in the path, which keeps the tube from
        // twisting. The path needs at least two points.
        const Vec3 tangent = path[std::min(i + 1, last)] - path[std::max(i - 1, 0)];
        frames.push_back(i == 0 ? LookRotation(tangent, {0.1f, 0.7f, 0.7f})
                                : FromToRotation(frames.back() * kForward, tangent) * frames.back());
    }
    Wrap(Spaced(0, static_cast<float>(last), last), sides, [&](float row, float angle) {
        const auto i = static_cast<size_t>(std::lround(row));
        const Vec3 position = path[i] + frames[i] * Euler(0, 0, angle) * kUp * radii[i];
        return dressing(position, row / static_cast<float>(last), std::abs(angle) / 180);
    });
}

void Sculpt::Blob(Vec3 center, Vec3 radii, int sides, const Dressing& dressing) {
    Wrap(Spaced(90, -90, sides / 2 + 1), sides, [&](float pitch, float angle) {
        return dressing(center + Euler(pitch, angle, 0) * kForward * radii, 0.5f + pitch / 180,
                        std::abs(angle) / 180);
    });
}

void Sculpt::FaceOutward(size_t firstVertex, size_t firstIndex) {
    Bounds bounds;
    for (const Vertex& vertex : std::span(mesh.vertices).subspan(firstVertex))
        bounds.Include(vertex.position);
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position - bounds.Center(); };
    // Sums six times the signed volume, seen from the middle of the new part. A negative sum means
    // that the triangles face inward, and swapping two corners of each turns them round.
    float volume = 0;
    for (size_t i = firstIndex; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2)));
    if (volume >= 0) return;
    for (size_t i = firstIndex; i < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i], mesh.indices[i + 1]);
}

void Sculpt::SmoothNormals(size_t firstVertex, size_t firstIndex, size_t columns) {
    for (size_t i = firstIndex; i < mesh.indices.size(); i += 3) {
        Vertex& a = mesh.vertices[mesh.indices[i]];
        Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 normal = Cross(b.position - a.position, c.position - a.position);
        // The cross product grows with the area, so large faces weigh more. The common factor
        // leaves directions alone and lifts a triangle just above Wrap's limit of 1e-8 to about
        // 0.01.
        for (Vertex* vertex : {&a, &b, &c}) vertex->normal += normal * 1e6f;
    }
    for (size_t start = firstVertex; start < mesh.vertices.size(); start += columns) {
        const std::span ring = std::span(mesh.vertices).subspan(start, columns);
        // Opposite points that coincide mark a closed end. Its vertices share a place but not
        // their triangles, so they get one summed normal to be lit alike.
        const bool isPole = Distance(ring.front().position, ring[columns / 2].position) < 1e-5f;
        Vec3 sum = kZero;
        for (const Vertex& vertex : ring) sum += vertex.normal;
        for (Vertex& vertex : ring) vertex.normal = Normalized(isPole ? sum : vertex.normal);
    }
}

Sculpt::Dressing Plain(Vec2 uv, int bone, float shade) {
    return [=](Vec3 position, float, float) { return SkinPoint{position, uv, Rigid(bone), shade}; };
}

}  // namespace kerb::figure
