/*
 * Compiles a vertex and a fragment shader and links them into one program owned by the object.
 * Build replaces any earlier program, and every failure is logged and leaves no program behind.
 */
#include "engine/frontend/GlShader.h"

#include <vector>

#include "engine/log/Log.h"

namespace Engine {
namespace {

GLuint Compile(const std::string& name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed character is kept, so message.data() is a valid empty string when
        // the driver gives no log.
        std::vector<char> message(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), nullptr, message.data());
        Log::Error("renderer: shader '" + name + "' does not compile: " + message.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlShader::~GlShader() {
    Release();
}

// Zeroing the handle makes repeated calls harmless. Once released, the destructor makes no GL
// call, so release before the context goes away.
void GlShader::Release() {
    if (_program != 0) {
        glDeleteProgram(_program);
        _program = 0;
    }
}

bool GlShader::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    Release();
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled first, so one run logs the errors of both. glDeleteShader ignores
    // 0, so the failed stage needs no check.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // GL keeps attached shaders until the program is deleted, so their handles can be dropped now
    // whether or not linking worked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char message[1024] = {};
        glGetProgramInfoLog(_program, sizeof message, nullptr, message);
        Log::Error("renderer: shader '" + name + "' does not link: " + message);
        Release();
        return false;
    }
    return true;
}

} // namespace Engine
