#pragma once

#include <unordered_map>

#include "platform/render/batch_2d.h"
#include "platform/render/gl/surface.h"

namespace kerb::gl {

/// Gathers and draws what Batch2D is given.
class FlatPass {
public:
    FlatPass();

    void Begin(const Surface& surface);
    void End();

    void Add(const TexturePtr& picture, std::span<const Vertex2D> triangles, Texels texels);
    void SetClip(std::optional<Rect> area);

private:
    struct Backdrop {
        std::weak_ptr<Texture> picture;
        int idleFrames = 0;
    };

    /// Whether any of the triangles' bounds lies on the screen and within the clip.
    bool IsInSight(std::span<const Vertex2D> triangles) const;
    void Flush();
    void ReleaseIdleBackdrops();

    Name plainProgram;
    Name texturedProgram;
    Name unfiltered;  ///< a sampler, bound over the texture's own filter for Texels::OnPixels
    Stream stream;
    const Surface* screen = nullptr;
    TexturePtr texture;
    Texels texels = Texels::Filtered;
    std::optional<Rect> clip;
    std::vector<Vertex2D> vertices;
    std::unordered_map<const Texture*, Backdrop> backdrops;  ///< the large pictures that have been drawn
};

}  // namespace kerb::gl
