/*
 * Builds a GL program from GLSL text held in strings. Each stage is the shared header followed by
 * its own body, compiled on its own, and the two are then linked. When a step fails, the driver's
 * log goes to stderr, the GL objects made so far are deleted and the caller gets 0.
 */
#include "platform/render/GlProgram.h"

#include <cstdio>
#include <epoxy/gl.h>

namespace engine {

namespace {

GLuint Compile(GLenum type, const std::string& source) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "shader does not compile: %s\n", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

unsigned LinkProgram(const std::string& header, const std::string& vertex,
                     const std::string& fragment) {
    GLuint v = Compile(GL_VERTEX_SHADER, header + vertex);
    GLuint f = Compile(GL_FRAGMENT_SHADER, header + fragment);
    if (!v || !f) {
        // glDeleteShader ignores 0, so the stage that did compile is released without testing
        // which one failed.
        glDeleteShader(v);
        glDeleteShader(f);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // An attached shader is only marked for deletion and lives as long as the program holds it, so
    // the program id is all the caller has to own.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        std::fprintf(stderr, "shader program does not link: %s\n", log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

} // namespace engine
