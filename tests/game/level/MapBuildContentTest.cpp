// The shipped gameplay scenes once a map is built: who the character registry holds, which maps
// show the music button, what the Gym's bots aim at, and which camera the rig shows when the
// teachers' and rage bosses' cameras come on.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/camera_rig/CameraBrain.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "game/boss/Boss.h"
#include "game/boss/BossBasketball.h"
#include "game/boss/BossCamera.h"
#include "game/boss_rage/BossRage.h"
#include "game/boss_rage/BossRageCamera.h"
#include "game/bot/Bot.h"
#include "game/bot/BotLogicPhase02.h"
#include "game/bot/IBotBasketballTarget.h"
#include "game/character/Character.h"
#include "game/character/CharacterManager.h"
#include "game/common/ControlGuiButton.h"
#include "game/common/GameTypes.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerGui.h"
#include "game/player/PlayerGuiControl.h"
#include "game/progress/MapDataBlock.h"
#include "tests/support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;

// These numbers are positions in the map catalogue, so a change to its order or length has to be
// repeated here.
constexpr int MapCount = 5;
constexpr int MusicRoom = 1;
constexpr int Gym = 3;

// Runs the real content with a save folder of its own, so the chosen map index starts fresh and no
// existing progress is read or changed. The data path and save path are global to the process,
// which is why both old values are kept and put back.
class MapBuildContentTest : public WorldFixture {
protected:
    MapBuildContentTest() : _previous(Engine::Application::DataPath()) {
        // The types are registered before any scene is loaded, because content files name their
        // components by type and loading has to find them.
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        // mkdtemp writes the chosen name over the X characters, so the pattern has to be a
        // writable array and not a string literal.
        char pattern[] = "/tmp/map_build_content_XXXXXX";
        _save = ::mkdtemp(pattern);
        _previousSave = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath(_save.string());
        // Comes after the save path has changed, so that a block loaded from now on reads the
        // empty folder.
        Game::MapDataBlock::ResetForTests();
        VxFramework::ScriptCallback::SafeInstance();
    }
    ~MapBuildContentTest() override {
        // Ends the world while both paths and the save folder are still the test's own. Left to
        // the base class, this would happen only after this body had restored the paths and
        // deleted the folder.
        _world.reset();
        Game::MapDataBlock::ResetForTests();
        Engine::Application::SetPersistentDataPath(_previousSave);
        Engine::Application::SetDataPath(_previous);
        fs::remove_all(_save);
    }

    // The scene with the map of the index, stepped until the map is built.
    void Play(const char* scene, int mapIndex) {
        VxFramework::AudioManager::RegisterLoadHooks(GetWorld());
        // A failed ASSERT in a helper leaves only the helper. The calling test goes on, so it
        // still checks its own pointers before using them.
        ASSERT_TRUE(Engine::ContentScenes::Install(GetWorld()));
        GetWorld().Boot();
        // Must come before the scene is loaded, since the scene builds whichever map is current at
        // that time.
        Game::MapDataBlock::SetIndex(mapIndex);
        GetWorld().LoadScene(scene);
        // The map and the boss are loaded one after the other over several frames, so a single
        // step would be too early to look at the result.
        Step(12);
    }

    // The registry holds the player first, then exactly the bots of the scene.
    void ExpectRegistryHoldsPlayerAndBots() {
        const Game::CharacterManager* registry = Game::CharacterManager::Instance();
        ASSERT_NE(registry, nullptr);
        const auto bots = GetWorld().FindObjectsByType<Game::Bot>(true);
        EXPECT_GE(bots.size(), 3u) << "every map has its classmates";
        const auto& characters = registry->Characters();
        // The equal size together with the search below rules out strangers: with three bots the
        // registry must have four entries, the player and those three.
        ASSERT_EQ(characters.size(), bots.size() + 1);
        ASSERT_NE(Game::Player::Instance(), nullptr);
        EXPECT_EQ(characters[0].Get(), Game::Player::Instance()->Character());
        // The order of the bots is left open. Only the player has a fixed place, at the front.
        for (const Game::Bot* bot : bots) {
            bool listed = false;
            for (const auto& character : characters) {
                listed = listed || character.Get() == bot->Character();
            }
            EXPECT_TRUE(listed) << bot->GetSceneObject().GetName();
        }
    }

    // Steps a frame before asking, so that a camera switched on or off just before has been taken
    // into account. Gives null when the scene has no camera brain.
    Engine::VirtualCamera* Live() {
        Step(1);
        const auto* brain = GetWorld().FindFirstObjectByType<Engine::CameraBrain>();
        return brain != nullptr ? brain->GetLiveCamera() : nullptr;
    }
    // Gives null when there is no player camera. Tests assert that it isn't null before comparing
    // it with Live(), because two nulls would compare equal and prove nothing.
    Engine::VirtualCamera* FirstPerson() {
        const auto* camera = GetWorld().FindFirstObjectByType<Game::PlayerCamera>();
        return camera != nullptr ? camera->FirstPersonCam() : nullptr;
    }

    std::string _previous;
    std::string _previousSave;
    fs::path _save;
};

// The parameter is the map index, so each TEST_P below runs once for each map with a new fixture
// and world.
class MapBuildEveryMapTest : public MapBuildContentTest, public ::testing::WithParamInterface<int> {};

TEST_P(MapBuildEveryMapTest, PhaseOneRegistryHoldsThePlayerAndTheMapsBotsAndTheMusicButtonFollowsTheTeacher) {
    Play("Gameplay_Phase_1", GetParam());
    ExpectRegistryHoldsPlayerAndBots();
    const Game::Boss* teacher = Game::Boss::Instance();
    ASSERT_NE(teacher, nullptr);
    // True for index 1 alone; the teachers of the other four maps must not be music teachers.
    EXPECT_EQ(teacher->IsMusic(), GetParam() == MusicRoom);
    const Game::ControlGuiButton* music = Game::Player::Instance()->Gui()->Control()->ObjMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->GetSceneObject().IsActiveSelf(), teacher->IsMusic());
}

TEST_P(MapBuildEveryMapTest, PhaseTwoRegistryHoldsThePlayerAndPanickingBotsUnderTheirDirector) {
    Play("Gameplay_Phase_2", GetParam());
    ExpectRegistryHoldsPlayerAndBots();
    // Gives the bots two more frames after the build before their state is read.
    Step(2);
    for (const Game::Bot* bot : GetWorld().FindObjectsByType<Game::Bot>(true)) {
        EXPECT_EQ(bot->CurrentState(), Game::Bot::State::Panic) << "no teacher to throw at";
        // The director is looked for among the bot's parents, so a bot placed outside its
        // hierarchy fails here even if it panics.
        EXPECT_NE(bot->GetSceneObject().GetComponentInParent<Game::BotLogicPhase02>(true), nullptr);
    }
    const Game::ControlGuiButton* music = Game::Player::Instance()->Gui()->Control()->ObjMusic();
    ASSERT_NE(music, nullptr);
    // Holds for the music room as well: in phase two the button is hidden whatever the map.
    EXPECT_FALSE(music->GetSceneObject().IsActiveSelf());
}

// Range leaves out its end, so this gives the indices 0 to 4.
INSTANTIATE_TEST_SUITE_P(Maps, MapBuildEveryMapTest, ::testing::Range(0, MapCount));

TEST_F(MapBuildContentTest, TheGymsBotsAimAtItsBasketballContest) {
    Play("Gameplay_Phase_1", Gym);
    Game::BossBasketball* contest = Game::BossBasketball::Instance();
    ASSERT_NE(contest, nullptr);
    ASSERT_NE(contest->Center(), nullptr);
    // The bots look for the interface, not for this class, so the contest has to be the first
    // target found in the scene. The cast makes both sides the same pointer type.
    EXPECT_EQ(GetWorld().FindFirstObjectByType<Game::IBotBasketballTarget>(),
              static_cast<Game::IBotBasketballTarget*>(contest));
    EXPECT_EQ(contest->BasketballCenter(), contest->Center()->GetPosition());
}

TEST_F(MapBuildContentTest, TheTeachersAttackAndCutsceneCamerasWinOverThePlayersWhileOn) {
    Play("Gameplay_Phase_1", 0);
    Game::BossCamera* cameras = Game::Boss::Instance()->Camera();
    ASSERT_NE(cameras, nullptr);
    ASSERT_NE(FirstPerson(), nullptr);
    // The starting point: with no boss camera on, the player's own view is live. Each switch below
    // is undone and checked against it, so the cutscene check doesn't lean on the attack camera's
    // state.
    EXPECT_EQ(Live(), FirstPerson());
    cameras->SetAttackEnabled(true);
    EXPECT_EQ(Live(), cameras->CameraAttack());
    cameras->SetAttackEnabled(false);
    EXPECT_EQ(Live(), FirstPerson());
    cameras->SetCutsceneEnabled(true);
    EXPECT_EQ(Live(), cameras->CameraCutscene());
    cameras->SetCutsceneEnabled(false);
    EXPECT_EQ(Live(), FirstPerson());
}

TEST_F(MapBuildContentTest, TheRageBosssFocusCameraWinsOverThePlayersWhileOn) {
    Play("Gameplay_Phase_2", 0);
    ASSERT_NE(Game::BossRage::Instance(), nullptr);
    Game::BossRageCamera* camera = Game::BossRage::Instance()->Camera();
    ASSERT_NE(camera, nullptr);
    // Needed for the last comparison, which would otherwise pass if both the live camera and the
    // player's were missing.
    ASSERT_NE(FirstPerson(), nullptr);
    camera->SetFocusEnabled(true);
    EXPECT_EQ(Live(), camera->CameraFocus());
    camera->SetFocusEnabled(false);
    EXPECT_EQ(Live(), FirstPerson());
}

} // namespace
