#include "platform/render/gpu/gpu.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "platform/render/gpu/context.h"

namespace engine::gpu {
namespace {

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

constexpr const char* kColorShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(image, uv) * color; })";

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
    std::vector<GLuint> textures, framebuffers, renderbuffers;
};
[[clang::no_destroy]] Released released;

GLuint LinkProgram(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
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
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

/// Sets the state that never changes.
void Prepare() {
    static bool prepared = false;
    if (prepared) return;
    RequireContext();
    prepared = true;

    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    SetAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace

Image::Image(Vec2i size, bool pointFiltered) : size(size) {
    Prepare();
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const GLint filter = pointFiltered ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

Image::~Image() { released.textures.push_back(id); }

void Image::Write(Vec2i corner, Vec2i blockSize, const Pixel* block) {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, blockSize.x, blockSize.y, GL_RGBA, GL_UNSIGNED_BYTE, block);
}

void Image::MakeMipmaps() {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

Surface::Surface(Vec2i size) : color(size) {
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    Clear(Color::Clear());
}

Surface::~Surface() {
    released.framebuffers.push_back(id);
    released.renderbuffers.push_back(stencil);
}

void Surface::Read(Pixel* pixels) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glReadPixels(0, 0, color.Size().x, color.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

int MaxImageSize() {
    Prepare();
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

void BeginPass(const Surface* surface, Vec2i size) {
    Prepare();
    glBindFramebuffer(GL_FRAMEBUFFER, surface ? surface->Id() : 0);
    const Vec2i margin = surface ? Vec2i(0) : (WindowPixels() - size) / 2;
    glViewport(margin.x, margin.y, size.x, size.y);
}

void Clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearStencil() { glClear(GL_STENCIL_BUFFER_BIT); }

void Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint16_t> triangles) {
    glUseProgram(ProgramFor(state.stencil));
    glBindTexture(GL_TEXTURE_2D, state.image);
    // A mask leaves the colours alone by blending nothing over them.
    Switch(GL_BLEND, state.blend || state.stencil == Stencil::Write);
    Switch(GL_STENCIL_TEST, state.stencil != Stencil::Ignore);
    if (state.stencil == Stencil::Write) {
        glStencilFunc(GL_ALWAYS, state.stencilValue, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else if (state.stencil != Stencil::Ignore) {
        glStencilFunc(state.stencil == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL, state.stencilValue, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.size()), GL_UNSIGNED_SHORT, nullptr);
}

void EndPass() {
    glDeleteFramebuffers(static_cast<GLsizei>(released.framebuffers.size()), released.framebuffers.data());
    glDeleteRenderbuffers(static_cast<GLsizei>(released.renderbuffers.size()), released.renderbuffers.data());
    glDeleteTextures(static_cast<GLsizei>(released.textures.size()), released.textures.data());
    released = {};
}

void Finish() {
    Prepare();
    glFinish();
}

}  // namespace engine::gpu
