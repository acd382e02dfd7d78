/*
 * Checks the table of layer names, which is reached through static functions but lives no longer
 * than the current World.
 */
#include "engine/camera/Layers.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

class LayersTest : public WorldFixture {};

TEST_F(LayersTest, NamesMapBothWaysAndBuildMasks) {
    Layers::SetName(8, "Player");
    Layers::SetName(9, "Bot");
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Player"), 8);
    EXPECT_EQ(Layers::NameToLayer("player"), -1) << "exact match only";
    EXPECT_EQ(Layers::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    EXPECT_EQ(Layers::LayerToName(9), "Bot");
    EXPECT_EQ(Layers::LayerToName(40), "");
    // Unknown names add no bit, so the mask is 256 + 512 = 768.
    EXPECT_EQ(Layers::GetMask({"Player", "Bot", "Missing"}), (1u << 8) | (1u << 9));
    EXPECT_THROW(Layers::SetName(32, "Out"), std::out_of_range);
}

TEST_F(LayersTest, NewWorldForgetsTheNames) {
    Layers::SetName(8, "Player");
    // Resetting first destroys the old world before the new one is built; plain assignment would
    // construct the new one while the old was still alive.
    _world.reset();
    _world = std::make_unique<World>();
    EXPECT_EQ(Layers::NameToLayer("Player"), -1);
    EXPECT_EQ(Layers::LayerToName(0), "Default");
}

} // namespace
