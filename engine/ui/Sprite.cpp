/*
 * Describes a rectangle of a texture and its size in units, and checks those fields when the asset
 * is loaded. Read finds the PNG, takes its size from the header without decoding any pixels, and
 * then tests the other fields against it. A bad field is reported to the context and loading goes
 * on, so Read returns false only when the base class does. GetSize and GetBounds build on GetRect,
 * which falls back to the whole texture.
 */
#include "engine/ui/Sprite.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <glm/common.hpp>

#include "engine/app/Application.h"
#include "engine/content/ContentContext.h"
#include "engine/content/FieldVisitor.h"

namespace Engine {
namespace {

// The width and height stated in a PNG file's header chunk; false when the file is not a PNG.
bool ReadPngSize(const std::string& file, Vector2Int& size) {
    std::ifstream stream(file, std::ios::binary);
    // Holds the 8-byte signature, the chunk's length and type at 4 bytes each, then width and
    // height at 4 bytes each. A missing or shorter file fails the read.
    std::array<unsigned char, 24> header{};
    if (!stream.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()))) {
        return false;
    }
    static constexpr std::array<unsigned char, 8> s_signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (std::size_t i = 0; i < s_signature.size(); ++i) {
        if (header[i] != s_signature[i]) {
            return false;
        }
    }
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') {
        return false;
    }
    // Each byte is widened before the shift, so a high first byte cannot run into the sign bit of
    // an int. Bytes 0, 0, 2, 0 give 512.
    auto bigEndian = [&](std::size_t at) {
        return (std::uint32_t(header[at]) << 24) | (std::uint32_t(header[at + 1]) << 16) |
               (std::uint32_t(header[at + 2]) << 8) | std::uint32_t(header[at + 3]);
    };
    const std::uint32_t width = bigEndian(16);
    const std::uint32_t height = bigEndian(20);
    // The format caps both at 2^31 - 1 and forbids 0.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
        return false;
    }
    size = Vector2Int(static_cast<int>(width), static_cast<int>(height));
    return true;
}

std::string ContentFile(const std::string& contentPath) {
    return Application::DataPath() + "/" + contentPath;
}

} // namespace

Rect Sprite::GetRect() const {
    // A width or height that is not positive means no rectangle is set; Read relies on this when
    // it zeroes _rect.
    if (_rect.z > 0.0f && _rect.w > 0.0f) {
        return {_rect.x, _rect.y, _rect.z, _rect.w};
    }
    return {0.0f, 0.0f, static_cast<float>(_textureSize.x), static_cast<float>(_textureSize.y)};
}

void Sprite::SetPixelsPerUnit(float pixelsPerUnit) {
    // Written as a negation so that NaN is rejected too. GetSize divides by this density.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        throw std::invalid_argument("Sprite::SetPixelsPerUnit: the density must be positive and finite");
    }
    _pixelsPerUnit = pixelsPerUnit;
}

Vector2 Sprite::GetSize() const {
    return GetRect().Size() / _pixelsPerUnit;
}

Bounds Sprite::GetBounds() const {
    const Vector2 size = GetSize();
    // The pivot lies at the origin: a 2 by 1 sprite with pivot (0, 0) is centred at (1, 0.5), and
    // with pivot (0.5, 0.5) at the origin.
    const Vector2 center = (Vector2(0.5f) - _pivot) * size;
    return Bounds(Vector3(center, 0.0f), Vector3(size, 0.0f));
}

void Sprite::VisitFields(FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    VisitField(visitor, "_texture", _texture);
    VisitField(visitor, "_textureSize", _textureSize);
    VisitField(visitor, "_rect", _rect);
    VisitField(visitor, "_pivot", _pivot);
    VisitField(visitor, "_border", _border);
    VisitField(visitor, "_pixelsPerUnit", _pixelsPerUnit);
}

bool Sprite::Read(const nlohmann::json& document, ContentContext& context) {
    if (!Asset::Read(document, context)) {
        return false;
    }
    // Passing an error code makes a failed file check count as not found instead of throwing.
    std::error_code ignored;
    // A texture named in the fields wins; otherwise an asset at ui/button picks up ui/button.png
    // if that file exists.
    if (_texture.empty() && !GetPath().empty() &&
        std::filesystem::is_regular_file(ContentFile(GetPath() + ".png"), ignored)) {
        _texture = GetPath() + ".png";
    }
    if (!_texture.empty()) {
        Vector2Int size;
        if (ReadPngSize(ContentFile(_texture), size)) {
            _textureSize = size;
        } else {
            // The size read from the fields stays in use, which is why it is still checked for
            // negatives below.
            context.Error("fields._texture", "cannot read the size of the PNG file '" + _texture + "'");
        }
    }
    if (_textureSize.x < 0 || _textureSize.y < 0) {
        context.Error("fields._textureSize", "a texture size cannot be negative");
        _textureSize = Vector2Int(0);
    }
    if (!(_pixelsPerUnit > 0.0f) || !std::isfinite(_pixelsPerUnit)) {
        context.Error("fields._pixelsPerUnit", "must be positive; 100 is used");
        _pixelsPerUnit = DefaultPixelsPerUnit;
    }
    if (_border.x < 0.0f || _border.y < 0.0f || _border.z < 0.0f || _border.w < 0.0f) {
        context.Error("fields._border", "insets cannot be negative; 0 is used");
        // Works per component, so only the negative insets change: (-3, 4, 0, 2) becomes (0, 4, 0,
        // 2).
        _border = glm::max(_border, glm::vec4(0.0f));
    }
    const Rect rect = GetRect();
    // Skipped while the texture size is unknown. A rect may end exactly on the edge, but x 200
    // with width 100 reaches 300 and fails on a texture 256 wide.
    if (_textureSize.x > 0 && _textureSize.y > 0 &&
        (rect.X < 0.0f || rect.Y < 0.0f || rect.X + rect.Width > static_cast<float>(_textureSize.x) ||
         rect.Y + rect.Height > static_cast<float>(_textureSize.y))) {
        context.Error("fields._rect", "the rect lies outside the texture; the whole texture is used");
        _rect = glm::vec4(0.0f);
    }
    return true;
}

} // namespace Engine
