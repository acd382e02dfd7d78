/*
 * Streams vertices through one array object and one buffer: Create records the layout, and Draw
 * refills the buffer and draws. A non-zero _vao marks the stream as created, so Draw does nothing
 * before Create or after Release. The destructor calls GL unless Release ran earlier.
 */
#include "engine/frontend/GlVertexStream.h"

namespace Engine {

GlVertexStream::~GlVertexStream() {
    Release();
}

void GlVertexStream::Create(std::size_t stride, std::initializer_list<GlAttribute> attributes) {
    Release();
    _stride = stride;
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    // Must be bound before the loop, because glVertexAttribPointer records the current buffer in
    // the array.
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    GLuint location = 0;
    for (const GlAttribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.Components, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.Offset));
        ++location;
    }
    glBindVertexArray(0);
}

void GlVertexStream::Release() {
    if (_vao == 0) {
        return;
    }
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
    _vao = 0;
    _vbo = 0;
}

void GlVertexStream::Draw(const void* vertices, std::size_t count, GLenum mode) {
    if (_vao == 0 || count == 0) {
        return;
    }
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // New storage per draw spares waiting for earlier draws still reading the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * _stride), vertices, GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
}

} // namespace Engine
