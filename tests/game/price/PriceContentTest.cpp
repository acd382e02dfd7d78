/*
 * Runs one coin reward through the packaged content instead of test JSON, so broken references
 * between the assets show up here. It checks the coin config and its item template, then places
 * the packaged counter under a canvas and sends it a reward. The text must hold its old number
 * during the flight and reach the balance at the end.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/collect/VxCollectConfig.h"
#include "framework/collect/VxCollectDestination.h"
#include "framework/collect/VxCollectItem.h"
#include "game/price/PriceBar.h"
#include "game/price/PriceBarCollect.h"
#include "game/price/PriceDataBlock.h"
#include "game/price/PriceSos.h"
#include "game/price/PriceTypeExtension.h"
#include "tests/game/price/PriceFixture.h"

using namespace Game;

namespace {

class PriceContentTest : public PriceTests::PriceFixture {
protected:
    // The base constructor has already run, so this replaces the temporary content folder with the
    // packaged one.
    PriceContentTest() { Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR); }
};

// The shipped coin counter receives the shipped coin flight and ends a reward on the balance.
TEST_F(PriceContentTest, CoinCounterTakesTheCoinFlightAndEndsOnTheBalance) {
    VxFramework::VxCollectConfig* coin = PriceSos::CollectConfigCoin();
    ASSERT_NE(coin, nullptr);
    ASSERT_FALSE(coin->GetSpawnTemplate().IsNull());
    EXPECT_NE(coin->GetSpawnTemplate().Instantiate().GetComponent<VxFramework::VxCollectItem>(), nullptr);
    // Even the smallest reward, 1, must show a coin.
    EXPECT_GT(coin->GetSpawnCount(1), 0);

    auto* counterTemplate = Engine::Resources::Load<Engine::TemplateAsset>("templates/price/CoinCounter");
    ASSERT_NE(counterTemplate, nullptr);
    // Set before the counter is made, so 40 is the number it opens with.
    PriceDataBlock::Get(PriceType::Coin)->SetValue(40);
    Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
    Engine::SceneObject& counter = Engine::Instantiate(*counterTemplate, &canvas.GetTransform());
    const PriceBar* bar = counter.GetComponent<PriceBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Type(), PriceType::Coin);
    ASSERT_NE(counter.GetComponent<PriceBarCollect>(), nullptr);
    const auto* destination = counter.GetComponent<VxFramework::VxCollectDestination>();
    ASSERT_NE(destination, nullptr);
    // Compares addresses: the counter must receive for the very config object that PriceSos hands
    // out, not for a similar one.
    EXPECT_EQ(destination->GetConfig(), coin);
    Step();
    const Engine::Text* text =
        counter.GetTransform().Find("Count")->GetSceneObject().GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "40");

    PriceTypeExtension::AddAndSpawnCollect(PriceType::Coin, 25, glm::vec3(0.0f));
    EXPECT_EQ(text->GetText(), "40") << "held back while the coins fly";
    // 180 frames leave time for the last coin to land, after which the text is 40 + 25.
    Step(180);
    EXPECT_EQ(text->GetText(), "65");
    EXPECT_EQ(counter.GetComponent<PriceBarCollect>()->Debt(), 0);
    // A warning logged while the assets load fails the test just as one from the flight does.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0u);
}

} // namespace
