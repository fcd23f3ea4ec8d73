// Owners of the few kinds of GL object that the game uses. All need a current context for their whole life.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <optional>

#include "platform/base/Math.h"

namespace wardsim::Gl {

// GL takes a place in a bound buffer as a pointer.
inline const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

class Resource {
public:
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
};

// The vertex stage of a pass over the whole target: one triangle from three vertices and no buffer, with `place`
// running 0 to 1 over the target.
inline constexpr const char* kWholeTargetVertex = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";

class Program : Resource {
public:
    Program(const char* vertexSource, const char* fragmentSource);  // without the version line; throws FatalError
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }
    GLuint Id() const { return id; }

private:
    GLuint id;
};

// A program that is seldom needed is made the first time it is: each holds about a megabyte of the driver's. The
// compiler's own megabytes are let go of again afterwards.
inline const Program& MadeWhenNeeded(std::optional<Program>& program, const char* vertex, const char* fragment) {
    if (program) return *program;
    program.emplace(vertex, fragment);
    glReleaseShaderCompiler();
    return *program;
}

class Buffer : Resource {
public:
    Buffer() { glGenBuffers(1, &id); }
    ~Buffer() { glDeleteBuffers(1, &id); }
    void Bind(GLenum target) const { glBindBuffer(target, id); }
    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

class VertexArray : Resource {
public:
    VertexArray() { glGenVertexArrays(1, &id); }
    ~VertexArray() { glDeleteVertexArrays(1, &id); }
    void Bind() const { glBindVertexArray(id); }

private:
    GLuint id = 0;
};

// A framebuffer whose colour is a smoothly sampled texture, with a depth buffer for a scene. Like a window, it has no
// alpha. A scene of several samples keeps its colour in a picture, which can only be copied.
class Target : Resource {
public:
    enum class Kind { Texture, Scene };

    explicit Target(Kind kind, int samples = 0);
    ~Target();

    void Bind(glm::ivec2 newSize);  // makes it that size, and sets the viewport
    void BindTexture() const { glBindTexture(GL_TEXTURE_2D, texture); }
    GLuint Framebuffer() const { return framebuffer; }
    glm::ivec2 Size() const { return size; }

private:
    Kind kind;
    int samples;
    glm::ivec2 size{0};
    GLuint framebuffer = 0;
    GLuint texture = 0;
    GLuint color = 0;
    GLuint depth = 0;
};

}  // namespace wardsim::Gl
