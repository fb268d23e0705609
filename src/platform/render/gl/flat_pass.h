#pragma once

#include <unordered_map>

#include "platform/render/batch_2d.h"
#include "platform/render/gl/surface.h"

namespace kerb::gl {

/// Gathers what Batch2D is given, and draws it all at the end of the frame's interface, once the pictures
/// that it shows for the first time are painted.
class FlatPass {
public:
    FlatPass();

    void Begin(const Surface& surface);
    void End();

    void Add(const TexturePtr& picture, std::span<const Vertex2D> triangles, Texels texels);
    void SetClip(std::optional<Rect> area);
    void Cover(Rect area);
    /// What the interface gathered so far hides wholly, within the screen.
    std::span<const Rect> Covered() const { return covered; }

private:
    /// Triangles in a row that share a picture and a clip.
    struct Batch {
        TexturePtr texture;
        Texels texels;
        std::optional<Rect> clip;
        size_t first;
        size_t count;
    };
    struct Backdrop {
        std::weak_ptr<Texture> picture;
        int idleFrames = 0;
    };

    /// The clip, or else the whole screen.
    Rect Shown() const;
    /// Whether any of the triangles' bounds lies on the screen and within the clip.
    bool IsInSight(std::span<const Vertex2D> triangles) const;
    /// Ends the batch that is being gathered.
    void Close();
    void DrawBatch(const Batch& batch);
    void ReleaseIdleBackdrops();

    Name plainProgram;
    Name texturedProgram;
    Name unfiltered;  ///< a sampler, bound over the texture's own filter for Texels::OnPixels
    Stream stream;
    const Surface* screen = nullptr;
    TexturePtr texture;
    Texels texels = Texels::Filtered;
    std::optional<Rect> clip;
    std::vector<Vertex2D> vertices;  ///< of all the batches
    std::vector<Batch> batches;
    std::vector<Rect> covered;
    std::vector<TexturePtr> unseen;                          ///< pictures that wait beyond the screen's edges
    std::unordered_map<const Texture*, Backdrop> backdrops;  ///< the large pictures that have been drawn
};

}  // namespace kerb::gl
