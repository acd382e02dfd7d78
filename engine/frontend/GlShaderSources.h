#pragma once
// The GLSL sources of the renderer's programs (OpenGL 3.3 core). The UI program comes in variants,
// one per combination of the UI-effect features a preset uses, so plain UI pays for no effect.
#include <string>

namespace Engine {

class GlShaderSources {
public:
    // Meshes lit by one directional light plus ambient; with uOutline > 0 the vertices are pushed out
    // on screen, away from the shape's centre, by that many pixels (the outline shell).
    static const char* LitVertex();
    static const char* LitFragment();
    // Per-vertex colours: lines, particles, debug shapes.
    static const char* ColorVertex();
    static const char* ColorFragment();
    // Textured and tinted: UI images and texts, sprite views; a covering mask (scratch cards) when
    // uUseMask is set. Positions in world or screen space through uMvp.
    static const char* UiVertex();
    // The fragment program with the grayscale and blur effects compiled in or out.
    static std::string UiFragment(bool grayscale, bool blur);
};

} // namespace Engine
