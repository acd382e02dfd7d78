// The shipped music room and gym: the teacher's music notes and the basketball contest run in the
// gameplay scene built from the committed content.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/camera/Screen.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Delegate.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/core/StaticBus.h"
#include "game/boss/Boss.h"
#include "game/boss/BossBasketball.h"
#include "game/boss/BossBasketballBasket.h"
#include "game/boss/BossBasketballGoal.h"
#include "game/boss/BossBasketballGoalTop.h"
#include "game/boss/BossBasketballTimer.h"
#include "game/boss/BossGui.h"
#include "game/boss/BossGuiMusic.h"
#include "game/boss/BossGuiMusicLine.h"
#include "game/boss/BossGuiMusicNote.h"
#include "game/common/ControlGuiButton.h"
#include "game/common/EventBossBasketballTurnComplete.h"
#include "game/common/EventBossBasketballTurnStart.h"
#include "game/common/EventItemSelect.h"
#include "game/common/GameTypes.h"
#include "game/item/ItemConfig.h"
#include "game/player/Player.h"
#include "game/player/PlayerGui.h"
#include "game/player/PlayerGuiControl.h"
#include "game/progress/MapDataBlock.h"
#include "game/tutorial/TutorialDataBlock.h"
#include "tests/support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;

// The directory switches made here are process-wide, so the constructor remembers the old values
// and the destructor puts them back. Tests therefore read the shipped content but keep their save
// data in a temporary folder of their own.
class BossFeatureContentTest : public WorldFixture {
protected:
    // Types are registered before any scene is loaded, because the content names its components by
    // type. The data blocks are reset after the persistent path has moved, so each test starts
    // from an empty save folder and not from progress left by an earlier test.
    BossFeatureContentTest() : _previous(Engine::Application::DataPath()) {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        // mkdtemp replaces the six X characters in place and creates the directory, so the pattern
        // has to be a writable array and not a string literal.
        char pattern[] = "/tmp/boss_feature_content_XXXXXX";
        _save = ::mkdtemp(pattern);
        _previousSave = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath(_save.string());
        Game::MapDataBlock::ResetForTests();
        Game::TutorialDataBlock::ResetForTests();
        VxFramework::ScriptCallback::SafeInstance();
    }
    // The world goes first, while the content path, the save path and the data blocks its objects
    // may use are still in place. The folder is deleted last, once the persistent path no longer
    // points into it.
    ~BossFeatureContentTest() override {
        _world.reset();
        Game::MapDataBlock::ResetForTests();
        Game::TutorialDataBlock::ResetForTests();
        Engine::Application::SetPersistentDataPath(_previousSave);
        Engine::Application::SetDataPath(_previous);
        fs::remove_all(_save);
    }

    // The phase-1 scene with the map of the index, stepped until it is built.
    void Play(int mapIndex) {
        // Load hooks and content scenes are attached to the world before Boot, and the map index
        // and tutorial flags are set before LoadScene. The scene builds the map from the index, so
        // setting it later would build a different room.
        VxFramework::AudioManager::RegisterLoadHooks(GetWorld());
        ASSERT_TRUE(Engine::ContentScenes::Install(GetWorld()));
        GetWorld().Boot();
        Game::MapDataBlock::SetIndex(mapIndex);
        // The tutorials are done, so the map plays from its first frame.
        Game::TutorialDataBlock::SetIsCompleted(true);
        Game::TutorialDataBlock::SetIsMusicCompleted(true);
        Game::TutorialDataBlock::SetIsBasketballCompleted(true);
        GetWorld().LoadScene("Gameplay_Phase_1");
        Step(12);
    }

    // Seconds of game time in tenths.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    // Joins the error messages logged so far, one to a line. Callers compare the result with an
    // empty string, so a failing test prints the messages themselves and not just a count.
    std::string Errors() const {
        std::string text;
        for (const Engine::LogEntry& entry : _log.Entries()) {
            // The splash scene's SDK types are not part of the game's test build.
            if (entry.Level == Engine::LogLevel::Error &&
                entry.Message.find("Splash.json") == std::string::npos) {
                text += entry.Message + "\n";
            }
        }
        return text;
    }

    std::string _previous;
    std::string _previousSave;
    fs::path _save;
};

TEST_F(BossFeatureContentTest, TheMusicRoomsTeacherSendsNotesToTheMusicButton) {
    Play(1);
    Game::Boss* boss = Game::Boss::Instance();
    ASSERT_NE(boss, nullptr);
    auto* gui = dynamic_cast<Game::BossGui*>(boss->Gui());
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(gui->Music(), nullptr) << "the music room's teacher hangs the music-note GUI";
    auto* music = gui->Music()->GetComponent<Game::BossGuiMusic>();
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(music->SpawnPoints().size(), 3u);

    // The first note leaves at 12 s, so at 12.5 s it is half a second into its 10 s flight and can
    // still be inspected together with its guide line.
    Wait(12.5f);
    const Game::ControlGuiButton* button = Game::Player::Instance()->Gui()->Control()->ObjMusic();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(music->End(), glm::vec2(button->GetTransform().GetPosition()))
        << "notes aim at the music button";
    // The spawn points are laid out by the UI, so ForceUpdate settles each rectangle before its
    // position is read. A point has to be strictly inside the screen and more than 400 units from
    // the button, which leaves the note a visible path to travel.
    for (const auto& point : music->SpawnPoints()) {
        ASSERT_TRUE(point);
        Engine::RectTransform::Of(*point)->ForceUpdate();
        const glm::vec2 position(point->GetPosition());
        SCOPED_TRACE(point->GetSceneObject().GetName());
        EXPECT_GT(glm::distance(position, music->End()), 400.0f);
        EXPECT_GT(position.x, 0.0f);
        EXPECT_LT(position.x, static_cast<float>(Engine::Screen::Width()));
        EXPECT_GT(position.y, 0.0f);
        EXPECT_LT(position.y, static_cast<float>(Engine::Screen::Height()));
    }
    std::vector<Game::BossGuiMusicNote*> notes;
    // Called without an argument, the search passes over inactive objects, so a note template or a
    // note resting in the pool is not counted.
    for (Game::BossGuiMusicNote* note : GetWorld().FindObjectsByType<Game::BossGuiMusicNote>()) {
        notes.push_back(note);
    }
    ASSERT_EQ(notes.size(), 1u) << "the first note comes 12 s after the map is built";
    EXPECT_FLOAT_EQ(notes[0]->Duration(), 10.0f);
    const auto lines = GetWorld().FindObjectsByType<Game::BossGuiMusicLine>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GT(lines[0]->ScaleFactor(), 0.0f);
    // This brings the clock to 22.5 s. The first note left at 12 s and arrives at 22 s, while at
    // the opening pace of 12 s between notes the second leaves at 24 s, so the air is empty at
    // this moment.
    Wait(10.0f);
    EXPECT_TRUE(GetWorld().FindObjectsByType<Game::BossGuiMusicNote>().empty()) << "it arrived";
    EXPECT_EQ(Errors(), "");
}

TEST_F(BossFeatureContentTest, TheGymRunsItsBasketballContestTurnByTurn) {
    // The three subscriptions write into one journal, which lets the test check the order across
    // different event types. They are made before Play so that nothing posted while the map is
    // being built is missed.
    std::vector<std::string> journal;
    VxFramework::StaticBus<Game::EventBossBasketballTurnStart>::Subscribe(
        Engine::Delegate<const Game::EventBossBasketballTurnStart*>::From(
            [&](const auto* e) { journal.push_back("turn " + std::to_string(e->GetTurnIndex())); }, this));
    VxFramework::StaticBus<Game::EventBossBasketballTurnComplete>::Subscribe(
        Engine::Delegate<const Game::EventBossBasketballTurnComplete*>::From(
            [&](const auto* e) { journal.push_back("done " + std::to_string(e->GetTurnIndex())); }, this));
    VxFramework::StaticBus<Game::EventItemSelect>::Subscribe(
        Engine::Delegate<const Game::EventItemSelect*>::From(
            [&](const auto* e) {
                // Only a forced selection of a basketball is written as "ball". A missing config,
                // another item type or a selection that was not forced becomes "other" and fails
                // the comparison below.
                const bool ball =
                    e->GetConfig() != nullptr && e->GetConfig()->Type() == Game::ItemType::Basketball;
                journal.push_back(ball && e->IsForced() ? "ball" : "other");
            },
            this));
    Play(3);
    Game::BossBasketball* contest = Game::BossBasketball::Instance();
    ASSERT_NE(contest, nullptr);
    ASSERT_NE(contest->Center(), nullptr);
    // Passing true includes inactive objects. The timer needs it, since it is expected to exist
    // but stay hidden until the first turn starts.
    const auto goals = GetWorld().FindObjectsByType<Game::BossBasketballGoal>(true);
    const auto tops = GetWorld().FindObjectsByType<Game::BossBasketballGoalTop>(true);
    ASSERT_EQ(goals.size(), 1u);
    ASSERT_EQ(tops.size(), 1u);
    // The top volume sits above the goal volume, so a ball dropping through the hoop meets the top
    // one first.
    EXPECT_GT(tops[0]->GetTransform().GetPosition().y, goals[0]->GetTransform().GetPosition().y);
    // Both volumes must be triggers: they report a ball passing through, where a solid collider
    // would stop it.
    for (const Engine::Component* volume :
         {static_cast<const Engine::Component*>(goals[0]), static_cast<const Engine::Component*>(tops[0])}) {
        const auto* collider = volume->GetSceneObject().GetComponent<Engine::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->IsTrigger());
    }
    const auto timers = GetWorld().FindObjectsByType<Game::BossBasketballTimer>(true);
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_FALSE(timers[0]->GetSceneObject().IsActiveSelf());

    // At most 2 s before the contest and 1 s before its first turn.
    Wait(3.2f);
    // The 3.2 s cover the longest lead-in, 2 + 1 = 3 s, with a small margin. The size is asserted
    // first because the entries are then read by index, and the order matters: the turn is
    // announced before the ball is put in the player's hand.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "turn 0");
    EXPECT_EQ(journal[1], "ball");
    EXPECT_TRUE(timers[0]->GetSceneObject().IsActiveSelf());
    Wait(10.2f);
    ASSERT_GE(journal.size(), 3u);
    // Being the third entry, this also shows that no other item was selected and no second turn
    // began while turn 0 was running.
    EXPECT_EQ(journal[2], "done 0") << "the turn ran out";
    EXPECT_EQ(Errors(), "");
}

} // namespace
