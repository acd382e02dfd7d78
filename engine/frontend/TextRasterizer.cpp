#include "engine/frontend/TextRasterizer.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"

namespace Engine {
namespace {

constexpr int kMaxPixelSize = 512;

} // namespace

TextRasterizer::~TextRasterizer() {
    Shutdown();
}

bool TextRasterizer::Init(const std::string& fontFile) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("text: font library failed to start: ") + TTF_GetError());
        return false;
    }
    _started = true;
    _fontFile = fontFile.empty() ? DefaultFontFile : fontFile;
    if (FontOfSize(16) == nullptr) {
        Log::Error("text: cannot open font '" + _fontFile + "': UI text is not drawn");
        return false;
    }
    return true;
}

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

} // namespace Engine
