#pragma once
// What is drawn over the game for its developers: the debug-draw shapes and labels (seen through the
// main camera), and in development builds the debug menu's current page and the performance overlay
// (its shown modules' text, and the frame-time graph of a FULL frame-rate module), each on a panel.
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/frontend/GlShader.h"
#include "engine/frontend/GlVertexStream.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

class DebugDrawBuffer;
class DebugMenu;
class GlTextureCache;
class GlUiPass;
class World;

class GlOverlayPass {
public:
    // Builds the line program and stream; false (logged) on failure.
    bool Init();
    // Frees what Init made.
    void Release();
    // Draws the shapes, then the menu (may be null) and the world's performance overlay when it has one.
    void Draw(const World& world, const DebugDrawBuffer& shapes, const DebugMenu* menu, GlUiPass& ui,
              GlTextureCache& textures, int width, int height);

private:
    struct ColorVertex {
        Vector3 Position;
        Color Tint;
    };

    void DrawShapes(const DebugDrawBuffer& shapes, GlUiPass& ui);
    // Lines of text on a dark panel with its top-left corner at a pixel position (bottom-left origin).
    void DrawPanel(const std::vector<std::string>& lines, const Vector2& topLeft, bool alignRight,
                   GlUiPass& ui, GlTextureCache& textures);

    GlShader _color;
    GlVertexStream _stream;
    int _width = 1;
    int _height = 1;
};

} // namespace Engine
