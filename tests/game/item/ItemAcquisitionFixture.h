#pragma once
// The shipped content with every type registered, a lifecycle hub, a canvas, and a throwaway save
// folder, so stock and coin balances start empty in every test.
#include <string>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/time/Time.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/common/GameTypes.h"
#include "game/item/ItemDataBlock.h"
#include "game/price/PriceDataBlock.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TemporarySaveFolder.h"

namespace ItemTests {

class ItemAcquisitionFixture : public UiTests::UiFixture {
protected:
    ItemAcquisitionFixture() : _previousData(Engine::Application::DataPath()) {
        Game::ItemDataBlock::ResetForTests();
        Game::PriceDataBlock::ResetForTests();
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        VxFramework::PoolTemplateShared::Init();
        VxFramework::ScriptCallback::SafeInstance();
        _canvas = &MakeCanvas("Gui");
    }
    ~ItemAcquisitionFixture() override {
        Engine::Time::SetTimeScale(1.0f);
        VxFramework::PoolTemplateShared::Init();
        Game::ItemDataBlock::ResetForTests();
        Game::PriceDataBlock::ResetForTests();
        Engine::Application::SetDataPath(_previousData);
    }

    TemporarySaveFolder _save;
    std::string _previousData;
    Engine::Canvas* _canvas = nullptr;
};

} // namespace ItemTests
