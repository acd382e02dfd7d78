#pragma once
// One linked OpenGL program from vertex and fragment source, with uniform look-ups.
#include <string>

#include <epoxy/gl.h>

namespace Engine {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Compiles and links; false (logged with the compiler's message) on failure.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    // Frees the program.
    void Release();
    // Makes it the current program.
    void Use() const { glUseProgram(_program); }
    // The uniform's location (-1 when absent).
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
    GLuint _program = 0;
};

} // namespace Engine
