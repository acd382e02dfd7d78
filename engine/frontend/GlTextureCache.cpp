/*
 * Creates GL textures on first request and hands out their names, which stay owned by the cache.
 * Sprite files are kept by path until Release, while scratch masks are kept by object id,
 * refreshed by revision and dropped by Prune once their surface is gone. Init must come first,
 * because the white texture stands in wherever a sprite has no usable file.
 */
#include "engine/frontend/GlTextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/frontend/PngReader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui_effects/ScratchSurface.h"

namespace Engine {
namespace {

// Leaves the new texture bound, so callers can upload straight away. The minifying filter must be
// set: GL's default expects mipmaps, and a texture without them would be incomplete.
GLuint MakeTexture(GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace

GlTextureCache::~GlTextureCache() {
    Release();
}

void GlTextureCache::Init() {
    if (_white != 0) {
        return;
    }
    _white = MakeTexture(GL_NEAREST);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

// Paths whose file failed to load map to the shared white texture, so it is skipped in the loop
// and deleted once at the end.
void GlTextureCache::Release() {
    for (auto& [path, texture] : _files) {
        if (texture != _white) {
            glDeleteTextures(1, &texture);
        }
    }
    _files.clear();
    for (auto& [id, mask] : _masks) {
        glDeleteTextures(1, &mask.Texture);
    }
    _masks.clear();
    if (_white != 0) {
        glDeleteTextures(1, &_white);
        _white = 0;
    }
}

GLuint GlTextureCache::SpriteTexture(const Sprite* sprite) {
    if (sprite == nullptr || sprite->GetTexture().empty()) {
        return _white;
    }
    const std::string& path = sprite->GetTexture();
    const auto found = _files.find(path);
    if (found != _files.end()) {
        return found->second;
    }
    PngImage image;
    // Remains white if reading fails, and is stored under the path all the same, so a bad file is
    // not read again at every draw.
    GLuint texture = _white;
    if (PngReader::ReadFile(Application::DataPath() + "/" + path, image)) {
        texture = MakeTexture(GL_LINEAR);
        // Bottom row first: GL's first row is t = 0, which is where sprite rects count from.
        const std::size_t stride = static_cast<std::size_t>(image.Width) * 4;
        // Rows are copied in reverse: in an image 4 rows high, row 0 goes to row 3. The stride
        // counts four bytes per pixel.
        std::vector<std::uint8_t> flipped(image.Rgba.size());
        for (int y = 0; y < image.Height; ++y) {
            std::copy_n(
                image.Rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y)),
                stride,
                flipped.begin() +
                    static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(image.Height - 1 - y)));
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.Width, image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.data());
    }
    _files.emplace(path, texture);
    return texture;
}

// Looking up the id creates an empty entry for a new surface. The fresh flag forces the first
// upload even if the surface's revision equals the entry's initial 0.
GLuint GlTextureCache::ScratchMask(const ScratchSurface& surface) {
    MaskEntry& entry = _masks[surface.GetId()];
    const bool fresh = entry.Texture == 0;
    if (fresh) {
        entry.Texture = MakeTexture(GL_LINEAR);
    }
    if (fresh || entry.Revision != surface.GetMaskRevision()) {
        const glm::ivec2 size = surface.GetMaskSize();
        glBindTexture(GL_TEXTURE_2D, entry.Texture);
        // Mask rows are one byte per pixel and tightly packed. With GL's default alignment of 4, a
        // 5-pixel row would be read as 8 bytes and the picture would shear.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The mask's rows run from the bottom, as GL's do.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                     surface.GetMask().data());
        entry.Revision = surface.GetMaskRevision();
    }
    return entry.Texture;
}

// Ids are checked against the registry, so no pointer to a destroyed surface is needed. erase
// returns the next entry, which keeps the iteration valid.
void GlTextureCache::Prune() {
    for (auto it = _masks.begin(); it != _masks.end();) {
        if (!ObjectRegistry::IsAlive(it->first)) {
            glDeleteTextures(1, &it->second.Texture);
            it = _masks.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
