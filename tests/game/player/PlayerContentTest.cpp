/*
 * Boots a world on the project's own content folder, loads a gameplay scene and checks that the
 * player, its HUD, its cameras and its input work together there. The fixture swaps the data and
 * save paths and resets the shared data blocks, and its destructor puts them back. Tests call Load
 * first, because the constructor only prepares types and paths and leaves the world without a
 * scene. Afterwards they reach the objects through the Instance accessors of the player, the
 * teacher and the character manager.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "framework/audio/AudioManager.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/view/ViewHelper.h"
#include "game/boss/Boss.h"
#include "game/character/Character.h"
#include "game/character/CharacterManager.h"
#include "game/common/ControlGuiButton.h"
#include "game/common/GameTypes.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerGui.h"
#include "game/player/PlayerGuiControl.h"
#include "game/player/PlayerGuiHeart.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSos.h"
#include "game/progress/MapDataBlock.h"
#include "game/settings/SettingsDataBlock.h"
#include "tests/support/WorldFixture.h"

using namespace Game;
namespace fs = std::filesystem;

namespace {

class PlayerContentTest : public WorldFixture {
protected:
    // The old data path is read in the initializer list, before the body replaces it, so the
    // destructor can restore it for later tests in the process.
    PlayerContentTest() : _previous(Engine::Application::DataPath()) {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
        // writable array and not a string literal.
        char pattern[] = "/tmp/player_content_XXXXXX";
        _save = ::mkdtemp(pattern);
        _previousSave = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath(_save.string());
        // The blocks are static state shared by the tests of a process. Resetting them once the
        // save path points to the empty folder keeps progress and settings of an earlier test out
        // of this one.
        MapDataBlock::ResetForTests();
        SettingsDataBlock::ResetForTests();
        VxFramework::ScriptCallback::SafeInstance();
    }
    ~PlayerContentTest() override {
        // The world goes first, so that its objects are torn down while the blocks and the
        // temporary save folder still exist. The folder is removed last, when the save path no
        // longer points to it.
        _world.reset();
        MapDataBlock::ResetForTests();
        SettingsDataBlock::ResetForTests();
        Engine::Application::SetPersistentDataPath(_previousSave);
        Engine::Application::SetDataPath(_previous);
        fs::remove_all(_save);
    }

    // Hooks and content are installed before the world boots and the scene loads. The 30 frames
    // afterwards let the scene's objects begin and settle before a test looks at them. A failed
    // ASSERT here returns from Load only, not from the test that called it.
    void Load(const std::string& scene) {
        VxFramework::AudioManager::RegisterLoadHooks(GetWorld());
        ASSERT_TRUE(Engine::ContentScenes::Install(GetWorld()));
        GetWorld().Boot();
        GetWorld().LoadScene(scene);
        Step(30);
    }
    // Errors logged about the player, its HUD or its content.
    void ExpectNoPlayerErrors() {
        // Only entries at warning or error level that contain one of four fragments fail the test,
        // so unrelated messages of the scene are tolerated. The log is read as it stands, hence
        // the call comes after Load.
        for (const Engine::LogEntry& entry : _log.Entries()) {
            if (entry.Level == Engine::LogLevel::Error || entry.Level == Engine::LogLevel::Warning) {
                EXPECT_EQ(entry.Message.find("layer"), std::string::npos) << entry.Message;
                EXPECT_EQ(entry.Message.find("templates/player"), std::string::npos) << entry.Message;
                EXPECT_EQ(entry.Message.find("Gameplay_Phase"), std::string::npos) << entry.Message;
                EXPECT_EQ(entry.Message.find("PlayerSos"), std::string::npos) << entry.Message;
            }
        }
    }

    fs::path _save;
    std::string _previous;
    std::string _previousSave;
};

TEST_F(PlayerContentTest, PhaseOneSceneHasAPlayerWithItsHudAndTheTeacherToFocusOn) {
    Load("Gameplay_Phase_1");
    ExpectNoPlayerErrors();
    Player* player = Player::Instance();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Character(), nullptr);
    EXPECT_TRUE(player->Character()->IsPlayer());
    EXPECT_EQ(player->HeartCount().GetValue(), PlayerSos::HeartCount());
    EXPECT_EQ(PlayerSos::HeartCount(), 3);
    ASSERT_NE(CharacterManager::Instance(), nullptr);
    // The size is asserted before the first element is read, as an empty list would make the index
    // below invalid. The player is expected at index 0, ahead of the bots.
    ASSERT_EQ(CharacterManager::Instance()->Characters().size(), 4u)
        << "the player, then the classroom's three bots";
    EXPECT_EQ(CharacterManager::Instance()->Characters()[0].Get(), player->Character());

    PlayerGui* gui = player->Gui();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->GetTransform().GetParent(), VxFramework::ViewHelper::GetContainterTransform());
    // Below every view; the teacher's GUI, made after the map is built, goes first in its turn.
    const bool teacherGui = Boss::Instance() != nullptr && Boss::Instance()->GuiObject() != nullptr;
    EXPECT_EQ(gui->GetTransform().GetSiblingIndex(), teacherGui ? 1 : 0);
    ASSERT_NE(gui->Control(), nullptr);
    EXPECT_NE(gui->Control()->ObjUse(), nullptr);
    EXPECT_TRUE(gui->Control()->ObjMovement()->IsActiveSelf());
    EXPECT_FALSE(gui->Control()->ObjMusic()->GetSceneObject().IsActiveSelf()) << "no music notes here";
    EXPECT_FALSE(gui->Control()->ObjUse()->GetSceneObject().IsActiveSelf()) << "empty hand";
    PlayerGuiHeart* hearts = gui->GetSceneObject().GetComponentInChildren<PlayerGuiHeart>();
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(hearts->Items().size(), 3u);

    // Asserted here because the look-at target below is compared with the address of the teacher's
    // transform.
    ASSERT_NE(Boss::Instance(), nullptr);
    PlayerCamera* camera = player->GetSceneObject().GetComponent<PlayerCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->LookAtCam()->GetLookAt(), &Boss::Instance()->GetTransform());
    EXPECT_TRUE(camera->FirstPersonCam()->IsLive());
}

TEST_F(PlayerContentTest, ThePlayerWalksByStickAndKeysAndJumps) {
    Load("Gameplay_Phase_1");
    Player* player = Player::Instance();
    ASSERT_NE(player, nullptr);
    Engine::Transform& transform = player->GetTransform();
    const glm::vec3 start = transform.GetPosition();
    Engine::InputSystem& input = Engine::InputSystem::Of(GetWorld());
    // The half-deflected stick is written again before each of the 30 frames, and the walk must
    // cover more than 0.5 units along z.
    for (int i = 0; i < 30; ++i) {
        input.QueueControlWrite("<VirtualJoystick>/stick", {0.0f, 0.5f});
        Step();
    }
    // The stick is centred before the key walk, so that the sideways distance measured from here
    // comes from the A key alone.
    input.QueueControlWrite("<VirtualJoystick>/stick", {0.0f, 0.0f});
    const glm::vec3 walked = transform.GetPosition();
    EXPECT_GT(walked.z - start.z, 0.5f) << "forward, away from the camera's back";

    input.GetKeyboard().Press(Engine::Key::A);
    Step(30);
    input.GetKeyboard().Release(Engine::Key::A);
    EXPECT_LT(transform.GetPosition().x - walked.x, -0.5f) << "A walks left";

    PlayerMovement* movement = player->GetSceneObject().GetComponent<PlayerMovement>();
    ASSERT_NE(movement, nullptr);
    // A jump is refused in the air, so the player must stand on the ground before Space is
    // pressed.
    ASSERT_TRUE(movement->IsGrounded());
    input.GetKeyboard().Press(Engine::Key::Space);
    // The key stays down for one full frame so that the input update can see the press before the
    // release.
    Step();
    input.GetKeyboard().Release(Engine::Key::Space);
    Step(10);
    EXPECT_FALSE(movement->IsGrounded());
    // Ten frames after the release the player is still airborne; 120 more leave ample time to
    // land.
    Step(120);
    EXPECT_TRUE(movement->IsGrounded());
}

TEST_F(PlayerContentTest, PhaseTwoSceneHasAPlayerAndNoTeacher) {
    Load("Gameplay_Phase_2");
    ExpectNoPlayerErrors();
    ASSERT_NE(Player::Instance(), nullptr);
    EXPECT_NE(Player::Instance()->Gui(), nullptr);
    EXPECT_EQ(Boss::Instance(), nullptr);
}

} // namespace
