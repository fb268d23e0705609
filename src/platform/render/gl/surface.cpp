/*
 * Makes and uses the framebuffers that are drawn into, and works out which parts of one a set of
 * holes leaves uncovered. A Surface with one sample holds its colour in a texture, one with
 * several holds it in a renderbuffer and has to go through CopyTo() before it can be sampled or
 * read. Bind() comes before drawing: it sets the viewport and switches off tests and blending, so
 * a pass turns on what it needs afterwards.
 */
#include "platform/render/gl/surface.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/render/gl/gpu_texture.h"

namespace kerb::gl {
namespace {

Name AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    Name buffer(Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A count of 0 asks for plain storage, which matches the colour texture of a surface with one
    // sample; a framebuffer whose attachments differ in samples is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

// Band by band between the holes' top and bottom edges, and in each band the stretches between the holes.
std::vector<PixelArea> AreasAround(glm::ivec2 size, std::span<const PixelArea> holes) {
    // In a 10 by 10 surface the hole (2, 3, 4, 5) gives the edges 0, 3, 8, 10, and so the areas
    // (0, 0, 10, 3), (0, 3, 2, 5), (6, 3, 4, 5) and (0, 8, 10, 2).
    std::vector<int> edges{0, size.y};
    for (const PixelArea& hole : holes) {
        edges.push_back(std::clamp(hole.y, 0, size.y));
        edges.push_back(std::clamp(hole.y + hole.w, 0, size.y));
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<PixelArea> areas;
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        const int bottom = edges[band];
        const int height = edges[band + 1] - bottom;
        std::vector<glm::ivec2> blocked;  // from, to
        for (const PixelArea& hole : holes) {
            // Every hole's edges are among the bands' edges, so a hole either spans a band fully
            // or misses it.
            if (hole.z > 0 && hole.y <= bottom && hole.y + hole.w >= bottom + height)
                blocked.emplace_back(hole.x, hole.x + hole.z);
        }
        std::ranges::sort(blocked, {}, [](glm::ivec2 stretch) { return stretch.x; });
        int x = 0;
        const auto addUpTo = [&](int end) {
            end = std::min(end, size.x);
            if (end > x) {
                // Merged with the area below where it is the same stretch.
                const auto below = std::ranges::find_if(areas, [&](const PixelArea& area) {
                    return area.x == x && area.z == end - x && area.y + area.w == bottom;
                });
                if (below != areas.end()) {
                    below->w += height;
                } else {
                    areas.emplace_back(x, bottom, end - x, height);
                }
            }
        };
        for (const glm::ivec2 stretch : blocked) {
            addUpTo(stretch.x);
            // The larger of the two, so that a hole lying inside a wider one does not move x back
            // and cover pixels twice.
            x = std::max(x, stretch.y);
        }
        addUpTo(size.x);
    }
    return areas;
}

Surface::Surface(glm::ivec2 pixels, Depth depthUse, int sampleCount)
    : size(pixels), samples(sampleCount), framebuffer(Kind::Framebuffer) {
    // A target may first be needed in the middle of a pass, which must find its own surface still bound.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples > 1) {
        color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        color = NewTexture({Wrap::Clamp, Filter::Linear});
        // Uploaded because storage made without data has undefined contents.
        const Bitmap clear(size.x, size.y);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     clear.pixels.data());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
    if (depthUse == Depth::Buffer)
        depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

// Makes no GL object: the framebuffer stays a default Name, and Bind() counts on that giving 0,
// the window's own framebuffer.
Surface Surface::OfWindow(glm::ivec2 pixels) {
    Surface surface;
    surface.size = pixels;
    return surface;
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    for (const GLenum feature : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_BLEND, GL_POLYGON_OFFSET_FILL})
        glDisable(feature);
}

void Surface::Clear(Color fill) const {
    Bind();
    glClearColor(fill.r, fill.g, fill.b, fill.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Surface::CopyTo(const Surface& other) const {
    // Bind() sets the read target to `other` as well, so this surface must be bound for reading
    // after it.
    other.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                      size == other.size ? GL_NEAREST : GL_LINEAR);
}

Bitmap Surface::Read() const {
    Bitmap bitmap(size.x, size.y);
    // Only for a surface with one sample, since GL refuses to read pixels from a multisampled
    // framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL hands over the bottom row first.
    FlipRows(bitmap);
    return bitmap;
}

}  // namespace kerb::gl
