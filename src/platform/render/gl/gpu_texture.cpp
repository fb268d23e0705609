/*
 * Paints textures and keeps them in GL. Bind() does it for one texture when it is used, PaintAll()
 * for many, with a crew of threads that paint while the calling thread does all the GL work. Both
 * go through Levels(), which flips, bleeds and halves the bitmap, and then through NewTexture().
 * The GL side hangs on each Texture, and patchCount tells which patches its picture still lacks.
 */
#include "platform/render/gl/gpu_texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <utility>

#include "platform/scene/fault.h"

namespace kerb {
namespace {

constexpr Pixel kUnpainted{};

/// Painting takes about four times a picture's own memory, and what is painted waits for its upload: so
/// pictures are painted side by side only while all that stays within this. A larger one is painted alone.
/// Twice as much made the launch about 0.15 s shorter and its peak in a window 5 MB higher.
constexpr size_t kMostPaintingBytes = size_t{16} << 20;
constexpr size_t kPaintingScratch = 4;
constexpr unsigned kMostPainters = 6;

/// Paints on threads of its own, in order, each picture as soon as there is room for it: those started and
/// not yet uploaded hold at most kMostPaintingBytes between them, unless one alone is larger.
class PaintingCrew {
public:
    struct Job {
        size_t scratch;  ///< bytes that it takes while it is painted
        std::function<std::vector<Bitmap>()> paint;
    };

    // The results are sized from jobs, as work has been moved from by then, so jobs must stay
    // declared before results. The threads start in the body, when all that they touch exists.
    PaintingCrew(std::vector<Job> work, unsigned painters) : jobs(std::move(work)), results(jobs.size()) {
        for (unsigned i = 0; i < painters; ++i) threads.emplace_back([this] { Paint(); });
    }
    // The lock ends with this body, before the threads are joined as members. Held any longer, it
    // would keep the painters from waking up to see isStopping. A picture in progress is still
    // finished first.
    ~PaintingCrew() {
        const std::scoped_lock lock(mutex);
        isStopping = true;
        changed.notify_all();
    }

    /// Waits for the job's levels, or throws what it threw.
    std::vector<Bitmap> Take(size_t index) {
        std::unique_lock lock(mutex);
        Result& result = results[index];
        // The reference stays good while the lock is released in the wait, because results never
        // changes its size.
        changed.wait(lock, [&] { return result.isDone; });
        if (result.error) std::rethrow_exception(result.error);
        // The levels are moved out, so a job can be taken once. Its bytes still count until
        // Uploaded().
        return std::move(result.levels);
    }
    /// Frees the room that the job took.
    void Uploaded(size_t index) {
        const std::scoped_lock lock(mutex);
        inUse -= std::exchange(results[index].bytes, 0);
        changed.notify_all();
    }

private:
    struct Result {
        std::vector<Bitmap> levels;
        std::exception_ptr error;
        size_t bytes = 0;  ///< what it holds now
        bool isDone = false;
    };

    bool HasRoom() const {
        // True as well when no job is left, so that waiting painters wake up and return. With
        // nothing in use a job of any size may start, or one above the limit would wait forever.
        return next == jobs.size() || inUse == 0 || inUse + jobs[next].scratch <= kMostPaintingBytes;
    }

    void Paint() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return isStopping || HasRoom(); });
            if (isStopping || next == jobs.size()) return;
            // The job is claimed and its bytes are counted before the lock is released, so no two
            // painters get the same job or the same room.
            const size_t index = next++;
            Result& result = results[index];
            result.bytes = jobs[index].scratch;
            inUse += result.bytes;
            lock.unlock();

            std::vector<Bitmap> levels;
            std::exception_ptr error;
            // An exception that left the thread's function would end the program, so it is kept
            // for Take() to throw on the other thread.
            try {
                levels = jobs[index].paint();
            } catch (...) {
                error = std::current_exception();
            }
            size_t kept = 0;
            for (const Bitmap& level : levels) kept += level.pixels.size() * sizeof(Pixel);

            lock.lock();
            result.levels = std::move(levels);
            result.error = error;
            // The estimate gives way to what the levels really hold, which is nothing after a
            // failure. The difference may wrap below zero, but the unsigned sum wraps back: 16 MiB
            // in use, with 16 estimated and 5 kept, becomes 5.
            inUse += kept - std::exchange(result.bytes, kept);
            result.isDone = true;
            // Take() and the painters wait on the same condition, so waking just one could wake
            // the wrong one.
            changed.notify_all();
        }
    }

    const std::vector<Job> jobs;
    std::vector<Result> results;
    std::mutex mutex;
    std::condition_variable changed;
    size_t next = 0;   ///< the next job to start
    size_t inUse = 0;  ///< bytes, of all the jobs started and not uploaded
    bool isStopping = false;
    std::vector<std::jthread> threads;  ///< last, so that they are joined before the rest goes
};

/// Gives unpainted pixels the colour of a neighbour, so that filtering draws no dark fringe around shapes.
void BleedColors(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y) != kUnpainted) continue;
            // Filled pixels keep an alpha of 0 and so pass nothing on: colour spreads by one pixel
            // per level. With several painted neighbours the last in this list wins.
            for (const glm::ivec2 step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const Pixel next = bitmap.At(std::clamp(x + step.x, 0, bitmap.width - 1),
                                             std::clamp(y + step.y, 0, bitmap.height - 1));
                if (next.a > 0) bitmap.At(x, y) = {next.r, next.g, next.b, 0};
            }
        }
    }
}

// Colour is averaged over the painted pixels only, opacity over all four. One pixel with red 200
// and alpha 255 beside three unpainted ones gives red 200 and alpha 64, where a plain mean would
// darken the red to 50.
Pixel Average(const std::array<Pixel, 4>& pixels) {
    glm::ivec4 sum(0);
    int painted = 0;
    for (const Pixel& pixel : pixels) {
        sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
        painted += pixel != kUnpainted;
    }
    if (painted == 0) return kUnpainted;
    const auto mean = [](int total, int count) { return static_cast<uint8_t>((total + count / 2) / count); };
    return {mean(sum.r, painted), mean(sum.g, painted), mean(sum.b, painted), mean(sum.a, 4)};
}

Bitmap Halved(const Bitmap& full) {
    // GL expects each level to be half the last, rounded down but at least 1. A width of 5 gives 2
    // and leaves out the last column; a width of 1 stays 1, and the clamps below then count that
    // column twice.
    Bitmap half(std::max(full.width / 2, 1), std::max(full.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(y * 2 + 1, full.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(x * 2 + 1, full.width - 1);
            half.At(x, y) = Average(
                {full.At(x * 2, y * 2), full.At(right, y * 2), full.At(x * 2, below), full.At(right, below)});
        }
    }
    return half;
}

/// The opacity of each pixel, row by row.
std::vector<uint8_t> Coverage(const Bitmap& bitmap) {
    std::vector<uint8_t> opacities(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, opacities.begin(), [](const Pixel& pixel) { return pixel.a; });
    return opacities;
}

/// Writes `bitmap` at (x, y) of the bound texture, or all of `level` when it is new.
void Upload(const Bitmap& bitmap, Channels channels, int level, std::optional<glm::ivec2> corner) {
    const bool isCoverage = channels == Channels::Coverage;
    // Named here because data points into it until GL has copied it.
    const std::vector<uint8_t> opacities = isCoverage ? Coverage(bitmap) : std::vector<uint8_t>();
    const void* data = isCoverage ? static_cast<const void*>(opacities.data()) : bitmap.pixels.data();
    const GLenum format = isCoverage ? GL_RED : GL_RGBA;
    // Rows of single bytes need not start on a word.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (corner) {
        glTexSubImage2D(GL_TEXTURE_2D, level, corner->x, corner->y, bitmap.width, bitmap.height, format,
                        GL_UNSIGNED_BYTE, data);
    } else {
        glTexImage2D(GL_TEXTURE_2D, level, isCoverage ? GL_R8 : GL_RGBA8, bitmap.width, bitmap.height, 0,
                     format, GL_UNSIGNED_BYTE, data);
    }
    // Back to GL's default, as this setting holds for every later upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

void GpuTexture::Bind(Texture& texture, int unit) {
    // The unit comes first, because making a texture binds it to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    GpuTexture& gpu = Of(texture);
    if (texture.isTarget) {
        glBindTexture(GL_TEXTURE_2D, SurfaceOf(texture).ColorTexture());
        return;
    }
    const bool hasChanged = gpu.patchCount < texture.patches.size();
    // A patch written into level 0 would leave the smaller levels out of date, so a picture with
    // mipmaps is painted anew. Others get just the new patches.
    if (!gpu.picture.IsLive() || (hasChanged && texture.sampling.filter == Filter::Mipmaps)) {
        // The bitmap is assigned only once Read() has returned, so a failed painting leaves this
        // white pixel.
        Bitmap bitmap(1, 1, kWhite);
        Guarded("painting a texture", [&] { bitmap = texture.Read(); });
        gpu.picture = gl::NewTexture(std::move(bitmap), texture.sampling);
    } else {
        glBindTexture(GL_TEXTURE_2D, gpu.picture);
        gpu.UploadNewPatches(texture);
    }
    gpu.patchCount = texture.patches.size();
}

bool GpuTexture::IsPainted(const Texture& texture) {
    return texture.isTarget || Of(texture).picture.IsLive();
}

void GpuTexture::PaintAll(std::vector<Texture*> textures) {
    std::erase_if(textures, [](const Texture* texture) { return !texture || IsPainted(*texture); });
    std::unordered_set<const Texture*> seen;
    // A texture listed twice would otherwise be painted by two threads at once.
    std::erase_if(textures, [&](const Texture* texture) { return !seen.insert(texture).second; });
    // One hardware thread is left to the caller. Eight give 7, capped to 6; one, or 0 for an
    // unknown number, gives a single painter, and then the work is done right here without a crew.
    const unsigned painters = std::min({std::max(std::thread::hardware_concurrency(), 2u) - 1, kMostPainters,
                                        static_cast<unsigned>(textures.size())});
    if (painters <= 1) {
        for (Texture* texture : textures) Bind(*texture, 0);
        return;
    }

    std::vector<PaintingCrew::Job> jobs;
    for (const Texture* texture : textures) {
        // At four bytes a pixel a 512 × 512 picture counts as 4 MiB, so four of them fit side by
        // side. The jobs hold bare pointers: the textures must outlive this call.
        jobs.push_back({.scratch = kPaintingScratch * sizeof(Pixel) * texture->width * texture->height,
                        .paint = [texture] { return gl::Levels(texture->Read(), texture->sampling); }});
    }
    PaintingCrew crew(std::move(jobs), painters);
    // GL takes the pictures on this thread, each as soon as it is painted, which makes room for the next.
    for (size_t index = 0; index < textures.size(); ++index) {
        std::vector<Bitmap> levels;
        Guarded("painting a texture", [&] { levels = crew.Take(index); });
        if (levels.empty()) levels.emplace_back(1, 1, kWhite);
        glActiveTexture(GL_TEXTURE0);
        GpuTexture& gpu = Of(*textures[index]);
        gpu.picture = gl::NewTexture(levels, textures[index]->sampling);
        gpu.patchCount = textures[index]->patches.size();
        // The memory goes before its room is given away, or the next painting could start on top
        // of it.
        levels.clear();
        crew.Uploaded(index);
    }
}

void GpuTexture::PaintOneAhead() {
    std::deque<std::weak_ptr<Texture>>& waiting = Texture::paintedAhead;
    while (!waiting.empty()) {
        // Textures that are gone or were painted meanwhile are skipped at no cost; the first real
        // painting ends the call. The shared pointer keeps its texture alive until then.
        const TexturePtr texture = waiting.front().lock();
        waiting.pop_front();
        if (texture && !Of(*texture).picture.IsLive()) return Bind(*texture, 0);
    }
}

const gl::Surface& GpuTexture::SurfaceOf(const Texture& target) {
    gl::Surface& surface = Of(target).surface;
    // The size is read once, when the surface is first asked for.
    if (!surface.IsLive()) surface = gl::Surface({target.width, target.height}, gl::Depth::Buffer);
    return surface;
}

const gl::Surface* GpuTexture::FindSurface(const Texture& target) {
    const gl::Surface& surface = Of(target).surface;
    return surface.IsLive() ? &surface : nullptr;
}

// There is no lock here, so PaintAll() calls it on its own thread and never from a job.
GpuTexture& GpuTexture::Of(const Texture& texture) {
    if (!texture.gpu.resource) texture.gpu.resource = std::make_shared<GpuTexture>();
    return *texture.gpu.resource;
}

void GpuTexture::UploadNewPatches(const Texture& texture) const {
    // Each patch is a copy, because flipping it in place would turn the texture's own.
    for (Texture::Patch patch : std::span(texture.patches).subspan(patchCount)) {
        Bitmap& bitmap = patch.bitmap;
        gl::FlipRows(bitmap);
        // Patches count y from the top, GL from the bottom: in a texture 64 high, a patch at 10
        // that is 4 high starts at 64 - 10 - 4 = 50.
        Upload(bitmap, texture.sampling.channels, 0,
               glm::ivec2(patch.x, texture.height - patch.y - bitmap.height));
    }
}

namespace gl {

Name NewTexture(Sampling sampling) {
    Name texture(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint wrap = sampling.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint closeUp = sampling.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool hasMipmaps = sampling.filter == Filter::Mipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, closeUp);
    // This must be set even without mipmaps: GL's default filter asks for them, and a texture with
    // level 0 alone would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : closeUp);
    // One channel holds the opacity, and shaders read it as white with that alpha.
    if (sampling.channels == Channels::Coverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    if (hasMipmaps && Current().anisotropy > 1) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, Current().anisotropy);
    }
    return texture;
}

std::vector<Bitmap> Levels(Bitmap bitmap, Sampling sampling) {
    std::vector<Bitmap> levels;
    FlipRows(bitmap);
    while (true) {
        // Bleeding comes before halving, so the smaller level is averaged from filled pixels.
        // Coverage uploads no colour and needs none of it.
        if (sampling.channels == Channels::Colour) BleedColors(bitmap);
        const bool isLast = sampling.filter != Filter::Mipmaps || bitmap.pixels.size() <= 1;
        // Made while the bitmap is still whole, as the next line moves it away. A 4 × 2 picture
        // gives levels of 4 × 2, 2 × 1 and 1 × 1.
        Bitmap next = isLast ? Bitmap() : Halved(bitmap);
        levels.push_back(std::move(bitmap));
        if (isLast) return levels;
        bitmap = std::move(next);
    }
}

Name NewTexture(const std::vector<Bitmap>& levels, Sampling sampling) {
    Name texture = NewTexture(sampling);
    for (size_t level = 0; level < levels.size(); ++level)
        Upload(levels[level], sampling.channels, static_cast<int>(level), std::nullopt);
    return texture;
}

Name NewTexture(Bitmap bitmap, Sampling sampling) {
    return NewTexture(Levels(std::move(bitmap), sampling), sampling);
}

void FlipRows(Bitmap& bitmap) {
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width,
                         &bitmap.At(0, bitmap.height - 1 - y));
    }
}

}  // namespace gl
}  // namespace kerb
