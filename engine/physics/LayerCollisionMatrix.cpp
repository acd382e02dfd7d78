/*
 * Holds one 32-bit mask per layer and builds the whole table from a settings document. SetCollides
 * writes both masks of a pair, so Collides can read just one of them. FromJson starts with
 * everything colliding, applies the names and then clears the ignored pairs; a bad entry is
 * reported and skipped while the rest still counts. Layer names go to the shared Layers table, not
 * into the matrix.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/camera/Layers.h"
#include "engine/content/ContentContext.h"

namespace Engine {
namespace {

// Guards the array index and the shift alike: shifting a 32-bit value by 32 or more is undefined.
void CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerCollisionMatrix::LayerCount) {
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside [0, 32)");
    }
}

// A layer given by index or name; -1 (reported) when it names none.
int ReadLayer(const nlohmann::json& value, const std::string& path, ContentContext& context) {
    if (value.is_number_integer()) {
        const auto index = value.get<std::int64_t>();
        // The range is checked on the 64-bit value before narrowing, so a huge index cannot wrap
        // into a valid layer.
        if (index >= 0 && index < LayerCollisionMatrix::LayerCount) {
            return static_cast<int>(index);
        }
        context.Error(path, "layer index " + std::to_string(index) + " is outside [0, 32)");
        return -1;
    }
    if (value.is_string()) {
        const int layer = Layers::NameToLayer(value.get<std::string>());
        if (layer < 0) {
            context.Error(path, "no layer is named '" + value.get<std::string>() + "'");
        }
        return layer;
    }
    context.Error(path, "expected a layer name or index");
    return -1;
}

void ReadNames(const nlohmann::json& layers, ContentContext& context) {
    if (!layers.is_array()) {
        context.Error("layers", "expected an array");
        return;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const nlohmann::json& entry = layers[i];
        const std::string path = "layers[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("index") || !entry.contains("name") ||
            !entry["name"].is_string()) {
            context.Error(path, "expected {\"index\": <0..31>, \"name\": <text>}");
            continue;
        }
        const nlohmann::json& index = entry["index"];
        // The type test comes first because get throws on a value that is not a number.
        if (!index.is_number_integer() || index.get<std::int64_t>() < 0 ||
            index.get<std::int64_t>() >= LayerCollisionMatrix::LayerCount) {
            context.Error(path + ".index", "expected an integer in [0, 32)");
            continue;
        }
        Layers::SetName(index.get<int>(), entry["name"].get<std::string>());
    }
}

} // namespace

LayerCollisionMatrix::LayerCollisionMatrix() {
    _masks.fill(0xffffffffu);
}

bool LayerCollisionMatrix::Collides(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    // The shift binds tighter than the &, so bit b is moved down to bit 0 and then isolated.
    return (_masks[static_cast<std::size_t>(a)] >> static_cast<unsigned>(b) & 1u) != 0;
}

void LayerCollisionMatrix::SetCollides(int a, int b, bool collides) {
    CheckLayer(a);
    CheckLayer(b);
    // Clearing the pair 8 and 9 removes bit 9 from mask 8, leaving 0xfffffdff, and bit 8 from mask
    // 9, leaving 0xfffffeff. When a equals b both references are the same mask and the second
    // write changes nothing.
    const std::uint32_t bitA = 1u << static_cast<unsigned>(a);
    const std::uint32_t bitB = 1u << static_cast<unsigned>(b);
    auto& maskA = _masks[static_cast<std::size_t>(a)];
    auto& maskB = _masks[static_cast<std::size_t>(b)];
    if (collides) {
        maskA |= bitB;
        maskB |= bitA;
    } else {
        maskA &= ~bitB;
        maskB &= ~bitA;
    }
}

std::uint32_t LayerCollisionMatrix::CollisionMask(int layer) const {
    // Unlike Collides this does not throw; an invalid layer gets an empty mask and so meets
    // nothing.
    return layer >= 0 && layer < LayerCount ? _masks[static_cast<std::size_t>(layer)] : 0u;
}

LayerCollisionMatrix LayerCollisionMatrix::FromJson(const nlohmann::json& document, ContentContext& context) {
    LayerCollisionMatrix matrix;
    if (!document.is_object()) {
        context.Error("", "expected an object with \"layers\" and \"ignore\"");
        return matrix;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "layers" && key != "ignore") {
            context.Warning(key, "unknown key");
        }
    }
    if (document.contains("layers")) {
        // Names must be set before the pairs are read, so that "ignore" can use names given in the
        // same document.
        ReadNames(document["layers"], context);
    }
    if (!document.contains("ignore")) {
        return matrix;
    }
    const nlohmann::json& ignore = document["ignore"];
    if (!ignore.is_array()) {
        context.Error("ignore", "expected an array of [layer, layer] pairs");
        return matrix;
    }
    for (std::size_t i = 0; i < ignore.size(); ++i) {
        const std::string path = "ignore[" + std::to_string(i) + "]";
        const nlohmann::json& pair = ignore[i];
        if (!pair.is_array() || pair.size() != 2) {
            context.Error(path, "expected a pair [layer, layer]");
            continue;
        }
        // Both sides are read before either is tested, so a pair with two bad layers reports both.
        const int a = ReadLayer(pair[0], path + "[0]", context);
        const int b = ReadLayer(pair[1], path + "[1]", context);
        if (a >= 0 && b >= 0) {
            matrix.SetCollides(a, b, false);
        }
    }
    return matrix;
}

} // namespace Engine
