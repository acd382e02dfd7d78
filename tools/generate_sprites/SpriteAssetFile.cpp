#include "tools/generate_sprites/SpriteAssetFile.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace Tools {

namespace {

// Shortest text that reads back as the same float, independent of the locale.
std::string Number(float value) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc()) {
        throw std::runtime_error("cannot format a number");
    }
    return std::string(buffer.data(), end);
}

std::string Array(std::initializer_list<float> values) {
    std::string text = "[";
    for (const float value : values) {
        text += (text.size() > 1 ? ", " : "") + Number(value);
    }
    return text + "]";
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

float F(int value) {
    return static_cast<float>(value);
}

} // namespace

std::string SpriteAssetFile::ToJson(const SpriteRecipe& recipe) {
    const SpriteBorder& b = recipe.Border;
    std::string text = "// " + recipe.Use + "\n";
    text += "{\"type\": \"Engine.Sprite\", \"fields\": {\n";
    text +=
        "  \"_texture\": \"" + Escaped(std::string(kContentFolder) + "/" + recipe.Name + ".png") + "\",\n";
    text += "  \"_rect\": " + Array({0.0f, 0.0f, F(recipe.Width), F(recipe.Height)}) + ",\n";
    text += "  \"_pivot\": " + Array({recipe.Pivot.x, recipe.Pivot.y}) + ",\n";
    text += "  \"_border\": " + Array({F(b.Left), F(b.Bottom), F(b.Right), F(b.Top)}) + ",\n";
    text += "  \"_pixelsPerUnit\": " + Number(recipe.PixelsPerUnit) + "\n";
    text += "}}\n";
    return text;
}

std::string SpriteAssetFile::Readme(const std::vector<SpriteRecipe>& catalogue) {
    std::string text = R"(# Sprites

Made by `tools/generate_sprites` from shapes drawn in code (anti-aliased signed-distance shapes and a
small built-in stroke font); there are no source images. Do not edit these files by hand, this README
included: change the drawings in `tools/generate_sprites/` and regenerate. The output is the same on
every run and every build, and a test fails when the files here differ from what the tool makes:

    cmake --build build --target generate_sprites
    build/tools/generate_sprites/generate_sprites content/sprites

`generate_sprites --list` prints the catalogue without writing anything.

Each sprite is a PNG (8-bit RGBA, straight alpha, no metadata) and a sprite asset of the same name,
loaded with `Resources::Load<Engine::Sprite>("sprites/<name>")` or referenced from content as
`{"asset": "sprites/<name>"}`:

```json
// coin: counters, prices, the collect flight, rewards
{"type": "Engine.Sprite", "fields": {
  "_texture": "sprites/coin.png",
  "_rect": [0, 0, 128, 128],
  "_pivot": [0.5, 0.5],
  "_border": [0, 0, 0, 0],
  "_pixelsPerUnit": 100
}}
```

`_rect` is the whole picture in pixels, `_pivot` a fraction of its size from the bottom-left corner,
`_border` the slicing insets in pixels (left, bottom, right, top; 0 for a sprite that is not
sliced), `_pixelsPerUnit` its density. Fully transparent pixels carry the colour of their painted
neighbours, so filtering at edges does not darken them.

UI pieces (panels, buttons, bars, icons named `icon_*`) are white with grey shading: tint them with
the image colour. Pictures whose colour means something (coins, hearts, items, maps, moods, marks)
are coloured; a locked map's frame and title are greyed by the UI effect, not by other sprites.

| sprite | size | border | use |
|---|---|---|---|
)";
    for (const SpriteRecipe& recipe : catalogue) {
        const SpriteBorder& b = recipe.Border;
        const bool sliced = b.Left != 0 || b.Bottom != 0 || b.Right != 0 || b.Top != 0;
        text += "| `" + recipe.Name + "` | " + std::to_string(recipe.Width) + "x" +
                std::to_string(recipe.Height) + " | " +
                (sliced ? std::to_string(b.Left) + "," + std::to_string(b.Bottom) + "," +
                              std::to_string(b.Right) + "," + std::to_string(b.Top)
                        : "-") +
                " | " + recipe.Use + " |\n";
    }
    return text;
}

} // namespace Tools
