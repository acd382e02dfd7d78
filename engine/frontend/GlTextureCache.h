#pragma once
// GL textures of the renderer: each sprite's texture file loaded once (by content path, shared by
// every sprite that names it), a white texture for untextured draws, and the scratch cards' erase
// masks uploaded as single-channel textures when their revision changes. A texture file that cannot
// be read is logged once and the sprite draws as its colour.
#include <cstdint>
#include <map>
#include <string>

#include <epoxy/gl.h>

#include "engine/core/ObjectRegistry.h"

namespace Engine {

class ScratchSurface;
class Sprite;

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Makes the white texture.
    void Init();
    // Frees every texture.
    void Release();
    // One opaque white pixel.
    GLuint White() const { return _white; }
    // The sprite's texture (rows uploaded bottom first, so v = 0 is its bottom row, as sprite rects
    // count); White() for a null sprite, one without a texture, or one whose file does not load.
    GLuint SpriteTexture(const Sprite* sprite);
    // The surface's erase mask (0 covered, 1 erased in the red channel), uploaded again when changed.
    GLuint ScratchMask(const ScratchSurface& surface);
    // Frees the masks of surfaces that no longer exist.
    void Prune();
    // Texture files loaded (for tests of the caching).
    std::size_t LoadedFileCount() const { return _files.size(); }

private:
    struct MaskEntry {
        GLuint Texture = 0;
        std::uint64_t Revision = 0;
    };

    std::map<std::string, GLuint> _files;
    std::map<ObjectId, MaskEntry> _masks;
    GLuint _white = 0;
};

} // namespace Engine
