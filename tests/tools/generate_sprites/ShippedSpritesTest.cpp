// The shipped sprite assets load through the engine's sprite reader without a content error and
// carry what the generator's catalogue says.
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/WorldFixture.h"
#include "tools/generate_sprites/SpriteCatalogue.h"

namespace {

// Points the application's data path at the shipped content for the life of each test and restores
// the old path afterwards. The log captured by the base fixture lets the test see problems that a
// load reports without failing.
class ShippedSpritesTest : public WorldFixture {
protected:
    // The old path is saved in the initializer list, before the body replaces it.
    ShippedSpritesTest() : _previousDataPath(Engine::Application::DataPath()) {
        Engine::RegisterUiTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
    }
    ~ShippedSpritesTest() override { Engine::Application::SetDataPath(_previousDataPath); }

    std::string _previousDataPath;
};

TEST_F(ShippedSpritesTest, EverySpriteLoadsAsCatalogued) {
    for (const Tools::SpriteRecipe& recipe : Tools::SpriteCatalogue()) {
        SCOPED_TRACE(recipe.Name);
        const Engine::Sprite* sprite = Engine::Resources::Load<Engine::Sprite>("sprites/" + recipe.Name);
        // Stops the test here because the lines below dereference the sprite; the trace above
        // names the recipe.
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->GetTexture(), "sprites/" + recipe.Name + ".png");
        EXPECT_EQ(sprite->GetTextureSize(), Engine::Vector2Int(recipe.Width, recipe.Height));
        EXPECT_EQ(sprite->GetRect().Width, static_cast<float>(recipe.Width));
        EXPECT_EQ(sprite->GetRect().Height, static_cast<float>(recipe.Height));
        EXPECT_EQ(sprite->GetPivot(), Engine::Vector2(recipe.Pivot.x, recipe.Pivot.y));
        const Tools::SpriteBorder& b = recipe.Border;
        // The border vector is ordered left, bottom, right, top.
        EXPECT_EQ(sprite->GetBorder(), glm::vec4(static_cast<float>(b.Left), static_cast<float>(b.Bottom),
                                                 static_cast<float>(b.Right), static_cast<float>(b.Top)));
        EXPECT_EQ(sprite->GetPixelsPerUnit(), recipe.PixelsPerUnit);
    }
    // Checked after the loop so that the counts cover every sprite loaded.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0u);
}

} // namespace
