/*
 * Checks what the three template lookups return with the shipped content folder and with one that
 * does not exist. Each test points the data path at its folder before the first lookup, and the
 * fixture puts the earlier path back.
 */
#include "game/debug/DebugSos.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "framework/boot/FrameworkBoot.h"
#include "game/common/GameTypes.h"
#include "tests/support/WorldFixture.h"

using namespace Game;

namespace {

class DebugSosTest : public WorldFixture {
protected:
    DebugSosTest() : _previous(Engine::Application::DataPath()) {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
    }
    ~DebugSosTest() override { Engine::Application::SetDataPath(_previous); }
    std::string _previous;
};

TEST_F(DebugSosTest, ShippedCatalogueLoadsCleanlyAndNamesNoTemplates) {
    Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
    for (Engine::AssetReference* reference :
         {DebugSos::ConsoleTemplate(), DebugSos::SheetTemplate(), DebugSos::PerfscopeTemplate()}) {
        // Non-null but without a path means the catalogue loaded and the entry is blank, unlike
        // the null of a missing catalogue.
        ASSERT_NE(reference, nullptr);
        EXPECT_FALSE(reference->HasPath());
    }
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(DebugSosTest, MissingCatalogueGivesNoTemplatesAndIsLogged) {
    Engine::Application::SetDataPath("/nonexistent-content");
    EXPECT_EQ(DebugSos::ConsoleTemplate(), nullptr);
    EXPECT_EQ(DebugSos::SheetTemplate(), nullptr);
    EXPECT_EQ(DebugSos::PerfscopeTemplate(), nullptr);
    // A lower bound only, so the test does not fix how many lines three failed lookups write.
    EXPECT_GE(_log.Count(Engine::LogLevel::Error), 1u);
}

} // namespace
