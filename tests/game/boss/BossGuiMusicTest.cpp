// Music notes: the pace, the GUI notes' strike window and arrival, the spawner on a built map, the
// guide line's geometry, and the in-world notes over the classmates and line.
#include "game/boss/BossGuiMusic.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Delegate.h"
#include "engine/random/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/StaticBus.h"
#include "framework/pool/PoolTemplateShared.h"
#include "framework/view/ViewContainer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossGuiMusicLine.h"
#include "game/boss/BossGuiMusicNote.h"
#include "game/boss/BossMusic.h"
#include "game/boss/BossMusicLine.h"
#include "game/boss/BossMusicNote.h"
#include "game/character/Character.h"
#include "game/character/CharacterManager.h"
#include "game/common/EventCharacterKillMusicNote.h"
#include "game/common/EventMapConstructed.h"
#include "game/player/Player.h"
#include "game/player/PlayerGui.h"
#include "tests/game/achievement/AchievementFixture.h"

namespace {

// The smallest HUD the notes need: the control's _objMusic refers to object 2, the button at (300,
// -200) that notes fly to. The root is inactive, and the fixture passes it to the player as it is.
constexpr const char* HudJson = R"({"objects": [{"id": 1, "name": "Hud", "active": false,
  "components": [{"type": "Game.PlayerGui"}, {"type": "Game.PlayerGuiControl", "fields": {"_objMusic": {"ref": 2}}}],
  "children": [{"id": 2, "name": "Music", "transform": {"position": [300, -200, 0]},
                "components": [{"type": "Game.ControlGuiButton"}],
                "children": [{"name": "Pulse", "components": [{"type": "VxFramework.AnimationSequence"}]}]}]}]})";

} // namespace

// Puts a player and a bot with hurt counters next to a canvas, a HUD and inactive templates for
// the note and the guide line. The tests fly single notes through Fly or run a whole spawner, and
// use Press to strike.
class BossGuiMusicTest : public AchievementTests::AchievementFixture {
protected:
    BossGuiMusicTest() {
        // The entry called "Notes" is the one Progress reads back, so strikes and misses can be
        // followed through the achievement data.
        WriteCatalogue({{"Notes", "MusicNote", 100, 0}});
        Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& views = GetWorld().CreateObject("Views", &canvas.GetTransform());
        Engine::RectTransform::Require(views);
        views.AddComponent<VxFramework::ViewContainer>();
        // Build returns a parent object, and the HUD described by the JSON is its first child.
        Engine::SceneObject& hud = Build(HudJson).GetTransform().GetChild(0)->GetSceneObject();
        _player = &MakeCharacter("Player", true);
        _bot = &MakeCharacter("Bot", false);
        GetWorld().CreateBatch([&](Engine::World& world) -> Engine::SceneObject& {
            Engine::SceneObject& object = world.CreateObject("Player Script");
            object.AddComponent<Game::Player>().Setup(_player, &hud, false);
            return object;
        });
        _player->EventDamaged.Add(Engine::Delegate<const Game::DamageInfo*>::From(
            [this](const Game::DamageInfo*) { ++_playerHurts; }, this));
        _bot->EventDamaged.Add(Engine::Delegate<const Game::DamageInfo*>::From(
            [this](const Game::DamageInfo*) { ++_botHurts; }, this));
        // The templates are inactive, so they neither fly nor turn up in searches for live notes;
        // the pool hands out copies of them.
        _noteTemplate = &GetWorld().CreateObject("Note Template");
        _noteTemplate->SetActive(false);
        _noteTemplate->AddComponent<Game::BossGuiMusicNote>();
        GetWorld().CreateObject("Image", &_noteTemplate->GetTransform()).AddComponent<Engine::Image>();
        _lineTemplate = &GetWorld().CreateObject("Line Template");
        _lineTemplate->SetActive(false);
        // The length of 100 and the alpha of 0 are the state before a line is shown. Construct
        // replaces the length and FadeIn raises the alpha.
        Engine::RectTransform::Require(*_lineTemplate).SetSizeDelta({10.0f, 100.0f});
        _lineTemplate->AddComponent<Engine::CanvasGroup>().SetAlpha(0.0f);
        _lineTemplate->AddComponent<Game::BossGuiMusicLine>();
        Step();
    }
    // The random override is shared by the whole process, so it is cleared here, or a fixed draw
    // would carry over into the next test.
    ~BossGuiMusicTest() override { Engine::Random::SetOverride({}); }

    Game::Character& MakeCharacter(const std::string& name, bool isPlayer) {
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        Game::Character& character = object.AddComponent<Game::Character>();
        character.SetIsPlayer(isPlayer);
        return character;
    }

    // Steps seconds of game time in tenths.
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 10.0f)), 0.1f); }

    // Posts the press on the bus and addresses no note directly. Notes in flight decide for
    // themselves whether the character and the moment match.
    void Press(Game::Character& character) {
        VxFramework::StaticBus<Game::EventCharacterKillMusicNote>::Post(
            Game::EventCharacterKillMusicNote(&character));
    }

    static int Progress() { return Data("Notes").Progress; }

    // A note taken from the pool and sent on a 10 s flight for the player; the counters record
    // its two callbacks.
    Game::BossGuiMusicNote& Fly(int& completes, int& nears) {
        // The callbacks hold references to the caller's counters, so these must outlive the
        // flight. A note that has finished is deactivated and goes back to the pool, which is why
        // tests can still read the returned reference after a strike or an arrival.
        auto* note = VxFramework::PoolTemplateShared::Get<Game::BossGuiMusicNote>(_noteTemplate);
        note->Construct(
            _player, 10.0f, {300.0f, -200.0f, 0.0f}, [&completes] { ++completes; }, [&nears] { ++nears; });
        return *note;
    }

    Game::Character* _player = nullptr;
    Game::Character* _bot = nullptr;
    Engine::SceneObject* _noteTemplate = nullptr;
    Engine::SceneObject* _lineTemplate = nullptr;
    int _playerHurts = 0;
    int _botHurts = 0;
};

// Steps add up from two sources, one per full 30 s of play and one per 0.3 of the anger ratio, so
// 65 s with anger 35 gives 2 + 1 = 3. The first step cuts the pause from 12 s to 7 s, where it
// stays. Every step takes one second off the flight, down to 5 s. Anger 90 counts as 2 steps
// because 0.9f / 0.3f falls just below 3 in single precision; computing in double or rounding
// would change that row.
TEST_F(BossGuiMusicTest, ThePaceSpeedsUpWithPlayTimeAndAngerInSinglePrecisionSteps) {
    Game::Boss& boss = GetWorld().CreateObject("Teacher").AddComponent<Game::Boss>();
    Game::BossGuiMusic& music = GetWorld().CreateObject("Music").AddComponent<Game::BossGuiMusic>();
    Step();
    struct Row {
        float Elapsed;
        int Anger;
        int Steps;
        float Delay;
        float Flight;
    };
    // Anger out of the default 100; elapsed seconds since the GUI began, in increasing order.
    const Row rows[] = {
        {0.0f, 0, 0, 12.0f, 10.0f},   {0.0f, 29, 0, 12.0f, 10.0f}, {0.0f, 30, 1, 7.0f, 9.0f},
        {0.0f, 60, 2, 7.0f, 8.0f},    {0.0f, 90, 2, 7.0f, 8.0f},   {0.0f, 95, 3, 7.0f, 7.0f},
        {30.5f, 0, 1, 7.0f, 9.0f},    {65.0f, 35, 3, 7.0f, 7.0f},  {120.5f, 30, 5, 7.0f, 5.0f},
        {200.0f, 100, 9, 7.0f, 5.0f},
    };
    float elapsed = 0.0f;
    for (const Row& row : rows) {
        // Play time only moves forward, so each row waits for the difference from the one before:
        // from 30.5 s to 65 s is 34.5 s.
        Wait(row.Elapsed - elapsed);
        elapsed = row.Elapsed;
        boss.AngerPoint().SetValue(row.Anger);
        EXPECT_EQ(music.GetSpeedUpSteps(), row.Steps) << row.Elapsed << " s, anger " << row.Anger;
        EXPECT_EQ(music.GetNoteSpawnDelayBetween(), row.Delay) << row.Elapsed << " s, anger " << row.Anger;
        EXPECT_EQ(music.GetNoteFlyDuration(), row.Flight) << row.Elapsed << " s, anger " << row.Anger;
    }
}

TEST_F(BossGuiMusicTest, APressStrikesOnlyInTheLastPartOfTheFlight) {
    int completes = 0;
    int nears = 0;
    Game::BossGuiMusicNote& note = Fly(completes, nears);
    Wait(7.1f);
    EXPECT_EQ(nears, 1) << "the button's highlight starts at 0.7 of the flight";
    // This already holds at 0.71 of the flight, while the press at 0.85 below does not strike, so
    // it must not be read as the strike window.
    EXPECT_TRUE(note.IsDestroyable());
    Wait(1.4f);
    Press(*_player);
    EXPECT_TRUE(note.GetSceneObject().IsActiveSelf()) << "0.85 of the flight is too early";
    // The clock is now at 7.1 + 1.4 + 1.0 = 9.5 s. The bot presses first, inside the window, to
    // show that the note ignores anyone but its own character.
    Wait(1.0f);
    Press(*_bot);
    EXPECT_TRUE(note.GetSceneObject().IsActiveSelf()) << "another character's press";
    Press(*_player);
    EXPECT_FALSE(note.GetSceneObject().IsActiveSelf()) << "0.95 strikes and gives the note back";
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(nears, 1);
    EXPECT_EQ(note.GetCharacter(), nullptr);
    EXPECT_EQ(Progress(), 1);
    // Runs past 10 s, when the note would have arrived. A struck note must not hurt the player or
    // complete a second time.
    Wait(1.0f);
    EXPECT_EQ(_playerHurts, 0);
    EXPECT_EQ(completes, 1);
}

TEST_F(BossGuiMusicTest, OnePressStrikesEveryNoteInItsWindowAndAMissHurtsAndResetsProgress) {
    int completes = 0;
    int nears = 0;
    Game::BossGuiMusicNote& first = Fly(completes, nears);
    // The second note starts 0.3 s later, so after another 9.3 s the two are at 9.6 s and 9.3 s of
    // their 10 s flights. One press takes both, and each counts separately towards progress and
    // completion.
    Wait(0.3f);
    Game::BossGuiMusicNote& second = Fly(completes, nears);
    Wait(9.3f);
    Press(*_player);
    EXPECT_FALSE(first.GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(second.GetSceneObject().IsActiveSelf()) << "0.93 of its flight is inside the window too";
    EXPECT_EQ(Progress(), 2);
    EXPECT_EQ(completes, 2);

    Game::BossGuiMusicNote& third = Fly(completes, nears);
    EXPECT_TRUE(&third == &first || &third == &second) << "a struck note is reused";
    // No press comes this time. At 9.0 s the note is still flying and harmless, and at 10.2 s it
    // has arrived: the player is hurt once and progress drops from 2 to 0. The completion callback
    // runs for an arrival as well as for a strike, which brings the count to 3.
    Wait(9.0f);
    EXPECT_TRUE(third.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(_playerHurts, 0);
    Wait(1.2f);
    EXPECT_FALSE(third.GetSceneObject().IsActiveSelf()) << "arrived";
    EXPECT_EQ(_playerHurts, 1);
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(completes, 3);
}

TEST_F(BossGuiMusicTest, OnABuiltMapNotesFlyFromEverySpawnPointInTurnToTheMusicButton) {
    std::vector<Engine::Transform*> points;
    for (int i = 0; i < 3; ++i) {
        Engine::Transform& point = GetWorld().CreateObject("Point " + std::to_string(i)).GetTransform();
        // The points stand at x = -300, 0 and 300, all at height 400.
        point.SetPosition({-300.0f + 300.0f * static_cast<float>(i), 400.0f, 0.0f});
        points.push_back(&point);
    }
    Game::BossGuiMusic& music = GetWorld().CreateObject("Music").AddComponent<Game::BossGuiMusic>();
    music.Setup(points, _lineTemplate, _noteTemplate);
    Step();
    // This post starts the countdown to the first note, and the spawner looks up the music button
    // by then. It works with a null event, so the handler must not rely on a payload.
    VxFramework::StaticBus<Game::EventMapConstructed>::Post(nullptr);
    ASSERT_NE(Game::Player::Instance()->Gui(), nullptr);
    const Engine::Transform* button = Game::Player::Instance()->Gui()->GetTransform().Find("Music");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(music.End(), glm::vec2(button->GetPosition()));

    // Lists the spawn point of each note in flight. Notes are children of the point they left
    // from, and the checks skip guide lines and notes that are back in the pool.
    auto flying = [&] {
        std::vector<Engine::Transform*> from;
        for (Engine::Transform* point : points) {
            for (std::size_t i = 0; i < point->GetChildCount(); ++i) {
                Engine::SceneObject& child = point->GetChild(i)->GetSceneObject();
                if (child.IsActiveSelf() && child.GetComponent<Game::BossGuiMusicNote>() != nullptr) {
                    from.push_back(point);
                }
            }
        }
        return from;
    };
    // 11.9 s and then 12.1 s bracket the start of the first note to within 0.2 s.
    Wait(11.9f);
    EXPECT_TRUE(flying().empty()) << "the first note comes 12 s after the map is built";
    Wait(0.2f);
    const std::vector<Engine::Transform*> first = flying();
    ASSERT_EQ(first.size(), 1u);
    // Takes the first child, so the note has to be attached to the point before its guide line.
    const auto* note = first[0]->GetChild(0)->GetSceneObject().GetComponent<Game::BossGuiMusicNote>();
    EXPECT_FLOAT_EQ(note->Duration(), 10.0f);

    std::vector<Engine::Transform*> used = first;
    // At 24.1 s the first note has arrived, at 22 s, and the second left at 24 s. The next wait
    // repeats this at 36.1 s, so there is one note in the air at each check.
    Wait(12.0f);
    ASSERT_EQ(flying().size(), 1u) << "the first arrived before the second came";
    used.push_back(flying()[0]);
    Wait(12.0f);
    ASSERT_EQ(flying().size(), 1u);
    used.push_back(flying()[0]);
    // Three notes from three points must all differ, but the test leaves the order open.
    EXPECT_NE(used[0], used[1]);
    EXPECT_NE(used[1], used[2]);
    EXPECT_NE(used[0], used[2]);
    EXPECT_EQ(_playerHurts, 2) << "two notes arrived unstruck";
}

// In the first case the end is 300 world units away; less the 50 unit offset that is 250, or 500
// UI units. In the second the distance is 500, leaving 450 world or 900 UI units, and the foot
// lies at 0.9 of the way, (270, 360). Up points from the foot back to the start, so the line
// shrinks towards the button.
TEST_F(BossGuiMusicTest, TheGuideLineStartsShortOfTheButtonAndShrinksTowardsIt) {
    Engine::SceneObject& parent = GetWorld().CreateObject("Half");
    parent.GetTransform().SetLocalScale(glm::vec3(0.5f));
    struct Case {
        glm::vec2 End;
        float Length;
        glm::vec2 Foot;
        glm::vec2 Up;
    };
    // 100 UI units at world scale 0.5: 2 UI units per world unit, so the 100-unit offset is 50 world units.
    const Case cases[] = {
        {{0.0f, 300.0f}, 500.0f, {0.0f, 250.0f}, {0.0f, -1.0f}},
        {{300.0f, 400.0f}, 900.0f, {270.0f, 360.0f}, {-0.6f, -0.8f}},
    };
    for (const Case& c : cases) {
        Engine::SceneObject& object =
            VxFramework::PoolTemplateShared::Get(_lineTemplate, &parent.GetTransform());
        // The line of the first case went back to the pool moved, turned and shrunk, and the
        // second case may be given the same object. Position, scale, rotation and size are
        // therefore set again before Construct measures from them.
        object.GetTransform().SetPosition(glm::vec3(0.0f));
        object.GetTransform().SetLocalScale(glm::vec3(1.0f));
        object.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* rect = object.GetComponent<Engine::RectTransform>();
        rect->SetSizeDelta({10.0f, 100.0f});
        auto* line = object.GetComponent<Game::BossGuiMusicLine>();
        line->Construct(c.End, 4.0f);
        EXPECT_FLOAT_EQ(line->ScaleFactor(), 2.0f);
        EXPECT_NEAR(rect->GetSizeDelta().y, c.Length, 1e-3f);
        const glm::vec3 position = object.GetTransform().GetPosition();
        EXPECT_NEAR(position.x, c.Foot.x, 1e-3f);
        EXPECT_NEAR(position.y, c.Foot.y, 1e-3f);
        const glm::vec3 up = object.GetTransform().Up();
        EXPECT_NEAR(up.x, c.Up.x, 1e-5f);
        EXPECT_NEAR(up.y, c.Up.y, 1e-5f);
        line->FadeIn();
        // Two of the line's four seconds have passed, so half the length is left. The 3 percent
        // tolerance, 15 units of 500, leaves room for the 0.1 s steps.
        Wait(2.0f);
        EXPECT_NEAR(rect->GetSizeDelta().y, c.Length / 2.0f, c.Length * 0.03f);
        EXPECT_FLOAT_EQ(object.GetComponent<Engine::CanvasGroup>()->GetAlpha(), 1.0f);
        line->FadeOut();
        // At 4.5 s both the shrinking and the fade are over.
        Wait(2.5f);
        EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, 0.0f);
        EXPECT_FLOAT_EQ(object.GetComponent<Engine::CanvasGroup>()->GetAlpha(), 0.0f);
        EXPECT_FALSE(object.IsActiveSelf()) << "back in the pool after the fade";
    }
}

TEST_F(BossGuiMusicTest, InWorldNotesGoToEachClassmateInTurnAndChanceDecidesTheHurt) {
    Game::Character& other = MakeCharacter("Other Bot", false);
    int otherHurts = 0;
    other.EventDamaged.Add(Engine::Delegate<const Game::DamageInfo*>::From(
        [&](const Game::DamageInfo*) { ++otherHurts; }, this));
    GetWorld()
        .CreateObject("Characters")
        .AddComponent<Game::CharacterManager>()
        .SetCharacters({_player, _bot, &other});
    Engine::SceneObject& noteTemplate = GetWorld().CreateObject("World Note");
    noteTemplate.SetActive(false);
    noteTemplate.AddComponent<Game::BossMusicNote>().SetDuration(4.0f);
    // Every draw gives the top of its range: pauses of 3 s, and every chance above one half.
    Engine::Random::SetOverride([] { return 0xFFFFFFFFu; });
    Game::BossMusic& music = GetWorld().CreateObject("World Music").AddComponent<Game::BossMusic>();
    music.Setup(&noteTemplate, {2.0f, 3.0f}, {0.0f, 2.0f, 0.0f});
    // Set after the spawner exists but before its first note, so the note has to read the position
    // when it leaves: (1, 0, 0) plus the offset (0, 2, 0) gives (1, 2, 0).
    _bot->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    Wait(1.5f);
    ASSERT_EQ(music.Characters().size(), 2u) << "the player gets no notes";

    // Finds the active note that belongs to the given character among the spawner's children, or
    // gives null. The cast on the last return is needed because both returns must deduce the same
    // pointer type.
    auto flyingOver = [&](const Game::Character& character) {
        for (std::size_t i = 0; i < music.GetTransform().GetChildCount(); ++i) {
            const Engine::SceneObject& child = music.GetTransform().GetChild(i)->GetSceneObject();
            const auto* note = child.GetComponent<Game::BossMusicNote>();
            if (child.IsActiveSelf() && note != nullptr && note->GetCharacter() == &character) {
                return note;
            }
        }
        return static_cast<const Game::BossMusicNote*>(nullptr);
    };
    // The clock is at 3.1 s, just after the first note left for the bot. The following wait takes
    // it to 7.2 s: the bot's note ended at 7 s, and the other classmate's has been flying since 6
    // s.
    Wait(1.6f);
    const Game::BossMusicNote* note = flyingOver(*_bot);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetTransform().GetPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(flyingOver(other), nullptr);
    Wait(4.1f);
    EXPECT_EQ(_botHurts, 1);
    EXPECT_EQ(flyingOver(*_bot), nullptr);
    ASSERT_NE(flyingOver(other), nullptr) << "the next classmate's note came 3 s after the first";

    // A strike in the window gives the note back unharmed, and its end never comes.
    Wait(2.6f);
    Press(other);
    EXPECT_EQ(flyingOver(other), nullptr);
    Wait(0.7f);
    EXPECT_EQ(otherHurts, 0);
    EXPECT_EQ(_playerHurts, 0);
}

// The GUI spawner gets an empty list of points, and the registry holds just the player, who
// receives no in-world notes. Both spawners must sit idle through the whole wait.
TEST_F(BossGuiMusicTest, WithoutSpawnPointsOrClassmatesNothingIsSpawnedAndNothingFails) {
    Game::BossGuiMusic& gui = GetWorld().CreateObject("Music").AddComponent<Game::BossGuiMusic>();
    gui.Setup({}, _lineTemplate, _noteTemplate);
    Engine::SceneObject& noteTemplate = GetWorld().CreateObject("World Note");
    noteTemplate.SetActive(false);
    noteTemplate.AddComponent<Game::BossMusicNote>();
    GetWorld().CreateObject("Characters").AddComponent<Game::CharacterManager>().SetCharacters({_player});
    GetWorld()
        .CreateObject("World Music")
        .AddComponent<Game::BossMusic>()
        .Setup(&noteTemplate, {1.0f, 2.0f}, glm::vec3(0.0f));
    Step();
    // Counted after the setup step, so the final comparison covers only errors raised while the
    // spawners run.
    const std::size_t errors = _log.Count(Engine::LogLevel::Error);
    VxFramework::StaticBus<Game::EventMapConstructed>::Post(nullptr);
    // 40 s is far beyond the first GUI note at 12 s and the longest in-world pause of 2 s, so a
    // spawner that was going to act would have done so.
    Wait(40.0f);
    EXPECT_TRUE(GetWorld().FindObjectsByType<Game::BossGuiMusicNote>().empty());
    EXPECT_TRUE(GetWorld().FindObjectsByType<Game::BossMusicNote>().empty());
    EXPECT_EQ(_playerHurts, 0);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), errors);
}

TEST_F(BossGuiMusicTest, AnInWorldLineSpansItsTwoPointsAndFadesBetweenItsColourPairs) {
    Engine::SceneObject& object = GetWorld().CreateObject("Line");
    Engine::LineRenderer& renderer = object.AddComponent<Engine::LineRenderer>();
    Game::BossMusicLine& line = object.AddComponent<Game::BossMusicLine>();
    line.Construct({0.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 3.0f});
    ASSERT_EQ(renderer.GetPositionCount(), 2u);
    EXPECT_EQ(renderer.GetPosition(0), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(renderer.GetPosition(1), glm::vec3(2.0f, 1.0f, 3.0f));
    // Starting from opaque black shows that FadeIn changes the colour and does not find it white
    // already. FadeOut then lowers the alpha alone and leaves the white, and both ends of the line
    // must follow.
    renderer.SetStartColor({0.0f, 0.0f, 0.0f, 1.0f});
    renderer.SetEndColor({0.0f, 0.0f, 0.0f, 1.0f});
    line.FadeIn();
    // Half a second is enough for either fade, and the exact comparison requires it to land on its
    // final colour.
    Wait(0.5f);
    EXPECT_EQ(renderer.GetStartColor(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(renderer.GetEndColor(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    line.FadeOut();
    Wait(0.5f);
    EXPECT_EQ(renderer.GetStartColor(), Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(renderer.GetEndColor(), Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
}
