/*
 * Walks the shipped item catalogue and checks that each config leads to a working item. The
 * fixture points the engine at the real content directory; the test then gathers the configs of
 * ItemSos and the separately held basketball, instantiates each template and looks for its Item,
 * body and collider. Types and prices go into sets along the way, so the closing counts measure
 * variety and ignore repeats.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/boot/FrameworkBoot.h"
#include "game/common/GameTypes.h"
#include "game/item/Item.h"
#include "game/item/ItemSos.h"
#include "tests/support/WorldFixture.h"

using namespace Game;

namespace {

class ItemContentTest : public WorldFixture {
protected:
    // The old data path is read in the initialiser, before the body replaces it, so the destructor
    // can put it back for the tests that follow.
    ItemContentTest() : _previous(Engine::Application::DataPath()) {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
    }
    ~ItemContentTest() override { Engine::Application::SetDataPath(_previous); }
    std::string _previous;
};

TEST_F(ItemContentTest, CatalogueCoversEveryKindWithEveryPriceAndHoldableTemplates) {
    ASSERT_NE(ItemSos::Instance(), nullptr);
    std::set<ItemType> kinds;
    std::set<PriceType> prices;
    std::vector<ItemConfig*> all;
    for (const auto& config : ItemSos::Configs()) {
        ASSERT_NE(config.Get(), nullptr);
        all.push_back(config.Get());
    }
    ASSERT_NE(ItemSos::ConfigBasketball(), nullptr);
    EXPECT_EQ(ItemSos::ConfigBasketball()->Type(), ItemType::Basketball);
    all.push_back(ItemSos::ConfigBasketball());
    EXPECT_FALSE(ItemSos::ConfigsForBot().empty());
    for (ItemConfig* config : all) {
        SCOPED_TRACE(config->GetPath());
        kinds.insert(config->Type());
        prices.insert(config->Price().Type());
        EXPECT_FALSE(config->Name().empty());
        ASSERT_FALSE(config->Template().IsNull());
        Engine::SceneObject& copy = config->Template().Instantiate();
        const Item* item = copy.GetComponent<Item>();
        ASSERT_NE(item, nullptr);
        EXPECT_NE(item->Body(), nullptr);
        EXPECT_NE(item->Collider(), nullptr);
    }
    // Two configs sharing a type would add a single entry, so 23 means that many different types,
    // with the basketball counted among them.
    EXPECT_EQ(kinds.size(), 23u);
    EXPECT_FALSE(kinds.contains(ItemType::None));
    EXPECT_EQ(prices.size(), 3u) << "free, coins and advertisement";
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0u);
}

} // namespace
