/*
 * Carries out drawing on OpenGL ES 3: images and surfaces own textures and framebuffers, and Draw
 * sends triangles to whatever the last BeginPass bound. Prepare runs on the way into the entry
 * points that may come first, and makes sure of a context. State goes through small functions that
 * compare it with `sent` and skip calls that would change nothing, so a direct GL call that alters
 * the same state must update that record too. Destructors make no GL calls; they leave their names
 * in `released`, which BeginPass and EndPass empty.
 */
#include "platform/render/gpu/gpu.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/render/gpu/context.h"

namespace engine::gpu {
namespace {

// Positions arrive in clip space, from -1 to 1 across the viewport, so there is no matrix to set
// between draws.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position, 0.0, 1.0);
})";

// Texture and vertex colour are multiplied with alpha like any other channel, which suits the
// premultiplied blending that Prepare sets. `image` is never assigned, so it stays at texture unit
// 0, the one BindTexture works on.
constexpr const char* kColorShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(image, uv) * color; })";

// A discarded pixel does not reach the stencil buffer, so the mask takes the shape of the picture
// where its alpha is at least one half, not that of its quad.
constexpr const char* kMaskShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
in vec2 uv;
out vec4 result;
void main() {
    if (texture(image, uv).a < 0.5) discard;
    result = vec4(0.0);
})";

/// Names whose owners have gone. Owners may be static objects, so this must outlast them all.
struct Released {
    std::vector<GLuint> textures, framebuffers, renderbuffers, buffers, vertexArrays;
};
[[clang::no_destroy]] Released released;

// A shader that fails to compile also makes the link fail, so one check after linking covers both
// stages.
GLuint LinkProgram(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here; it goes when its program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[512] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        throw std::runtime_error(std::string("Cannot build a shader: ") + message);
    }
    return program;
}

// Each program is built at its first use. If LinkProgram throws, the static stays uninitialised
// and the next call tries again.
GLuint ProgramFor(Stencil stencil) {
    if (stencil == Stencil::Write) {
        static const GLuint maskProgram = LinkProgram(kMaskShader);
        return maskProgram;
    }
    static const GLuint colorProgram = LinkProgram(kColorShader);
    return colorProgram;
}

void SetAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.0.
    // The attribute remembers the buffer that is bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

/// The buffers bound to the vertex array that is bound, which gets the attributes of `Vertex`.
void SetUpVertexArray(GLuint vertexBuffer, GLuint indexBuffer) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    SetAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

GLuint streamVertexBuffer = 0;
/// Signalled when the last frame that was shown is drawn.
GLsync frameBefore = nullptr;

/// What was last asked of the context, so that a frame sends only what differs from the one before. It is all the
/// state that drawing sets; the rest never changes after Prepare.
struct Sent {
    // Zero is what a new context has bound, so these start out true. The optionals start empty,
    // which equals no request, so the first one is sent.
    GLuint vertexArray = 0;
    GLuint framebuffer = 0;
    GLuint texture = 0;
    GLuint program = 0;
    std::array<GLint, 4> viewport{};
    std::optional<bool> blend, stencilTest;
    std::optional<std::array<GLint, 3>> stencil;
    std::optional<Color> clearColor;
};
Sent sent;

void BindVertexArray(GLuint vertexArray) {
    if (vertexArray != sent.vertexArray) glBindVertexArray(vertexArray);
    sent.vertexArray = vertexArray;
}

void BindFramebuffer(GLuint framebuffer) {
    if (framebuffer != sent.framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    sent.framebuffer = framebuffer;
}

void BindTexture(GLuint texture) {
    if (texture != sent.texture) glBindTexture(GL_TEXTURE_2D, texture);
    sent.texture = texture;
}

void UseProgram(GLuint program) {
    if (program != sent.program) glUseProgram(program);
    sent.program = program;
}

void Switch(GLenum capability, std::optional<bool>& now, bool on) {
    // An empty optional equals neither true nor false.
    if (now == on) return;
    (on ? glEnable : glDisable)(capability);
    now = on;
}

/// A function of GL_EQUAL, GL_NOTEQUAL or GL_ALWAYS, and what passing it does to the stencil buffer.
void SetStencil(GLenum function, GLint value, GLenum onPass) {
    const std::array<GLint, 3> wanted{static_cast<GLint>(function), value, static_cast<GLint>(onPass)};
    if (sent.stencil == wanted) return;
    // All eight bits of the stencil take part in the comparison, so values from 0 to 255 can be
    // told apart.
    glStencilFunc(function, value, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, onPass);
    sent.stencil = wanted;
}

/// Sends to the buffer bound at `target` what differs between `data` and `sent`, its copy of what it holds.
template <typename T>
void SendChanges(GLenum target, std::vector<T>& sent, std::span<const T> data) {
    // A new size replaces the whole storage; this is also how a newly made buffer, whose copy is
    // empty, gets its first contents.
    if (sent.size() != data.size()) {
        glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_DYNAMIC_DRAW);
        sent.assign(data.begin(), data.end());
        return;
    }
    // Compared a block at a time, which memcmp does fastest, from each end towards the other.
    constexpr std::size_t kBlock = 1024;
    const auto* now = reinterpret_cast<const std::byte*>(data.data());
    auto* before = reinterpret_cast<std::byte*>(sent.data());
    const std::size_t size = data.size_bytes();
    std::size_t first = 0;
    // With 5000 bytes of which only byte 3000 differs, this stops at 2048. The loop from the end
    // then moves from 5000 to 3976 and stops, as the block below that holds the change, so bytes
    // 2048 to 3975 are sent.
    while (first < size && std::memcmp(now + first, before + first, std::min(kBlock, size - first)) == 0) {
        first += kBlock;
    }
    if (first >= size) return;
    std::size_t end = size;
    while (end - first > kBlock && std::memcmp(now + end - kBlock, before + end - kBlock, kBlock) == 0) end -= kBlock;
    glBufferSubData(target, static_cast<GLintptr>(first), static_cast<GLsizeiptr>(end - first), now + first);
    // The copy has to follow the buffer exactly, or a later comparison would skip bytes that the
    // buffer lacks.
    std::memcpy(before + first, now + first, end - first);
}

/// Sets the state that never changes.
void Prepare() {
    static bool prepared = false;
    if (prepared) return;
    RequireContext();
    // Set only after RequireContext returns, so that a failure there is met again by the next call
    // rather than passed over.
    prepared = true;

    // Draw calls without batches of their own stream through the default vertex array's buffers.
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    streamVertexBuffer = buffers[0];
    // No other vertex array has been bound yet, so these attributes go to the default one, number
    // 0, which Draw returns to when it has no batches.
    SetUpVertexArray(buffers[0], buffers[1]);
    // Premultiplied blending: the source is added to what the target keeps. White at half cover,
    // 0.5 in each channel, over 0.2 gives 0.5 + 0.2 * (1 - 0.5) = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void DeleteReleased() {
    glDeleteFramebuffers(static_cast<GLsizei>(released.framebuffers.size()), released.framebuffers.data());
    glDeleteRenderbuffers(static_cast<GLsizei>(released.renderbuffers.size()), released.renderbuffers.data());
    glDeleteTextures(static_cast<GLsizei>(released.textures.size()), released.textures.data());
    glDeleteBuffers(static_cast<GLsizei>(released.buffers.size()), released.buffers.data());
    glDeleteVertexArrays(static_cast<GLsizei>(released.vertexArrays.size()), released.vertexArrays.data());
    // Deleting what is bound binds the default in its place.
    const auto unbind = [](const std::vector<GLuint>& deleted, GLuint& bound) {
        if (std::ranges::find(deleted, bound) != deleted.end()) bound = 0;
    };
    // GL may hand out a deleted name again. If the record still held it, a new object of that name
    // would seem to be bound already and its bind would be skipped.
    unbind(released.vertexArrays, sent.vertexArray);
    unbind(released.framebuffers, sent.framebuffer);
    unbind(released.textures, sent.texture);
    released = {};
}

}  // namespace

// The storage is allocated without contents; what is not written afterwards is undefined.
Image::Image(Vec2i size, bool pointFiltered, Format format) : size(size) {
    Prepare();
    glGenTextures(1, &id);
    BindTexture(id);
    const GLint filter = pointFiltered ? GL_NEAREST : GL_LINEAR;
    // The default filter for shrinking reads mipmaps, and a texture that has only its first level
    // would then count as incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Color) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Premultiplied white, as much as the pixel is covered.
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

// The texture lives on until the next BeginPass or EndPass.
Image::~Image() { released.textures.push_back(id); }

// Rows follow each other without gaps, the one at the lowest y first. The block has to lie within
// the image, or GL rejects the whole write.
void Image::Write(Vec2i corner, Vec2i blockSize, const Pixel* block) {
    BindTexture(id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, blockSize.x, blockSize.y, GL_RGBA, GL_UNSIGNED_BYTE, block);
}

void Image::Write(Vec2i corner, Vec2i blockSize, const std::uint8_t* coverage) {
    BindTexture(id);
    // Rows of bytes need not start on a word.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, blockSize.x, blockSize.y, GL_RED, GL_UNSIGNED_BYTE, coverage);
    // Back to GL's default, so that the setting does not leak into other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// The smaller levels are computed from the pixels as they are now; a later Write does not update
// them. Shrinking then picks the nearest level and filters within it, even for an image made with
// point filtering.
void Image::MakeMipmaps() {
    BindTexture(id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

// Making the colour image first also runs Prepare, so the calls below have a context. The new
// framebuffer stays bound, so drawing lands here until the next BeginPass.
Surface::Surface(Vec2i size) : color(size) {
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glGenFramebuffers(1, &id);
    BindFramebuffer(id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    Clear(Color::Clear());
}

Surface::~Surface() {
    released.framebuffers.push_back(id);
    released.renderbuffers.push_back(stencil);
}

// Waits until the drawing into the surface is done. `pixels` needs room for width times height
// pixels, and the bottom row comes first.
void Surface::Read(Pixel* pixels) const {
    // Only the reading side is bound, and each Read binds its own, so `sent` still tells the truth
    // about where drawing goes.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glReadPixels(0, 0, color.Size().x, color.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

int MaxImageSize() {
    Prepare();
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

// Draws that follow go to `surface`, or to the window when it is null.
void BeginPass(const Surface* surface, Vec2i size) {
    Prepare();
    // What went between two passes, as the images of a scene that was left, goes before anything new is made.
    DeleteReleased();
    BindFramebuffer(surface ? surface->Id() : 0);
    // A picture smaller than the window is centred: 1440 x 1080 in a window of 1920 x 1080 leaves
    // a margin of 240 pixels at each side.
    const Vec2i margin = surface ? Vec2i(0) : (WindowPixels() - size) / 2;
    const std::array<GLint, 4> viewport{margin.x, margin.y, size.x, size.y};
    if (viewport != sent.viewport) glViewport(margin.x, margin.y, size.x, size.y);
    sent.viewport = viewport;
}

// The colour is premultiplied on its way to GL, like everything that is blended. Clearing ignores
// the viewport, so it also fills the margins around a centred picture.
void Clear(Color color) {
    if (sent.clearColor != color) glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    sent.clearColor = color;
    glClear(GL_COLOR_BUFFER_BIT);
}

// The stencil goes to 0, GL's default, since no other clear value is set here.
void ClearStencil() { glClear(GL_STENCIL_BUFFER_BIT); }

// Indices have 16 bits, so one call can reach at most 65536 vertices. With `batches` the buffers
// are kept and compared with the new data; without, they are filled afresh.
void Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint16_t> triangles,
          Batches* batches) {
    UseProgram(ProgramFor(state.stencil));
    BindTexture(state.image);
    // A mask leaves the colours alone by blending nothing over them.
    Switch(GL_BLEND, sent.blend, state.blend || state.stencil == Stencil::Write);
    Switch(GL_STENCIL_TEST, sent.stencilTest, state.stencil != Stencil::Ignore);
    if (state.stencil == Stencil::Write) {
        SetStencil(GL_ALWAYS, state.stencilValue, GL_REPLACE);
    } else if (state.stencil != Stencil::Ignore) {
        SetStencil(state.stencil == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL, state.stencilValue, GL_KEEP);
    }
    if (batches) {
        // Draws take the kept entries in order, so one that repeats at the same place finds its
        // former data and sends little or nothing. A draw beyond the last entry adds another.
        if (batches->next == batches->kept.size()) {
            for (Batches::Kept& made : batches->kept.emplace_back()) {
                glGenVertexArrays(1, &made.vertexArray);
                GLuint buffers[2] = {};
                glGenBuffers(2, buffers);
                made.vertexBuffer = buffers[0];
                made.indexBuffer = buffers[1];
                // The attributes and the index buffer are stored in the vertex array that is
                // bound, so this comes before the set-up.
                BindVertexArray(made.vertexArray);
                SetUpVertexArray(made.vertexBuffer, made.indexBuffer);
            }
        }
        Batches::Kept& kept = batches->kept[batches->next++][batches->side];
        BindVertexArray(kept.vertexArray);
        // A vertex array brings back its index buffer but not the GL_ARRAY_BUFFER binding. Without
        // this line, the vertices would go into whichever buffer was bound last.
        glBindBuffer(GL_ARRAY_BUFFER, kept.vertexBuffer);
        SendChanges(GL_ARRAY_BUFFER, kept.vertices, vertices);
        SendChanges(GL_ELEMENT_ARRAY_BUFFER, kept.triangles, triangles);
        batches->last = kept.vertexBuffer;
    } else {
        BindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, streamVertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(),
                     GL_STREAM_DRAW);
    }
    // The null pointer is an offset: indices are read from the start of the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.size()), GL_UNSIGNED_SHORT, nullptr);
}

void EndPass() { DeleteReleased(); }

Batches::~Batches() {
    for (const auto& both : kept) {
        for (const Kept& each : both) {
            released.vertexArrays.push_back(each.vertexArray);
            released.buffers.insert(released.buffers.end(), {each.vertexBuffer, each.indexBuffer});
        }
    }
}

// Lets the processor run at most one frame ahead: having submitted this frame, it waits until the
// GPU has finished the one before. The first call has nothing to wait for.
void EndFrame() {
    Prepare();
    const GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Pushes the fence out to the GPU, so the wait on it in the next call needs no flush of its
    // own.
    glFlush();
    if (frameBefore) {
        glClientWaitSync(frameBefore, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(frameBefore);
    }
    frameBefore = drawn;
}

// Blocks until the GPU has carried out everything sent so far, this frame's work included, unlike
// EndFrame.
void Finish() {
    Prepare();
    glFinish();
}

}  // namespace engine::gpu
