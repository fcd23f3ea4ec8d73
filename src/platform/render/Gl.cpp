/*
 * Compiles and links shader programs, and builds the framebuffers that pictures are drawn into. A
 * Target creates its GL names once, in its constructor, but gets storage for them in Bind, when
 * the size asked for differs from the one it has. Failures of linking or of a framebuffer's
 * completeness end in a FatalError.
 */
#include "platform/render/Gl.h"

#include <array>
#include <string>

#include "platform/base/Guarded.h"

namespace wardsim::Gl {
namespace {

GLuint AttachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // Half precision would gain nothing in shaders as short as ours, and costs where it has to be emulated.
    const std::array texts{"#version 300 es\nprecision highp float;\n", source};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deletion waits while the shader is attached, so the returned name stays good until Program
    // detaches it.
    glDeleteShader(shader);
    return shader;
}

void AttachStorage(GLenum attachment, GLuint renderbuffer, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) : id(glCreateProgram()) {
    const std::array shaders{AttachShader(id, GL_VERTEX_SHADER, vertexSource),
                             AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource)};
    glLinkProgram(id);
    for (const GLuint shader : shaders) glDetachShader(id, shader);  // which frees it
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // A shader that failed to compile makes the link fail too, so this one check covers both
    // stages.
    if (linked) return;
    std::array<char, 256> reason{};
    glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
    // The destructor does not run when a constructor throws, so the program has to be deleted
    // here.
    glDeleteProgram(id);
    throw FatalError(std::string("The graphics driver refused a shader: ") + reason.data());
}

Target::Target(Kind kind, int samples) : kind(kind), samples(samples) {
    glGenFramebuffers(1, &framebuffer);
    if (kind == Kind::Scene) glGenRenderbuffers(1, &depth);
    if (samples > 0) {
        glGenRenderbuffers(1, &color);
        return;
    }
    glGenTextures(1, &texture);
    BindTexture();
    // The default minifying filter expects mipmaps. The texture has level 0 alone, and would be
    // incomplete with that filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Target::~Target() {
    // GL skips the name 0, so the kinds of storage that this target never made need no test.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

void Target::Bind(glm::ivec2 newSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, newSize.x, newSize.y);
    if (newSize == size) return;
    size = newSize;
    if (samples > 0) {
        AttachStorage(GL_COLOR_ATTACHMENT0, color, GL_RGB8, samples, size);
    } else {
        BindTexture();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, size.x, size.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    // The depth takes the same sample count as the colour, for a framebuffer that mixes them is
    // incomplete. With 0 samples this is ordinary storage.
    if (kind == Kind::Scene) AttachStorage(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT16, samples, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError("The graphics driver cannot draw a picture of this size");
    }
}

}  // namespace wardsim::Gl
