#pragma once
// Draws the simulated advertisements over the game (AdsScreenLayout decides where): each visible
// view with content as a labelled panel, then a showing full-screen advertisement as a dark panel
// over the whole window, titled, with its kind and the seconds until it closes.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine {

class GlTextureCache;
class GlUiPass;
class LocalAdsService;

class GlAdsPass {
public:
    // Draws the visible views with content (sized by the world's UI scale) into a drawable of
    // width x height pixels; the viewport is left on the whole drawable.
    void DrawViews(const LocalAdsService& ads, GlUiPass& ui, GlTextureCache& textures, int width, int height);
    // Draws the showing full-screen advertisement, if any, over the whole drawable.
    void DrawFullScreen(const LocalAdsService& ads, GlUiPass& ui, GlTextureCache& textures, int width,
                        int height);

private:
    void Begin(int width, int height);
    void Fill(const Rect& pixels, const Color& color, GlUiPass& ui, GlTextureCache& textures);
    // A label centred on a pixel position; nothing without a font.
    void CentredLabel(const std::string& text, int pixelSize, float centreX, float centreY,
                      const Color& color, GlUiPass& ui);

    int _width = 1;
    int _height = 1;
};

} // namespace Engine
