/*
 * Keeps the record of the open GL context and wraps the calls that make, link, fill and delete GL
 * objects. Open() gives each context a new generation, which every Name made under it remembers,
 * so a Name that outlives its context deletes nothing. Draws add to a cost in the same record
 * until TakeCost() empties it.
 */
#include "platform/render/gl/context.h"

#include <epoxy/gl.h>
#include <malloc.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/device/code_pages.h"
#include "platform/device/device.h"

namespace kerb::gl {
namespace {

constexpr int kSmoothSamples = 4;
constexpr float kBestAnisotropy = 8;
constexpr int kShaderLevel = 30;
/// The library that software GL compiles its shaders with: some 50 MB of code, resident once it has run.
constexpr std::string_view kSoftwareCompiler = "libLLVM";

Context& State() {
    static auto* const context =
        new Context;  // Never freed: assets in statics ask for it as the program ends.
    return *context;
}

std::string Text(GLenum what) { return reinterpret_cast<const char*>(glGetString(what)); }

int Integer(GLenum what) {
    // A query that GL refuses leaves this untouched, so the answer is then 0.
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

bool IsSoftware(const std::string& device) {
    for (const char* word : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        if (device.find(word) != std::string::npos) return true;
    }
    return false;
}

// The version line must come first in a shader, so the shared header is handed over as the first
// of two parts.
GLuint AttachShader(GLuint program, GLenum stage, const std::string& source) {
    // Medium precision makes software GL convert to and from half floats, which is slower.
    const char* parts[] = {
        "#version 300 es\nprecision highp float;\nprecision highp int;\n"
        "precision highp sampler2D;\nprecision highp sampler2DShadow;\n",
        source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char words[2048] = "";
    glGetShaderInfoLog(shader, sizeof words, nullptr, words);
    // An attached shader is only marked for deletion here and lives until it is detached. If the
    // throw below is taken, deleting the program frees it.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(std::string("a shader does not compile: ") + words);
    return shader;
}

}  // namespace

const Context& Current() { return State(); }

void LetGoOfCompilerCode() {
    if (Current().isSoftware) LetGoOfCode(kSoftwareCompiler);
}

void ReleaseCompiler() {
    glReleaseShaderCompiler();
    // Comes after the compiler has freed its scratch, so that those pages can go back to the
    // system too.
    malloc_trim(0);
    LetGoOfCompilerCode();
}

// Needs the new context to be current, since it asks GL for its name and limits.
void Open() {
    // Counts outside the record, which is reset each time. After contexts 1 and Close(), the next
    // is 2, and names from 1 stay dead.
    static int opened = 0;
    Context& context = State();
    context = {};
    context.generation = ++opened;
    context.deviceName = Text(GL_RENDERER);
    context.isSoftware = IsSoftware(context.deviceName);
    // Software GL keeps the defaults of one sample and no anisotropy.
    if (!context.isSoftware) {
        context.samples = std::min(kSmoothSamples, Integer(GL_MAX_SAMPLES));
        if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
            context.anisotropy = std::min<float>(kBestAnisotropy, Integer(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT));
        }
    }
    Device::SetGraphics(
        {context.deviceName, Text(GL_VERSION), 0, Integer(GL_MAX_TEXTURE_SIZE), kShaderLevel});
    glDisable(GL_DITHER);
    // Full-screen draws lie at depth 1, and GL's default of strictly less would reject them
    // against a depth cleared to 1.
    glDepthFunc(GL_LEQUAL);
}

// Generation 0 matches no name that was made in an open context, so none is live from here on.
void Close() { State() = {}; }

void CountDraw(size_t triangles) {
    State().cost.triangles += static_cast<int>(triangles);
    ++State().cost.draws;
}

FrameCost TakeCost() { return std::exchange(State().cost, {}); }

Name::Name(Kind objectKind) : kind(objectKind), generation(Current().generation) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
        case Kind::Sampler: glGenSamplers(1, &id); break;
    }
}

Name::~Name() {
    // The same id may by now belong to another object in a newer context. Names that are empty or
    // were moved from have id 0 and stop here too.
    if (!IsLive()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
        case Kind::Sampler: glDeleteSamplers(1, &id); break;
    }
}

// Move assignment rests on this: the object that was held before passes to the other name, which
// deletes it in its own destructor.
void Name::Swap(Name& other) {
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    std::swap(generation, other.generation);
}

Name LinkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    // Being a Name, the program is deleted if a compile or link error throws below.
    Name program(Kind::Program);
    const GLuint shaders[] = {AttachShader(program, GL_VERTEX_SHADER, vertexSource),
                              AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource)};
    glLinkProgram(program);
    for (const GLuint shader : shaders) glDetachShader(program, shader);  // Frees them.
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char words[2048] = "";
        glGetProgramInfoLog(program, sizeof words, nullptr, words);
        throw std::runtime_error(std::string("shaders do not link: ") + words);
    }
    return program;
}

// Needs no vertex data: ids 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), in strip order.
const char* const kFullScreenVertexShader = R"(
out vec2 vScreen;
void main() {
    vScreen = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vScreen * 2.0 - 1.0, 1.0, 1.0);
})";

// The caller has the program in use. Attribute arrays from earlier passes are switched off because
// this shader reads none, and culling stays off afterwards.
void DrawFullScreen() {
    for (GLuint attribute = 0; attribute < 4; ++attribute) glDisableVertexAttribArray(attribute);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CountDraw(2);
}

uint32_t Stream::Upload(bool isIndices, std::span<const std::byte> bytes) {
    Pool& pool = pools[isIndices];
    // Buffers are handed out in order and kept across Rewind(), so a new one is made only when a
    // frame uploads more than any before it.
    if (pool.used == pool.buffers.size()) pool.buffers.emplace_back(Kind::Buffer);
    const uint32_t buffer = pool.buffers[pool.used++];
    const GLenum target = isIndices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    return buffer;
}

}  // namespace kerb::gl
