/*
 * Draws the scene through one camera in a fixed order: unblended lit meshes first, then outlines,
 * then blended lines, particles, sprites and world canvases. Draw stores the view-projection
 * matrix and viewport size first, because the helper methods and the outline shader rely on them.
 * ShapeOf turns a renderer into GPU vertices and DrawMesh draws them with the lit program, which
 * must be current at that point. Primitives are uploaded once in Init, while content meshes share
 * one stream mesh that is overwritten for each draw. Init must succeed before Draw, and Release
 * needs the GL context still current.
 */
#include "engine/frontend/GlScenePass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/frontend/GlShaderSources.h"
#include "engine/frontend/GlTextureCache.h"
#include "engine/frontend/GlUiPass.h"
#include "engine/frontend/PrimitiveGeometry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinRenderer.h"
#include "engine/ui/SpriteView.h"

namespace Engine {
namespace {

// Decides for every kind of scene component whether this camera shows it: the component must be
// active and enabled, and its object's layer must be one the camera renders.
bool Drawable(const Component& component, const Camera& camera) {
    return component.IsActiveAndEnabled() && camera.RendersLayer(component.GetSceneObject().GetLayer());
}

} // namespace

// The first call creates the vertex array and buffer and records the attribute layout, and later
// calls only replace the contents. The recorded layout stays valid because it refers to the same
// buffer name. Locations 0 and 1 match aPosition and aNormal in the lit vertex shader.
void GlScenePass::Upload(GpuMesh& mesh, const void* data, std::size_t bytes, GLsizei count) {
    if (mesh.Vao == 0) {
        glGenVertexArrays(1, &mesh.Vao);
        glGenBuffers(1, &mesh.Vbo);
        glBindVertexArray(mesh.Vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.Vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LitVertex),
                              reinterpret_cast<const void*>(offsetof(LitVertex, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(LitVertex),
                              reinterpret_cast<const void*>(offsetof(LitVertex, Normal)));
    }
    glBindVertexArray(mesh.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.Vbo);
    // GL copies the data here, so callers may pass a temporary vector. Respecifying the whole
    // store also lets the size change from one upload to the next.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
    mesh.Count = count;
}

// Resetting the struct zeroes Vao, so a second Free does nothing and a later Upload creates new
// objects.
void GlScenePass::Free(GpuMesh& mesh) {
    if (mesh.Vao != 0) {
        glDeleteBuffers(1, &mesh.Vbo);
        glDeleteVertexArrays(1, &mesh.Vao);
    }
    mesh = {};
}

// Stops at the first program that fails, before any mesh or stream is made.
bool GlScenePass::Init() {
    if (!_lit.Build("lit", GlShaderSources::LitVertex(), GlShaderSources::LitFragment()) ||
        !_color.Build("color", GlShaderSources::ColorVertex(), GlShaderSources::ColorFragment())) {
        return false;
    }
    for (PrimitiveMesh kind : {PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Capsule,
                               PrimitiveMesh::Cylinder, PrimitiveMesh::Plane}) {
        const std::vector<LitVertex> vertices = PrimitiveGeometry::Build(kind);
        Upload(_primitives[kind], vertices.data(), vertices.size() * sizeof(LitVertex),
               static_cast<GLsizei>(vertices.size()));
    }
    // Three floats of position, then four of tint, in the order the colour vertex shader declares
    // its inputs.
    _colorStream.Create(sizeof(ColorVertex),
                        {{3, offsetof(ColorVertex, Position)}, {4, offsetof(ColorVertex, Tint)}});
    return true;
}

void GlScenePass::Release() {
    for (auto& [kind, mesh] : _primitives) {
        Free(mesh);
    }
    _primitives.clear();
    Free(_streamMesh);
    _colorStream.Release();
    _lit.Release();
    _color.Release();
}

// Writes the material's base colour to color for either known renderer type, even if no shape is
// then found. A returned stream mesh holds its contents only until the next custom mesh is
// requested, so callers draw it before calling again.
const GlScenePass::GpuMesh* GlScenePass::ShapeOf(const Renderer& renderer, Color& color) {
    PrimitiveMesh kind = PrimitiveMesh::Custom;
    const Mesh* custom = nullptr;
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) {
        kind = mesh->GetMesh();
        custom = mesh->GetCustomMesh();
        color = mesh->GetMaterial().BaseColor;
    } else if (const auto* skin = dynamic_cast<const SkinRenderer*>(&renderer)) {
        kind = skin->GetMesh();
        custom = skin->GetCustomMesh();
        color = skin->GetMaterial().BaseColor;
    } else {
        return nullptr;
    }
    if (kind != PrimitiveMesh::Custom) {
        return &_primitives[kind];
    }
    if (custom == nullptr) {
        return nullptr;
    }
    // Content meshes may change through SetData, so they are uploaded when drawn.
    const std::vector<LitVertex> vertices = PrimitiveGeometry::Build(*custom);
    Upload(_streamMesh, vertices.data(), vertices.size() * sizeof(LitVertex),
           static_cast<GLsizei>(vertices.size()));
    return &_streamMesh;
}

// Sets the per-object uniforms and draws. glUniform calls act on the current program, so _lit must
// be in use. An outline of 0 gives normal lit drawing, and a positive value gives the flat shell,
// pushed out by that many pixels.
void GlScenePass::DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const Color& color, float outline) {
    if (mesh.Count == 0) {
        return;
    }
    const glm::mat4 mvp = _viewProjection * model;
    // Normals need the inverse transpose to stay perpendicular to the surface under uneven scale.
    // With a scale of (2, 1, 1), a normal's x is multiplied by 0.5, not by 2.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix4fv(_lit.Uniform("uMvp"), 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix3fv(_lit.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(_lit.Uniform("uColor"), color.R, color.G, color.B, color.A);
    glUniform1f(_lit.Uniform("uOutline"), outline);
    glBindVertexArray(mesh.Vao);
    glDrawArrays(GL_TRIANGLES, 0, mesh.Count);
}

void GlScenePass::Draw(World& world, Camera& camera, GlTextureCache& textures, GlUiPass& ui,
                       const Color& lightColor) {
    const Rect pixels = camera.GetPixelRect();
    const GLint x = static_cast<GLint>(std::lround(pixels.X));
    const GLint y = static_cast<GLint>(std::lround(pixels.Y));
    const GLsizei w = static_cast<GLsizei>(std::lround(pixels.Width));
    const GLsizei h = static_cast<GLsizei>(std::lround(pixels.Height));
    // A view that rounds to no pixels is skipped, which also keeps the outline shader from
    // dividing by a zero viewport size.
    if (w <= 0 || h <= 0) {
        return;
    }
    glViewport(x, y, w, h);
    // glClear ignores the viewport, so the scissor confines the clear to this camera's rectangle
    // and leaves other cameras' pictures intact.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const Color& background = camera.GetBackgroundColor();
    glClearColor(background.R, background.G, background.B, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    // With blending off, a material's alpha does not make a mesh see-through.
    glDisable(GL_BLEND);
    _viewport = glm::vec2(static_cast<float>(w), static_cast<float>(h));
    // The camera as the rig left it: a brain writes the live virtual camera, shake included, into
    // the camera's transform and field of view before the frame is drawn.
    _viewProjection = camera.GetProjectionMatrix() * camera.GetViewMatrix();

    _lit.Use();
    // Points mostly downwards. The fragment shader uses it in a dot product without normalising
    // it, so it must have unit length here.
    const glm::vec3 lightDirection = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
    glUniform3f(_lit.Uniform("uLightDirection"), lightDirection.x, lightDirection.y, lightDirection.z);
    glUniform3f(_lit.Uniform("uLightColor"), lightColor.R, lightColor.G, lightColor.B);
    glUniform2f(_lit.Uniform("uViewport"), _viewport.x, _viewport.y);
    // Shared by both renderer types. Each shape is drawn straight after ShapeOf returns it, before
    // the stream mesh can be overwritten.
    auto drawRenderers = [&](auto renderers) {
        for (Renderer* renderer : renderers) {
            Color color;
            if (Drawable(*renderer, camera)) {
                if (const GpuMesh* mesh = ShapeOf(*renderer, color)) {
                    DrawMesh(*mesh, renderer->GetTransform().LocalToWorldMatrix(), color, 0.0f);
                }
            }
        }
    };
    drawRenderers(world.FindObjectsByType<MeshRenderer>());
    drawRenderers(world.FindObjectsByType<SkinRenderer>());
    // Comes after all meshes, so the shells are depth-tested against the complete scene, and
    // before _color.Use, because it still draws with the lit program.
    DrawOutlines(world, camera);

    std::vector<ColorVertex> lines;
    for (LineRenderer* line : world.FindObjectsByType<LineRenderer>()) {
        // Fewer than two points make no segment, and a single point would make the divisor count -
        // 1 zero.
        if (!Drawable(*line, camera) || line->GetPositionCount() < 2) {
            continue;
        }
        const std::size_t count = line->GetPositionCount();
        for (std::size_t i = 0; i + 1 < count; ++i) {
            // The colour runs by point index, not by length: with 3 points the segments cover 0 to
            // 0.5 and 0.5 to 1. Each segment adds its own two vertices, so separate lines can
            // share one GL_LINES draw without being joined.
            const float t0 = static_cast<float>(i) / static_cast<float>(count - 1);
            const float t1 = static_cast<float>(i + 1) / static_cast<float>(count - 1);
            lines.push_back(
                {line->GetWorldPosition(i), Color::Lerp(line->GetStartColor(), line->GetEndColor(), t0)});
            lines.push_back(
                {line->GetWorldPosition(i + 1), Color::Lerp(line->GetStartColor(), line->GetEndColor(), t1)});
        }
    }
    // Blending starts here and stays on for the particles that follow. Lines still write depth, so
    // they can hide particles behind them.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _color.Use();
    glUniformMatrix4fv(_color.Uniform("uMvp"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
    _colorStream.Draw(lines.data(), lines.size(), GL_LINES);

    // Billboards face the camera: their corners span the camera's right and up axes.
    const glm::mat4 cameraToWorld = glm::inverse(camera.GetViewMatrix());
    // The first two columns of the camera-to-world matrix are its right and up axes in world
    // space. Normalising removes any scale, so the particle size stays in world units.
    const Vector3 right = glm::normalize(Vector3(cameraToWorld[0]));
    const Vector3 up = glm::normalize(Vector3(cameraToWorld[1]));
    std::vector<ColorVertex> quads;
    for (ParticleSystem* system : world.FindObjectsByType<ParticleSystem>()) {
        if (!Drawable(*system, camera)) {
            continue;
        }
        const float half = system->GetStartSize() * 0.5f;
        for (const Particle& particle : system->GetParticles()) {
            Color color = system->GetStartColor();
            // Particles fade linearly with age: a lifetime of 2 and an age of 0.5 keep 75% of the
            // start alpha. Without a positive lifetime the division is skipped and the alpha stays
            // whole.
            if (particle.Lifetime > 0.0f) {
                color.A *= std::clamp(1.0f - particle.Age / particle.Lifetime, 0.0f, 1.0f);
            }
            const Vector3 a = particle.Position - right * half - up * half;
            const Vector3 b = particle.Position + right * half - up * half;
            const Vector3 c = particle.Position + right * half + up * half;
            const Vector3 d = particle.Position - right * half + up * half;
            // Two triangles sharing the diagonal from a to c, six vertices per particle.
            for (const Vector3& p : {a, b, c, a, c, d}) {
                quads.push_back({p, color});
            }
        }
    }
    // See-through surfaces are tested against the scene's depth but do not write their own,
    // otherwise a near quad's transparent area would cut out whatever is drawn behind it later.
    glDepthMask(GL_FALSE);
    _colorStream.Draw(quads.data(), quads.size(), GL_TRIANGLES);
    DrawSprites(world, camera, textures, ui);
    ui.DrawWorldCanvases(camera, textures);
    // Must be restored, because glClear leaves the depth buffer untouched while depth writes are
    // off, and the next camera's view begins with such a clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Draws each highlight in two steps: its renderers mark the stencil invisibly, then their widened
// shells are drawn wherever no mark was set. Expects the lit program and the camera's uniforms to
// be set by Draw.
void GlScenePass::DrawOutlines(World& world, Camera& camera) {
    std::vector<OutlineHighlight*> highlights = world.FindObjectsByType<OutlineHighlight>();
    highlights.erase(
        std::remove_if(highlights.begin(), highlights.end(),
                       [](const OutlineHighlight* h) { return !h->IsShown() || h->GetWidth() <= 0.0f; }),
        highlights.end());
    if (highlights.empty()) {
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // The mask applies to stencil clears as well as writes, so all bits must be writable before
    // the loop.
    glStencilMask(0xFF);
    for (OutlineHighlight* highlight : highlights) {
        std::vector<Renderer*> renderers = highlight->GetRenderers();
        renderers.erase(std::remove_if(renderers.begin(), renderers.end(),
                                       [&](const Renderer* r) { return !Drawable(*r, camera); }),
                        renderers.end());
        // Cleared for each highlight, so one object's mark cannot cut a hole in another's outline.
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        // The objects themselves mark the stencil, so the shell shows only around them.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Stays off for both steps, so neither the marking nor the shell changes the scene's
        // depth.
        glDepthMask(GL_FALSE);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        // The mark is written even where the depth test fails, so hidden parts of the object are
        // kept free of outline colour too.
        glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
        for (Renderer* renderer : renderers) {
            Color color;
            if (const GpuMesh* mesh = ShapeOf(*renderer, color)) {
                DrawMesh(*mesh, renderer->GetTransform().LocalToWorldMatrix(), color, 0.0f);
            }
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Only unmarked pixels pass. All of a highlight's renderers were marked first, so its
        // outline surrounds the group and does not cross from one part onto another.
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        for (Renderer* renderer : renderers) {
            Color color;
            // A content mesh is uploaded again here, as the stream mesh may hold another
            // renderer's shape by now. The material colour it returns is unused; the highlight's
            // colour is drawn instead.
            if (const GpuMesh* mesh = ShapeOf(*renderer, color)) {
                DrawMesh(*mesh, renderer->GetTransform().LocalToWorldMatrix(), highlight->GetColor(),
                         highlight->GetWidth());
            }
        }
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_STENCIL_TEST);
}

// Sorts the visible sprites and draws each as one textured quad, using the blending and depth
// state left by Draw.
void GlScenePass::DrawSprites(World& world, Camera& camera, GlTextureCache& textures, GlUiPass& ui) {
    std::vector<SpriteView*> views = world.FindObjectsByType<SpriteView>();
    views.erase(std::remove_if(
                    views.begin(), views.end(),
                    [&](const SpriteView* v) { return !Drawable(*v, camera) || v->GetSprite() == nullptr; }),
                views.end());
    if (views.empty()) {
        return;
    }
    const Vector3 eye = camera.GetTransform().GetPosition();
    auto distance = [&](const SpriteView* v) { return glm::length(v->GetTransform().GetPosition() - eye); };
    // Sorting order decides first, and only equal orders fall back to distance, farthest first, so
    // that blending layers correctly. The stable sort keeps full ties in their found order.
    std::stable_sort(views.begin(), views.end(), [&](const SpriteView* a, const SpriteView* b) {
        if (a->GetSortingOrder() != b->GetSortingOrder()) {
            return a->GetSortingOrder() < b->GetSortingOrder();
        }
        return distance(a) > distance(b);
    });
    for (const SpriteView* view : views) {
        const Sprite& sprite = *view->GetSprite();
        const Bounds bounds = view->GetLocalBounds();
        const Vector3 low = bounds.Center - bounds.Extents;
        const Vector3 high = bounds.Center + bounds.Extents;
        const Rect rect = sprite.GetRect();
        const Vector2Int size = sprite.GetTextureSize();
        // An unknown texture size falls back to the rect's own size, at least 1, so the divisions
        // below cannot be by zero.
        const Vector2 texture(size.x > 0 ? static_cast<float>(size.x) : std::max(rect.Width, 1.0f),
                              size.y > 0 ? static_cast<float>(size.y) : std::max(rect.Height, 1.0f));
        // Turns the pixel rect into texture coordinates: X 64 and width 32 in a 256-pixel-wide
        // texture give u from 0.25 to 0.375.
        float u0 = rect.X / texture.x;
        float u1 = (rect.X + rect.Width) / texture.x;
        float v0 = rect.Y / texture.y;
        float v1 = (rect.Y + rect.Height) / texture.y;
        // Swapping coordinates mirrors the picture while the quad's corners stay in place.
        if (view->GetFlipX()) {
            std::swap(u0, u1);
        }
        if (view->GetFlipY()) {
            std::swap(v0, v1);
        }
        const Transform& transform = view->GetTransform();
        // Corners lie in the object's local z = 0 plane, so the depth of the bounds is ignored.
        // The transform then applies position, rotation and scale.
        const GlUiVertex a{transform.TransformPoint(Vector3(low.x, low.y, 0.0f)), {u0, v0}, {}};
        const GlUiVertex b{transform.TransformPoint(Vector3(high.x, low.y, 0.0f)), {u1, v0}, {}};
        const GlUiVertex c{transform.TransformPoint(Vector3(high.x, high.y, 0.0f)), {u1, v1}, {}};
        const GlUiVertex d{transform.TransformPoint(Vector3(low.x, high.y, 0.0f)), {u0, v1}, {}};
        ui.DrawTextured({a, b, c, a, c, d}, textures.SpriteTexture(&sprite), view->GetColor(),
                        _viewProjection);
    }
}

} // namespace Engine
