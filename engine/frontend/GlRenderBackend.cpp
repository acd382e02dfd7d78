#include "engine/frontend/GlRenderBackend.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/frontend/DebugDrawBuffer.h"
#include "engine/frontend/PrimitiveGeometry.h"
#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawOrder.h"

namespace Engine {
namespace {

constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uMvp * vec4(aPosition, 1.0);
})";

constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 light = uLightColor * (0.35 + 0.65 * diffuse);
    fragColor = vec4(uColor.rgb * light, uColor.a);
})";

constexpr const char* kColorVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uMvp;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uMvp * vec4(aPosition, 1.0);
})";

constexpr const char* kColorFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; })";

constexpr const char* kTextureVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uMvp;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uMvp * vec4(aPosition, 1.0);
})";

constexpr const char* kTextureFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * uColor; })";

constexpr float kPi = 3.14159265359f;
constexpr int kRadialSegments = 48;

bool Drawable(const Component& component, const Camera& camera) {
    return component.IsActiveAndEnabled() && camera.RendersLayer(component.GetSceneObject().GetLayer());
}

Vector2 ToScreen(const Vector3& world, const Camera* camera) {
    if (camera == nullptr) {
        return Vector2(world.x, world.y);
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

} // namespace

GlRenderBackend::GlRenderBackend(std::string fontFile) : _fontFile(std::move(fontFile)) {}

GlRenderBackend::~GlRenderBackend() {
    Shutdown();
}

void GlRenderBackend::UploadMesh(GpuMesh& mesh, const void* data, std::size_t bytes, GLsizei count) {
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
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
    mesh.Count = count;
}

bool GlRenderBackend::Init() {
    if (epoxy_gl_version() < 33) {
        Log::Error("renderer: OpenGL 3.3 is needed, the context has " + std::to_string(epoxy_gl_version()));
        return false;
    }
    if (!_litShader.Build("lit", kLitVertex, kLitFragment) ||
        !_colorShader.Build("color", kColorVertex, kColorFragment) ||
        !_textureShader.Build("texture", kTextureVertex, kTextureFragment)) {
        return false;
    }
    for (PrimitiveMesh kind : {PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Capsule,
                               PrimitiveMesh::Cylinder, PrimitiveMesh::Plane}) {
        const std::vector<LitVertex> vertices = PrimitiveGeometry::Build(kind);
        UploadMesh(_primitives[kind], vertices.data(), vertices.size() * sizeof(LitVertex),
                   static_cast<GLsizei>(vertices.size()));
    }
    glGenVertexArrays(1, &_streamVao);
    glGenBuffers(1, &_streamVbo);
    glBindVertexArray(_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<const void*>(offsetof(ColorVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          reinterpret_cast<const void*>(offsetof(ColorVertex, Tint)));
    glGenVertexArrays(1, &_textureVao);
    glGenBuffers(1, &_textureVbo);
    glBindVertexArray(_textureVao);
    glBindBuffer(GL_ARRAY_BUFFER, _textureVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TexturedVertex),
                          reinterpret_cast<const void*>(offsetof(TexturedVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(TexturedVertex),
                          reinterpret_cast<const void*>(offsetof(TexturedVertex, Uv)));
    glGenTextures(1, &_textTexture);
    glBindTexture(GL_TEXTURE_2D, _textTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindVertexArray(0);
    _textReady = _text.Init(_fontFile);
    _ready = true;
    return true;
}

void GlRenderBackend::Shutdown() {
    if (!_ready) {
        return;
    }
    for (auto& [kind, mesh] : _primitives) {
        glDeleteBuffers(1, &mesh.Vbo);
        glDeleteVertexArrays(1, &mesh.Vao);
    }
    _primitives.clear();
    if (_streamLit.Vao != 0) {
        glDeleteBuffers(1, &_streamLit.Vbo);
        glDeleteVertexArrays(1, &_streamLit.Vao);
        _streamLit = {};
    }
    glDeleteBuffers(1, &_streamVbo);
    glDeleteVertexArrays(1, &_streamVao);
    glDeleteBuffers(1, &_textureVbo);
    glDeleteVertexArrays(1, &_textureVao);
    glDeleteTextures(1, &_textTexture);
    _litShader.Release();
    _colorShader.Release();
    _textureShader.Release();
    _text.Shutdown();
    _textReady = false;
    _ready = false;
}

void GlRenderBackend::BeginFrame(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    glViewport(0, 0, _width, _height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderBackend::Render(World& world, const DebugDrawBuffer* overlay) {
    if (!_ready) {
        return;
    }
    std::vector<Camera*> cameras = Camera::AllCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->GetDepth() < b->GetDepth(); });
    for (Camera* camera : cameras) {
        DrawScene(world, *camera);
    }
    glViewport(0, 0, _width, _height);
    glDisable(GL_DEPTH_TEST);
    DrawUi(world);
    glDisable(GL_SCISSOR_TEST);
    if (overlay != nullptr) {
        DrawOverlay(world, *overlay);
    }
}

void GlRenderBackend::DrawLit(const GpuMesh& mesh, const glm::mat4& viewProjection, const glm::mat4& model,
                              const Color& color) {
    if (mesh.Count == 0) {
        return;
    }
    const glm::mat4 mvp = viewProjection * model;
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix4fv(_litShader.Uniform("uMvp"), 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix3fv(_litShader.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(_litShader.Uniform("uColor"), color.R, color.G, color.B, color.A);
    glBindVertexArray(mesh.Vao);
    glDrawArrays(GL_TRIANGLES, 0, mesh.Count);
}

void GlRenderBackend::DrawColored(const std::vector<ColorVertex>& vertices, GLenum mode,
                                  const glm::mat4& matrix) {
    if (vertices.empty()) {
        return;
    }
    _colorShader.Use();
    glUniformMatrix4fv(_colorShader.Uniform("uMvp"), 1, GL_FALSE, glm::value_ptr(matrix));
    glBindVertexArray(_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColorVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

void GlRenderBackend::DrawScene(World& world, Camera& camera) {
    const Rect pixels = camera.GetPixelRect();
    const GLint x = static_cast<GLint>(std::lround(pixels.X));
    const GLint y = static_cast<GLint>(std::lround(pixels.Y));
    const GLsizei w = static_cast<GLsizei>(std::lround(pixels.Width));
    const GLsizei h = static_cast<GLsizei>(std::lround(pixels.Height));
    if (w <= 0 || h <= 0) {
        return;
    }
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const Color& background = camera.GetBackgroundColor();
    glClearColor(background.R, background.G, background.B, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    const glm::mat4 viewProjection = camera.GetProjectionMatrix() * camera.GetViewMatrix();
    _litShader.Use();
    const glm::vec3 lightDirection = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
    glUniform3f(_litShader.Uniform("uLightDirection"), lightDirection.x, lightDirection.y, lightDirection.z);
    glUniform3f(_litShader.Uniform("uLightColor"), _lightColor.R, _lightColor.G, _lightColor.B);

    auto drawRenderer = [&](PrimitiveMesh kind, const Mesh* custom, const Transform& transform,
                            const Color& color) {
        const glm::mat4 model = transform.LocalToWorldMatrix();
        if (kind != PrimitiveMesh::Custom) {
            DrawLit(_primitives[kind], viewProjection, model, color);
        } else if (custom != nullptr) {
            const std::vector<LitVertex> vertices = PrimitiveGeometry::Build(*custom);
            UploadMesh(_streamLit, vertices.data(), vertices.size() * sizeof(LitVertex),
                       static_cast<GLsizei>(vertices.size()));
            DrawLit(_streamLit, viewProjection, model, color);
        }
    };
    for (MeshRenderer* renderer : world.FindObjectsByType<MeshRenderer>()) {
        if (Drawable(*renderer, camera)) {
            drawRenderer(renderer->GetMesh(), renderer->GetCustomMesh(), renderer->GetTransform(),
                         renderer->GetMaterial().BaseColor);
        }
    }
    for (SkinRenderer* renderer : world.FindObjectsByType<SkinRenderer>()) {
        if (Drawable(*renderer, camera)) {
            drawRenderer(renderer->GetMesh(), renderer->GetCustomMesh(), renderer->GetTransform(),
                         renderer->GetMaterial().BaseColor);
        }
    }

    std::vector<ColorVertex> lines;
    for (LineRenderer* line : world.FindObjectsByType<LineRenderer>()) {
        if (!Drawable(*line, camera) || line->GetPositionCount() < 2) {
            continue;
        }
        const std::size_t count = line->GetPositionCount();
        for (std::size_t i = 0; i + 1 < count; ++i) {
            const float t0 = static_cast<float>(i) / static_cast<float>(count - 1);
            const float t1 = static_cast<float>(i + 1) / static_cast<float>(count - 1);
            lines.push_back(
                {line->GetWorldPosition(i), Color::Lerp(line->GetStartColor(), line->GetEndColor(), t0)});
            lines.push_back(
                {line->GetWorldPosition(i + 1), Color::Lerp(line->GetStartColor(), line->GetEndColor(), t1)});
        }
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawColored(lines, GL_LINES, viewProjection);

    // Billboards face the camera: their corners span the camera's right and up axes.
    const glm::mat4 cameraToWorld = glm::inverse(camera.GetViewMatrix());
    const Vector3 right = glm::normalize(Vector3(cameraToWorld[0]));
    const Vector3 up = glm::normalize(Vector3(cameraToWorld[1]));
    std::vector<ColorVertex> quads;
    auto addQuad = [&quads](const Vector3& centre, const Vector3& halfRight, const Vector3& halfUp,
                            const Color& color) {
        const Vector3 a = centre - halfRight - halfUp;
        const Vector3 b = centre + halfRight - halfUp;
        const Vector3 c = centre + halfRight + halfUp;
        const Vector3 d = centre - halfRight + halfUp;
        for (const Vector3& p : {a, b, c, a, c, d}) {
            quads.push_back({p, color});
        }
    };
    for (ParticleSystem* system : world.FindObjectsByType<ParticleSystem>()) {
        if (!Drawable(*system, camera)) {
            continue;
        }
        const float half = system->GetStartSize() * 0.5f;
        for (const Particle& particle : system->GetParticles()) {
            Color color = system->GetStartColor();
            if (particle.Lifetime > 0.0f) {
                color.A *= std::clamp(1.0f - particle.Age / particle.Lifetime, 0.0f, 1.0f);
            }
            addQuad(particle.Position, right * half, up * half, color);
        }
    }
    for (SpriteView* view : world.FindObjectsByType<SpriteView>()) {
        if (!Drawable(*view, camera)) {
            continue;
        }
        const Bounds bounds = view->GetLocalBounds();
        const Transform& transform = view->GetTransform();
        addQuad(transform.TransformPoint(bounds.Center),
                transform.TransformVector(Vector3(bounds.Extents.x, 0, 0)),
                transform.TransformVector(Vector3(0, bounds.Extents.y, 0)), view->GetColor());
    }
    glDepthMask(GL_FALSE);
    DrawColored(quads, GL_TRIANGLES, viewProjection);
    glDepthMask(GL_TRUE);
}

Rect GlRenderBackend::ScreenRect(const Graphic& graphic, const Camera* camera) const {
    const auto corners = graphic.GetRectTransform().GetWorldCorners();
    Vector2 low(1e30f);
    Vector2 high(-1e30f);
    for (const Vector3& corner : corners) {
        const Vector2 point = ToScreen(corner, camera);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool GlRenderBackend::ApplyMasks(const Graphic& graphic, const Camera* camera) {
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = static_cast<float>(_width);
    float yMax = static_cast<float>(_height);
    for (const Transform* t = &graphic.GetTransform(); t != nullptr; t = t->GetParent()) {
        const SceneObject& object = t->GetSceneObject();
        for (RectMask* mask : object.GetComponents<RectMask>()) {
            if (!mask->IsActiveAndEnabled()) {
                continue;
            }
            const auto corners = mask->GetRectTransform().GetWorldCorners();
            const Vector2 a = ToScreen(corners[0], camera);
            const Vector2 c = ToScreen(corners[2], camera);
            const Rect local = mask->GetRectTransform().GetRect();
            const glm::vec4 padding = mask->GetPadding();
            const float scaleX = local.Width != 0.0f ? (c.x - a.x) / local.Width : 1.0f;
            const float scaleY = local.Height != 0.0f ? (c.y - a.y) / local.Height : 1.0f;
            xMin = std::max(xMin, std::min(a.x, c.x) + padding.x * std::abs(scaleX));
            yMin = std::max(yMin, std::min(a.y, c.y) + padding.y * std::abs(scaleY));
            xMax = std::min(xMax, std::max(a.x, c.x) - padding.z * std::abs(scaleX));
            yMax = std::min(yMax, std::max(a.y, c.y) - padding.w * std::abs(scaleY));
        }
        const Canvas* canvas = object.GetComponent<Canvas>();
        if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            break;
        }
    }
    if (xMax <= xMin || yMax <= yMin) {
        return false;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(std::floor(xMin)), static_cast<GLint>(std::floor(yMin)),
              static_cast<GLsizei>(std::ceil(xMax - xMin)), static_cast<GLsizei>(std::ceil(yMax - yMin)));
    return true;
}

void GlRenderBackend::DrawUi(World& world) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiDrawItem& item : UiDrawOrder::Collect(world)) {
        if (!ApplyMasks(*item.Element, item.EventCamera)) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(item.Element)) {
            DrawImage(*image, item.EventCamera);
        } else if (const auto* text = dynamic_cast<const Text*>(item.Element)) {
            DrawText(*text, item.EventCamera);
        }
    }
}

void GlRenderBackend::DrawImage(const Image& image, const Camera* camera) {
    const Color color = image.GetDrawColor();
    if (color.A <= 0.0f) {
        return;
    }
    const glm::mat4 screen = glm::ortho(0.0f, static_cast<float>(_width), 0.0f, static_cast<float>(_height));
    const Rect area = image.GetDrawRect();
    const Transform& transform = image.GetTransform();
    // A point of the draw rectangle by its normalized position, on screen.
    auto at = [&](float u, float v) {
        const Vector3 local(area.X + u * area.Width, area.Y + v * area.Height, 0.0f);
        const Vector2 point = ToScreen(transform.TransformPoint(local), camera);
        return Vector3(point, 0.0f);
    };
    std::vector<ColorVertex> vertices;
    auto quad = [&](float u0, float v0, float u1, float v1) {
        const Vector3 a = at(u0, v0);
        const Vector3 b = at(u1, v0);
        const Vector3 c = at(u1, v1);
        const Vector3 d = at(u0, v1);
        for (const Vector3& p : {a, b, c, a, c, d}) {
            vertices.push_back({p, color});
        }
    };
    const float amount = image.GetFillAmount();
    if (image.GetImageType() != ImageType::Filled || amount >= 1.0f) {
        quad(0.0f, 0.0f, 1.0f, 1.0f);
    } else if (amount <= 0.0f) {
        return;
    } else if (image.GetFillMethod() == FillMethod::Horizontal) {
        image.GetFillOrigin() == 1 ? quad(1.0f - amount, 0.0f, 1.0f, 1.0f) : quad(0.0f, 0.0f, amount, 1.0f);
    } else if (image.GetFillMethod() == FillMethod::Vertical) {
        image.GetFillOrigin() == 1 ? quad(0.0f, 1.0f - amount, 1.0f, 1.0f) : quad(0.0f, 0.0f, 1.0f, amount);
    } else {
        // Radial fills: a fan around the centre from the origin edge, sweeping the filled share.
        const FillMethod method = image.GetFillMethod();
        const int origin = std::clamp(image.GetFillOrigin(), 0, 3);
        const bool clockwise = image.GetFillClockwise();
        // Per origin: the fan's centre (normalized) and the angle a clockwise sweep starts at.
        static constexpr float kCornerCentres[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float kEdgeCentres180[4][2] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float kStarts90[4] = {0.5f, 0.0f, -0.5f, 1.0f};
        static constexpr float kStarts180[4] = {1.0f, 0.5f, 0.0f, -0.5f};
        static constexpr float kStarts360[4] = {-0.5f, 0.0f, 0.5f, 1.0f};
        Vector2 centre(0.5f, 0.5f);
        float span = 2.0f * kPi;
        float start = kStarts360[origin] * kPi;
        if (method == FillMethod::Radial90) {
            centre = Vector2(kCornerCentres[origin][0], kCornerCentres[origin][1]);
            span = 0.5f * kPi;
            start = kStarts90[origin] * kPi - (clockwise ? 0.0f : span);
        } else if (method == FillMethod::Radial180) {
            centre = Vector2(kEdgeCentres180[origin][0], kEdgeCentres180[origin][1]);
            span = kPi;
            start = kStarts180[origin] * kPi - (clockwise ? 0.0f : span);
        }
        const float sweep = span * amount;
        const float direction = clockwise ? -1.0f : 1.0f;
        // Points on the rectangle's edge in a direction from the centre.
        auto edge = [&](float angle) {
            const Vector2 dir(std::cos(angle), std::sin(angle));
            float t = 1e9f;
            for (int axis = 0; axis < 2; ++axis) {
                if (std::abs(dir[axis]) > 1e-4f) {
                    const float bound = dir[axis] > 0.0f ? 1.0f : 0.0f;
                    t = std::min(t, std::max((bound - centre[axis]) / dir[axis], 0.0f));
                }
            }
            const Vector2 p = centre + dir * std::max(t, 0.0f);
            return at(std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f));
        };
        const Vector3 middle = at(centre.x, centre.y);
        const int segments = std::max(2, static_cast<int>(kRadialSegments * amount));
        for (int i = 0; i < segments; ++i) {
            const float a0 = start + direction * sweep * static_cast<float>(i) / static_cast<float>(segments);
            const float a1 =
                start + direction * sweep * static_cast<float>(i + 1) / static_cast<float>(segments);
            vertices.push_back({middle, color});
            vertices.push_back({edge(a0), color});
            vertices.push_back({edge(a1), color});
        }
    }
    DrawColored(vertices, GL_TRIANGLES, screen);
}

void GlRenderBackend::DrawTexture(GLuint texture, const Rect& screenRect, const Color& color) {
    const glm::mat4 screen = glm::ortho(0.0f, static_cast<float>(_width), 0.0f, static_cast<float>(_height));
    const float x0 = screenRect.X;
    const float y0 = screenRect.Y;
    const float x1 = screenRect.X + screenRect.Width;
    const float y1 = screenRect.Y + screenRect.Height;
    // Bitmaps are stored top row first, so v = 0 is the top edge.
    const TexturedVertex vertices[6] = {{{x0, y0, 0}, {0, 1}}, {{x1, y0, 0}, {1, 1}}, {{x1, y1, 0}, {1, 0}},
                                        {{x0, y0, 0}, {0, 1}}, {{x1, y1, 0}, {1, 0}}, {{x0, y1, 0}, {0, 0}}};
    _textureShader.Use();
    glUniformMatrix4fv(_textureShader.Uniform("uMvp"), 1, GL_FALSE, glm::value_ptr(screen));
    glUniform4f(_textureShader.Uniform("uColor"), color.R, color.G, color.B, color.A);
    glUniform1i(_textureShader.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(_textureVao);
    glBindBuffer(GL_ARRAY_BUFFER, _textureVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void GlRenderBackend::DrawText(const Text& text, const Camera* camera) {
    const Color color = text.GetDrawColor();
    const std::string shown = text.GetParsedText();
    if (!_textReady || color.A <= 0.0f || shown.empty()) {
        return;
    }
    const Rect box = ScreenRect(text, camera);
    const Rect local = text.GetRectTransform().GetRect();
    const float pixelsPerUnit = local.Height > 0.0f ? box.Height / local.Height : 1.0f;
    const int pixelSize = static_cast<int>(std::lround(text.GetFontSize() * pixelsPerUnit));
    const int wrap = text.GetWordWrap() ? std::max(1, static_cast<int>(box.Width)) : 0;
    const TextBitmap bitmap = _text.Rasterize(shown, pixelSize, wrap);
    if (bitmap.Width == 0 || bitmap.Height == 0) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _textTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.Width, bitmap.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Rgba.data());
    const int anchor = static_cast<int>(text.GetAlignment());
    const int column = anchor % 3;
    const int row = anchor / 3;
    const float w = static_cast<float>(bitmap.Width);
    const float h = static_cast<float>(bitmap.Height);
    const float x = column == 0   ? box.X
                    : column == 1 ? box.X + (box.Width - w) * 0.5f
                                  : box.X + box.Width - w;
    const float y = row == 0 ? box.Y + box.Height - h : row == 1 ? box.Y + (box.Height - h) * 0.5f : box.Y;
    if (text.GetOverflow() != TextOverflow::Overflow) {
        GLint scissor[4] = {0, 0, _width, _height};
        if (glIsEnabled(GL_SCISSOR_TEST) != 0) {
            glGetIntegerv(GL_SCISSOR_BOX, scissor);
        }
        const float xMin = std::max(static_cast<float>(scissor[0]), box.X);
        const float yMin = std::max(static_cast<float>(scissor[1]), box.Y);
        const float xMax = std::min(static_cast<float>(scissor[0] + scissor[2]), box.X + box.Width);
        const float yMax = std::min(static_cast<float>(scissor[1] + scissor[3]), box.Y + box.Height);
        if (xMax <= xMin || yMax <= yMin) {
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(xMin), static_cast<GLint>(yMin), static_cast<GLsizei>(xMax - xMin),
                  static_cast<GLsizei>(yMax - yMin));
    }
    DrawTexture(_textTexture, Rect{std::round(x), std::round(y), w, h}, color);
}

void GlRenderBackend::DrawOverlay(World&, const DebugDrawBuffer& overlay) {
    Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const Rect pixels = camera->GetPixelRect();
    glViewport(static_cast<GLint>(pixels.X), static_cast<GLint>(pixels.Y), static_cast<GLsizei>(pixels.Width),
               static_cast<GLsizei>(pixels.Height));
    std::vector<ColorVertex> lines;
    for (const DebugSegment& segment : overlay.GetSegments()) {
        lines.push_back({segment.From, segment.Color});
        lines.push_back({segment.To, segment.Color});
    }
    DrawColored(lines, GL_LINES, camera->GetProjectionMatrix() * camera->GetViewMatrix());
    glViewport(0, 0, _width, _height);
    if (!_textReady) {
        return;
    }
    for (const DebugLabel& label : overlay.GetLabels()) {
        const Vector3 screen = camera->WorldToScreenPoint(label.Position);
        if (!(screen.z > 0.0f)) {
            continue;
        }
        const TextBitmap bitmap = _text.Rasterize(label.Text, 14, 0);
        if (bitmap.Width == 0) {
            continue;
        }
        glBindTexture(GL_TEXTURE_2D, _textTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.Width, bitmap.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.Rgba.data());
        DrawTexture(_textTexture,
                    Rect{std::round(screen.x), std::round(screen.y), static_cast<float>(bitmap.Width),
                         static_cast<float>(bitmap.Height)},
                    label.Color);
    }
}

bool GlRenderBackend::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!_ready || _width <= 0 || _height <= 0) {
        return false;
    }
    width = _width;
    height = _height;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomFirst(stride * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    rgba.resize(bottomFirst.size());
    for (int y = 0; y < height; ++y) {
        std::copy_n(bottomFirst.begin() +
                        static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(height - 1 - y)),
                    stride, rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y)));
    }
    // The window's alpha channel is not the picture's: screenshots are opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return true;
}

} // namespace Engine
