/*
 * Collects the interface's triangles between Begin() and End() and draws them in the order given,
 * in as few batches as that order allows. Add() appends to one shared vertex list, and Close()
 * cuts a batch off its end whenever the picture, its filtering or the clip changes. End() paints
 * the pictures, uploads the vertices once, draws each batch and resets the state. Large pictures
 * are tracked apart, so that their GPU copies can be released after long disuse.
 */
#include "platform/render/gl/flat_pass.h"

#include <epoxy/gl.h>

#include "platform/render/gl/gpu_texture.h"

namespace kerb::gl {
namespace {

constexpr int kBackdropPixels = 1024 * 512;
// About ten seconds at 60 frames a second.
constexpr int kMostIdleFrames = 600;

// Positions are pixels from the bottom left. On a screen 800 wide the scale is 2/800, so x = 400
// lands at 0, the middle.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScale;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition * uScale - 1.0, 0.0, 1.0);
})";

constexpr const char* kPlainShader = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; })";

constexpr const char* kTexturedShader = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = texture(uTexture, vUv) * vColor; })";

// GL ties the attribute to the vertex buffer bound at this moment, so the upload must come first.
void SetAttribute(GLuint attribute, GLint floats, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

FlatPass::FlatPass()
    : plainProgram(LinkProgram(kVertexShader, kPlainShader)),
      texturedProgram(LinkProgram(kVertexShader, kTexturedShader)),
      unfiltered(Kind::Sampler) {
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(unfiltered, filter, GL_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(unfiltered, wrap, GL_CLAMP_TO_EDGE);
}

void FlatPass::Begin(const Surface& surface) {
    // Only the address is kept, so the surface must last until End().
    screen = &surface;
    stream.Rewind();
    // Cleared here and not in End(), so Covered() can still be read once the interface is drawn.
    covered.clear();
}

void FlatPass::End() {
    // The last run of triangles has no batch until now.
    Close();
    // What the interface has not shown before is painted all at once, on several threads, before it is drawn.
    std::vector<Texture*> pictures;
    for (const TexturePtr& picture : unseen) pictures.push_back(picture.get());
    // Batches without a picture put a null in this list.
    for (const Batch& batch : batches) pictures.push_back(batch.texture.get());
    GpuTexture::PaintAll(std::move(pictures));
    unseen.clear();
    if (!batches.empty()) {
        screen->Bind();
        stream.Vertices(vertices);
        SetAttribute(0, 2, offsetof(Vertex2D, position));
        SetAttribute(1, 2, offsetof(Vertex2D, uv));
        SetAttribute(2, 4, offsetof(Vertex2D, color));
        glDisableVertexAttribArray(3);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up in the target: 0.5 drawn over 0.5
        // gives 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const Batch& batch : batches) DrawBatch(batch);
        glDisable(GL_SCISSOR_TEST);
    }
    batches.clear();
    vertices.clear();
    screen = nullptr;
    texture = nullptr;
    clip.reset();
    ReleaseIdleBackdrops();
}

// The title's art, for one, is not seen again once the ride has begun.
void FlatPass::ReleaseIdleBackdrops() {
    for (auto& [address, backdrop] : backdrops) {
        const TexturePtr picture = backdrop.picture.lock();
        // Add() sets the count back to 0, and the End() of that same frame makes it 1, so release
        // comes after 599 further frames without the picture. The entry goes then even if the
        // picture itself is already gone.
        if (++backdrop.idleFrames == kMostIdleFrames && picture) GpuTexture::Release(*picture);
    }
    std::erase_if(backdrops, [](const auto& entry) { return entry.second.idleFrames >= kMostIdleFrames; });
}

void FlatPass::Add(const TexturePtr& picture, std::span<const Vertex2D> triangles, Texels reading) {
    // Outside Begin() and End() there is no screen, and the triangles are dropped.
    if (!screen) return;
    // A fresh entry restarts the idle count, even for a picture that is out of sight. Area
    // decides: 1024 by 512 qualifies, 512 by 512 does not.
    if (picture && picture->Width() * picture->Height() >= kBackdropPixels)
        backdrops[picture.get()] = {picture};
    if (!IsInSight(triangles)) {
        // Painted all the same, so that what waits beyond the screen slides in without a hitch.
        if (picture) unseen.push_back(picture);
        return;
    }
    // Only neighbours in the order are joined, which keeps later triangles on top: pictures A, A,
    // B, A make three batches. Filtering does not matter to triangles without a picture.
    if (picture != texture || (picture && reading != texels)) Close();
    texture = picture;
    texels = reading;
    vertices.insert(vertices.end(), triangles.begin(), triangles.end());
}

// Panels wait beyond the screen's edges to slide in, and would cost a draw each.
bool FlatPass::IsInSight(std::span<const Vertex2D> triangles) const {
    // The bounds start inside out, so an empty list of triangles counts as out of sight.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vertex2D& vertex : triangles) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Rect shown = Shown();
    return high.x > std::max(shown.x, 0.0f) && high.y > std::max(shown.y, 0.0f) &&
           low.x < std::min(shown.x + shown.width, Vec2(screen->Size()).x) &&
           low.y < std::min(shown.y + shown.height, Vec2(screen->Size()).y);
}

Rect FlatPass::Shown() const {
    return clip.value_or(Rect{0, 0, Vec2(screen->Size()).x, Vec2(screen->Size()).y});
}

void FlatPass::SetClip(std::optional<Rect> area) {
    // The triangles gathered so far belong to the old clip, so their batch must be cut before it
    // changes.
    if (area != clip) Close();
    clip = area;
}

void FlatPass::Cover(Rect area) {
    if (!screen) return;
    const Rect shown = Shown();
    // Cuts the area to the clip and the screen: x 700 and width 200 on a screen 800 wide leave a
    // width of 100. What has no extent left is not recorded.
    const Vec2 low = glm::max(Vec2(area.x, area.y), glm::max(Vec2(shown.x, shown.y), Vec2(0)));
    const Vec2 high = glm::min(Vec2(area.x, area.y) + area.Size(),
                               glm::min(Vec2(shown.x, shown.y) + shown.Size(), Vec2(screen->Size())));
    if (high.x > low.x && high.y > low.y) covered.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
}

void FlatPass::Close() {
    // A batch begins where the last one ended: after one with first 6 and count 12, a list of 24
    // vertices yields first 18 and count 6. With nothing new, no batch is made.
    const size_t first = batches.empty() ? 0 : batches.back().first + batches.back().count;
    if (vertices.size() == first) return;
    batches.push_back({texture, texels, clip, first, vertices.size() - first});
}

void FlatPass::DrawBatch(const Batch& batch) {
    if (batch.clip) {
        // Both corners are rounded, not the size, so clips that share an edge meet without a gap.
        // From 10.4 with width 5.2, the edges become 10 and 16. A negative size would be a GL
        // error, hence the floor of 0.
        const glm::ivec2 low = glm::round(Vec2(batch.clip->x, batch.clip->y));
        const glm::ivec2 size = glm::max(
            glm::ivec2(glm::round(Vec2(batch.clip->x, batch.clip->y) + batch.clip->Size())) - low, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(low.x, low.y, size.x, size.y);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    const uint32_t program = batch.texture ? texturedProgram : plainProgram;
    const Vec2 scale = 2.0f / Vec2(screen->Size());
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "uScale"), scale.x, scale.y);
    if (batch.texture) GpuTexture::Bind(*batch.texture, 0);
    const bool isUnfiltered = batch.texture && batch.texels == Texels::OnPixels;
    if (isUnfiltered) glBindSampler(0, unfiltered);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    // A bound sampler overrides the filter of whatever texture is on its unit, so it must not stay
    // for later draws.
    if (isUnfiltered) glBindSampler(0, 0);
    CountDraw(batch.count / 3);
}

}  // namespace kerb::gl
