/*
 * Checks how the boss GUI makes its music object from a template, and what it does when the
 * template or the anger bar is missing. The fixture builds a small hierarchy with known offsets,
 * so the parent, sibling order and world position of the new object can be worked out by hand.
 * Every test starts with nothing assigned to the GUI, so SetMusicTemplate has to come before
 * CreateMusic for an object to appear.
 */
#include "game/boss/BossGui.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "framework/data/DataValue.h"
#include "tests/support/WorldFixture.h"

using namespace Game;

namespace {

// A GUI root under a container that already holds another child, and a music template placed away
// from the origin.
class BossGuiTest : public WorldFixture {
protected:
    BossGuiTest()
        : _container(GetWorld().CreateObject("Container")),
          _gui(GetWorld().CreateObject("Gui", &_container.GetTransform())),
          _other(GetWorld().CreateObject("Other", &_container.GetTransform())),
          _musicTemplate(GetWorld().CreateObject("Music")) {
        _container.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        _gui.GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
        _musicTemplate.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
        _bossGui = &_gui.AddComponent<BossGui>();
    }

    Engine::SceneObject& _container;
    Engine::SceneObject& _gui;
    Engine::SceneObject& _other;
    Engine::SceneObject& _musicTemplate;
    BossGui* _bossGui = nullptr;
};

TEST_F(BossGuiTest, MusicIsPlacedUnderTheGuiThenLiftedBesideItAsTheLastSibling) {
    _bossGui->SetMusicTemplate(&_musicTemplate);
    _bossGui->CreateMusic();

    Engine::SceneObject* music = _bossGui->Music();
    ASSERT_NE(music, nullptr);
    EXPECT_NE(music, &_musicTemplate);
    EXPECT_EQ(music->GetTransform().GetParent(), &_container.GetTransform());
    // Gui holds index 0 and Other index 1, so 2 means the music was appended after both.
    EXPECT_EQ(music->GetTransform().GetSiblingIndex(), 2) << "drawn over the GUI and the other child";
    EXPECT_EQ(_gui.GetTransform().GetSiblingIndex(), 0);
    const Engine::Vector3 position = music->GetTransform().GetPosition();
    // The GUI stands at 10 + 5 = 15 and the template adds 1. A result of 11 would mean placement
    // relative to the container, and 1 placement in world space.
    EXPECT_FLOAT_EQ(position.x, 16.0f) << "the template's placement is taken relative to the GUI";
    EXPECT_FLOAT_EQ(position.y, 2.0f);
}

TEST_F(BossGuiTest, MissingPartsAreLoggedAndMakeNothing) {
    _bossGui->CreateMusic();
    EXPECT_EQ(_bossGui->Music(), nullptr);
    // Still just Gui and Other: the failed call leaves no half-made child in the container.
    EXPECT_EQ(_container.GetTransform().GetChildCount(), 2u);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "no music template"));

    EXPECT_EQ(_bossGui->AngerBar(), nullptr);
    VxFramework::DataValue<int> anger(0);
    _bossGui->ConstructAngerBar(anger, 100);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "no anger bar"));
}

} // namespace
