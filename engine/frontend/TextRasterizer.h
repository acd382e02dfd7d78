#pragma once
// Turns strings into RGBA pixels with SDL2_ttf: one font file, opened once per pixel size; styled
// runs (rich text) are laid out by RichTextLayout and drawn in their colour, bold and italic.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/frontend/RichTextLayout.h"
#include "engine/ui/RichText.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

struct TextBitmap {
    int Width = 0;
    int Height = 0;
    // White glyphs with coverage in alpha, rows top first.
    std::vector<std::uint8_t> Rgba;
};

class TextRasterizer {
public:
    // The font used when none is given.
    static constexpr const char* DefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    ~TextRasterizer();
    // Starts the font library and checks the font file opens; false (logged) when it does not.
    bool Init(const std::string& fontFile);
    // Closes every font.
    void Shutdown();
    // The string at the pixel size, wrapped at wrapWidth pixels (0: no wrapping); empty when
    // nothing can be drawn.
    TextBitmap Rasterize(const std::string& text, int pixelSize, int wrapWidth);
    // Styled runs (sizes in units, times pixelsPerUnit) laid out by the options (pixels); pixels in
    // the runs' colours, straight alpha.
    TextBitmap RasterizeRuns(const std::vector<RichTextRun>& runs, float pixelsPerUnit,
                             const TextLayoutOptions& options);

private:
    TTF_Font* FontOfSize(int pixelSize);
    // The font of the run's pixel size with its bold and italic set; null when it cannot open.
    TTF_Font* StyledFont(const RichTextRun& run, float pixelsPerUnit);

    std::string _fontFile;
    std::map<int, TTF_Font*> _fonts;
    bool _started = false;
};

} // namespace Engine
