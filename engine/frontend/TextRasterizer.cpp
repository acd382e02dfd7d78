/*
 * Plain strings and styled runs both end as RGBA bitmaps in memory, drawn with fonts that
 * FontOfSize opens on the first use of a pixel size and keeps in _fonts until Shutdown. Rasterize
 * hands the whole string to SDL_ttf, while RasterizeRuns first gets positioned pieces from
 * RichTextLayout and then blends them one by one into a single canvas. Bold and italic are state
 * on the shared font object, so measuring and drawing each go through StyledFont again instead of
 * keeping a font from before. Init has to come first, since no font opens until the library has
 * started.
 */
#include "engine/frontend/TextRasterizer.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/frontend/RichTextLayout.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// Both drawing paths cap the font size here, so a request for 2000 pixels is drawn at 512.
constexpr int kMaxPixelSize = 512;

// The surface as ABGR bytes (R, G, B, A in memory order); null on failure.
SDL_Surface* ToRgba(SDL_Surface* rendered) {
    // Null passes through, so a caller can wrap a render call directly and test only the final
    // result.
    if (rendered == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    // The input is freed even when the conversion failed; the caller owns just the returned
    // surface.
    SDL_FreeSurface(rendered);
    return surface;
}

} // namespace

// Shutdown leaves an empty map and a cleared _started, so running it here after an explicit call
// does no harm.
TextRasterizer::~TextRasterizer() {
    Shutdown();
}

bool TextRasterizer::Init(const std::string& fontFile) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("text: font library failed to start: ") + TTF_GetError());
        return false;
    }
    // This must be set before the probe below, because FontOfSize opens nothing while it is false.
    _started = true;
    _fontFile = fontFile.empty() ? DefaultFontFile : fontFile;
    // Size 16 is only a probe that the file opens; the font stays cached for later use. When it
    // fails, the library stays started until Shutdown.
    if (FontOfSize(16) == nullptr) {
        Log::Error("text: cannot open font '" + _fontFile + "': UI text is not drawn");
        return false;
    }
    return true;
}

// Fonts are closed before TTF_Quit because they depend on the running library. Null entries stand
// for sizes that failed to open.
void TextRasterizer::Shutdown() {
    for (auto& [size, font] : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    _fonts.clear();
    if (_started) {
        TTF_Quit();
        _started = false;
    }
}

// A failed open is stored as null too, so the same size is not tried on disk again at each draw;
// only Shutdown forgets it.
TTF_Font* TextRasterizer::FontOfSize(int pixelSize) {
    auto found = _fonts.find(pixelSize);
    if (found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* font = _started ? TTF_OpenFont(_fontFile.c_str(), pixelSize) : nullptr;
    _fonts.emplace(pixelSize, font);
    return font;
}

TextBitmap TextRasterizer::Rasterize(const std::string& text, int pixelSize, int wrapWidth) {
    TextBitmap bitmap;
    if (text.empty() || pixelSize <= 0) {
        return bitmap;
    }
    TTF_Font* font = FontOfSize(std::min(pixelSize, kMaxPixelSize));
    if (font == nullptr) {
        return bitmap;
    }
    const SDL_Color white{255, 255, 255, 255};
    // A negative width is raised to 0 before the cast, as -1 would otherwise turn into a huge
    // unsigned width.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                           static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (rendered == nullptr) {
        return bitmap;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        return bitmap;
    }
    bitmap.Width = surface->w;
    bitmap.Height = surface->h;
    bitmap.Rgba.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are copied one at a time because the surface's pitch may exceed width * 4, while
        // the bitmap is tightly packed.
        std::memcpy(bitmap.Rgba.data() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) * 4,
                    static_cast<const std::uint8_t*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return bitmap;
}

// The size is rounded and then clamped: 14 units at 1.5 pixels per unit give 21, and a result of 0
// becomes 1. The returned font is shared by all runs of that size, so its style holds only until
// the next call.
TTF_Font* TextRasterizer::StyledFont(const RichTextRun& run, float pixelsPerUnit) {
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(run.Size * pixelsPerUnit)), 1, kMaxPixelSize);
    TTF_Font* font = FontOfSize(pixelSize);
    if (font != nullptr) {
        const int style = (run.Bold ? TTF_STYLE_BOLD : 0) | (run.Italic ? TTF_STYLE_ITALIC : 0);
        // SDL_ttf drops its cached glyphs when a style is set, so an unchanged style is left
        // alone.
        if (TTF_GetFontStyle(font) != style) {
            TTF_SetFontStyle(font, style);
        }
    }
    return font;
}

TextBitmap TextRasterizer::RasterizeRuns(const std::vector<RichTextRun>& runs, float pixelsPerUnit,
                                         const TextLayoutOptions& options) {
    TextBitmap bitmap;
    // The view is copied into a string because SDL_ttf needs a terminating zero. A missing font or
    // a failed measurement counts as zero width.
    const auto measure = [&](const RichTextRun& run, std::string_view text) {
        TTF_Font* font = StyledFont(run, pixelsPerUnit);
        int width = 0;
        int height = 0;
        if (font == nullptr || TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0) {
            return 0.0f;
        }
        return static_cast<float>(width);
    };
    const auto metrics = [&](const RichTextRun& run) {
        TTF_Font* font = StyledFont(run, pixelsPerUnit);
        return font == nullptr ? TextMetrics{}
                               : TextMetrics{static_cast<float>(TTF_FontAscent(font)),
                                             static_cast<float>(TTF_FontLineSkip(font))};
    };
    const TextLayout layout = RichTextLayout::Layout(runs, measure, metrics, options);
    // Two spare columns leave room for ink past the measured width, such as a slanted last letter:
    // a width of 40.3 gives 41 + 2 = 43.
    bitmap.Width = static_cast<int>(std::ceil(layout.Width)) + 2;
    bitmap.Height = static_cast<int>(std::ceil(layout.Height));
    // The layout's own width is tested, since the padded bitmap width is 2 even for empty text.
    if (layout.Width <= 0.0f || bitmap.Height <= 0) {
        return TextBitmap{};
    }
    bitmap.Rgba.assign(static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height) * 4,
                       0);
    const SDL_Color white{255, 255, 255, 255};
    for (const TextPiece& piece : layout.Pieces) {
        const RichTextRun& run = runs[piece.Run];
        TTF_Font* font = StyledFont(run, pixelsPerUnit);
        // Pieces of only spaces and tabs have no ink; their advance is already part of the layout.
        if (font == nullptr || piece.Text.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        SDL_Surface* surface = ToRgba(TTF_RenderUTF8_Blended(font, piece.Text.c_str(), white));
        if (surface == nullptr) {
            continue;
        }
        const float tint[4] = {run.Color.R, run.Color.G, run.Color.B, run.Color.A};
        const int left = static_cast<int>(std::lround(piece.X));
        const int top = static_cast<int>(std::lround(piece.Y));
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            const int ty = top + y;
            // Glyph pixels outside the canvas are clipped here and per column below, which keeps
            // the target index inside the buffer.
            if (ty < 0 || ty >= bitmap.Height) {
                continue;
            }
            const auto* source = static_cast<const std::uint8_t*>(surface->pixels) +
                                 static_cast<std::ptrdiff_t>(y) * surface->pitch;
            for (int x = 0; x < surface->w; ++x) {
                const int tx = left + x;
                if (tx < 0 || tx >= bitmap.Width) {
                    continue;
                }
                std::uint8_t* target =
                    &bitmap.Rgba[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(bitmap.Width) +
                                  static_cast<std::size_t>(tx)) *
                                 4];
                // Straight-alpha "over": pieces rarely overlap, italics at their edges do.
                const float a = source[x * 4 + 3] / 255.0f * std::clamp(tint[3], 0.0f, 1.0f);
                const float below = target[3] / 255.0f;
                // Coverage adds up without passing 1: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
                const float out = a + below * (1.0f - a);
                // A fully transparent result is skipped, as the mix below divides by out.
                if (out <= 0.0f) {
                    continue;
                }
                for (int channel = 0; channel < 3; ++channel) {
                    const float colour =
                        source[x * 4 + channel] / 255.0f * std::clamp(tint[channel], 0.0f, 1.0f);
                    // Dividing by out turns the weighted sum back into straight colour. White at
                    // 0.5 over black at 0.5 gives 0.5 / 0.75 = 0.667, stored as 170.
                    const float mixed = (colour * a + target[channel] / 255.0f * below * (1.0f - a)) / out;
                    target[channel] = static_cast<std::uint8_t>(std::lround(mixed * 255.0f));
                }
                target[3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }
    return bitmap;
}

} // namespace Engine
