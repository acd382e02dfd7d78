/*
 * Walks the shipped item configurations and checks that their templates are complete enough to be
 * used. A copy of each template is taken from the pool and its components are inspected; copies
 * that shoot are also built, put in hand and fired. After a few frames the bullets are counted
 * across the whole world, and the log must hold no errors or warnings.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/common/GameTypes.h"
#include "game/item/Item.h"
#include "game/item/ItemBehaviour.h"
#include "game/item/ItemBehaviourBananaPeel.h"
#include "game/item/ItemBehaviourShoot.h"
#include "game/item/ItemBullet.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemReturnPool.h"
#include "game/item/ItemSos.h"
#include "tests/support/WorldFixture.h"

using namespace Game;

namespace {

class ItemBehaviourContentTest : public WorldFixture {
protected:
    // The component types are registered before any template is taken, since the shipped content
    // is built from them. The earlier data path is kept and put back in the destructor, because
    // the path is shared by the whole process.
    ItemBehaviourContentTest() : _previous(Engine::Application::DataPath()) {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        VxFramework::ScriptCallback::SafeInstance();
    }
    ~ItemBehaviourContentTest() override { Engine::Application::SetDataPath(_previous); }
    std::string _previous;
};

// Every shipped item does something when used: one behaviour, the return to the pool, and for
// shooters a loadable bullet.
TEST_F(ItemBehaviourContentTest, EveryItemTemplateHasOneBehaviourAndItsReturnAndEveryGunFires) {
    std::vector<ItemConfig*> all;
    for (const auto& config : ItemSos::Configs()) {
        all.push_back(config.Get());
    }
    // The basketball has its own accessor, so it is added by hand to get the same checks.
    all.push_back(ItemSos::ConfigBasketball());
    float x = 0.0f;
    for (ItemConfig* config : all) {
        ASSERT_NE(config, nullptr);
        SCOPED_TRACE(config->GetPath());
        Engine::SceneObject& copy = VxFramework::PoolTemplateShared::Get(config->Template());
        copy.GetTransform().SetPosition({x += 10.0f, 0.0f, 0.0f}); // apart, so no bullet meets a copy
        const Item* item = copy.GetComponent<Item>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ReturnPool(), copy.GetComponent<ItemReturnPool>());
        EXPECT_NE(item->ReturnPool(), nullptr);
        // The three lookups are added up and the sum must be one. This relies on no component
        // being found by two of them, as it would then count twice.
        const std::size_t behaviours = copy.GetComponents<ItemBehaviour>().size() +
                                       copy.GetComponents<ItemBehaviourBananaPeel>().size() +
                                       copy.GetComponents<ItemBehaviourShoot>().size();
        EXPECT_EQ(behaviours, 1u);
        if (copy.GetComponent<ItemBehaviourShoot>() != nullptr) {
            Item* shooter = copy.GetComponent<Item>();
            shooter->Construct(config, nullptr);
            shooter->Idle();
            // The position is set again after Construct and Idle, so the shot starts from this
            // copy's own place whatever those calls did to the transform.
            copy.GetTransform().SetPosition({x, 0.0f, 0.0f});
            shooter->Use({0.0f, 0.0f, 1.0f});
        }
    }
    // A bullet is placed first and launched some frames later, so the world has to run before the
    // bullets and the log are checked.
    Step(3);
    const auto bullets = GetWorld().FindObjectsByType<ItemBullet>(true);
    EXPECT_EQ(bullets.size(), 5u) << "each of the five guns fired its first bullet";
    for (ItemBullet* bullet : bullets) {
        EXPECT_NE(bullet->Body(), nullptr);
    }
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0u);
}

} // namespace
