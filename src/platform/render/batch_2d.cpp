/*
 * Forwards flat drawing to the current pipeline's 2D batch; without a current pipeline, each call
 * does nothing. Quads are reduced to triangles first, so they take the same path.
 */
#include "platform/render/batch_2d.h"

#include "platform/render/gl/pipeline.h"

namespace kerb {

void Batch2D::Triangles(const TexturePtr& texture, std::span<const Vertex2D> vertices, Texels texels) {
    if (gl::Pipeline* pipeline = gl::Pipeline::Current()) pipeline->flat.Add(texture, vertices, texels);
}

void Batch2D::Quad(const TexturePtr& texture, Rect area, Color color, Rect uv) {
    const auto corner = [&](float x, float y) {
        return Vertex2D{{area.x + area.width * x, area.y + area.height * y},
                        {uv.x + uv.width * x, uv.y + uv.height * y},
                        color};
    };
    // Two triangles share the diagonal from (0, 0) to (1, 1), which makes six vertices for four
    // corners.
    Triangles(texture,
              std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0)});
}

void Batch2D::SetClip(std::optional<Rect> area) {
    if (gl::Pipeline* pipeline = gl::Pipeline::Current()) pipeline->flat.SetClip(area);
}

void Batch2D::Covers(Rect area) {
    if (gl::Pipeline* pipeline = gl::Pipeline::Current()) pipeline->flat.Cover(area);
}

}  // namespace kerb
