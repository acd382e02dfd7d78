#pragma once
// Draws one camera's view of the scene: its viewport cleared to the background colour; mesh and skin
// renderers (primitives and content meshes in their material's colour; a skin renderer in its chosen
// skin) lit by one directional light plus ambient; outlines around the renderers of shown outline
// highlights (a shell pushed out by the width in pixels, kept off the object by the stencil); line
// renderers; particles as camera-facing billboards; sprite views as textured quads by sorting order,
// then far to near; and the world-space canvases seen by the camera, depth-tested.
#include <map>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include "engine/frontend/GlShader.h"
#include "engine/frontend/GlVertexStream.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/PrimitiveMesh.h"

namespace Engine {

class Camera;
class GlTextureCache;
class GlUiPass;
class Mesh;
class Renderer;
class Transform;
class World;

class GlScenePass {
public:
    // Builds the programs, the primitive meshes and the streams; false (logged) on failure.
    bool Init();
    // Frees what Init made.
    void Release();
    // Draws the camera's view with the light's colour.
    void Draw(World& world, Camera& camera, GlTextureCache& textures, GlUiPass& ui, const Color& lightColor);

private:
    struct ColorVertex {
        Vector3 Position;
        Color Tint;
    };
    struct GpuMesh {
        GLuint Vao = 0;
        GLuint Vbo = 0;
        GLsizei Count = 0;
    };

    void Upload(GpuMesh& mesh, const void* data, std::size_t bytes, GLsizei count);
    void Free(GpuMesh& mesh);
    // The renderer's shape: a primitive, or its content mesh uploaded into the stream mesh; null
    // when it has none.
    const GpuMesh* ShapeOf(const Renderer& renderer, Color& color);
    void DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const Color& color, float outline);
    void DrawOutlines(World& world, Camera& camera);
    void DrawSprites(World& world, Camera& camera, GlTextureCache& textures, GlUiPass& ui);

    GlShader _lit;
    GlShader _color;
    GlVertexStream _colorStream;
    std::map<PrimitiveMesh, GpuMesh> _primitives;
    GpuMesh _streamMesh;
    glm::mat4 _viewProjection{1.0f};
    glm::vec2 _viewport{1.0f};
};

} // namespace Engine
