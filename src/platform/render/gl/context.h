// The GL context, and what every pass needs of it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace kerb::gl {

struct Context {
    int generation = 0;  ///< differs for each context that is opened; 0 while there is none
    bool isSoftware = false;
    float anisotropy = 1;
    int samples = 1;  ///< for each pixel of a smooth-edged picture
    std::string deviceName;
    FrameCost cost;  ///< of the frame being drawn
};

const Context& Current();
/// For the window: its context has just been made current, or is about to go.
void Open();
void Close();

void CountDraw(size_t triangles);
FrameCost TakeCost();

/// Lets the system take back the resident code of software GL's compiler, which drawing does not run. It
/// compiles when a program is linked, and when a program is first drawn in a new way.
void LetGoOfCompilerCode();
/// Hands back what linking took: the compiler's scratch and code, and the heap pages freed since.
void ReleaseCompiler();

enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, Program, Sampler };

/// Owns one GL object. It may outlive its context, as assets do.
class Name {
public:
    Name() = default;
    explicit Name(Kind objectKind);
    Name(Name&& other) noexcept { Swap(other); }
    Name& operator=(Name&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~Name();

    operator uint32_t() const { return id; }
    bool IsLive() const { return id != 0 && generation == Current().generation; }

private:
    void Swap(Name& other);

    Kind kind = Kind::Buffer;
    uint32_t id = 0;
    int generation = 0;
};

/// Compiles and links GLSL ES 3.00 that has no version line. Throws with the compiler's words.
Name LinkProgram(const std::string& vertexSource, const std::string& fragmentSource);

/// The vertex shader for DrawFullScreen(). It hands on `vec2 vScreen`, 0 to 1, and lies at the far clip.
extern const char* const kFullScreenVertexShader;
void DrawFullScreen();

/// Buffers for data that is made anew each frame.
class Stream {
public:
    /// The buffer is left bound, and is good until Rewind().
    template <class T>
    uint32_t Vertices(const std::vector<T>& vertices) {
        return Upload(false, std::as_bytes(std::span(vertices)));
    }
    uint32_t Indices(const std::vector<uint32_t>& indices) {
        return Upload(true, std::as_bytes(std::span(indices)));
    }
    void Rewind() { pools[0].used = pools[1].used = 0; }

private:
    struct Pool {
        std::vector<Name> buffers;
        size_t used = 0;
    };

    uint32_t Upload(bool isIndices, std::span<const std::byte> bytes);

    Pool pools[2];
};

}  // namespace kerb::gl
