#pragma once
// A vertex array with one buffer refilled per draw: the renderer's passes stream their UI quads,
// billboards and lines through these.
#include <cstddef>
#include <initializer_list>

#include <epoxy/gl.h>

namespace Engine {

struct GlAttribute {
    // Float components of the attribute and its byte offset in a vertex.
    GLint Components = 0;
    std::size_t Offset = 0;
};

class GlVertexStream {
public:
    GlVertexStream() = default;
    ~GlVertexStream();
    GlVertexStream(const GlVertexStream&) = delete;
    GlVertexStream& operator=(const GlVertexStream&) = delete;

    // Makes the array: float attributes at locations 0, 1, ... in vertices of stride bytes.
    void Create(std::size_t stride, std::initializer_list<GlAttribute> attributes);
    // Frees the array and buffer.
    void Release();
    // Uploads count vertices and draws them with the current program.
    void Draw(const void* vertices, std::size_t count, GLenum mode);

private:
    GLuint _vao = 0;
    GLuint _vbo = 0;
    std::size_t _stride = 0;
};

} // namespace Engine
