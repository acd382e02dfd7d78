// The shipped teacher template carries its senses, walking front and punisher, wired to its eyes.
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/view/ViewContainer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAttackBot.h"
#include "game/boss/BossCharacterUseItemCatcher.h"
#include "game/boss/BossEyes.h"
#include "game/boss/BossFieldOfView.h"
#include "game/boss/BossMovement.h"
#include "game/common/GameTypes.h"
#include "tests/game/boss/ShippedContentFixture.h"

namespace {

class BossSensesContentTest : public ShippedContentFixture {
protected:
    BossSensesContentTest() { AddViewContainer(); }
};

// Compares what the boss reports as its parts with the components found on the same instantiated
// copy, so a reference to some other object would fail.
TEST_F(BossSensesContentTest, TheTeacherFindsItsSensesMovementAndPunisherOnItsTemplate) {
    auto* teacher = Engine::Resources::Load<Engine::TemplateAsset>("templates/boss/Teacher");
    ASSERT_NE(teacher, nullptr);
    Engine::SceneObject& copy = Engine::Instantiate(*teacher);
    // One frame lets the components start up and find each other; errors they log while doing so
    // are caught by the loop below.
    Step();
    for (const Engine::LogEntry& entry : _log.Entries()) {
        // Entries are checked one by one, so a failure prints the offending message.
        EXPECT_NE(entry.Level, Engine::LogLevel::Error) << entry.Message;
    }
    const Game::Boss* boss = copy.GetComponent<Game::Boss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->FieldOfView(), copy.GetComponent<Game::BossFieldOfView>());
    EXPECT_EQ(boss->CharacterUseItemCatcher(), copy.GetComponent<Game::BossCharacterUseItemCatcher>());
    EXPECT_NE(copy.GetComponent<Game::BossAttackBot>(), nullptr);
    auto* movement = copy.GetComponent<Game::BossMovement>();
    ASSERT_NE(movement, nullptr);
    EXPECT_EQ(boss->Movement(), movement);
    EXPECT_EQ(movement->Agent(), copy.GetComponent<Engine::NavMeshAgent>());
    // With a turning speed of zero the teacher could never come to face anything.
    EXPECT_GT(movement->Agent()->GetAngularSpeed(), 0.0f);

    auto* eyes = copy.GetComponent<Game::BossEyes>();
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(boss->Eyes(), eyes);
    // Looking at a target beside the teacher turns the eyes away from their resting rotations.
    Engine::Transform* left = copy.GetTransform().Find("Skin/Head/Eye Left");
    // The pointer is dereferenced on the next line, so the test has to stop here if the template's
    // hierarchy no longer has this path.
    ASSERT_NE(left, nullptr);
    // Taken before a target is set, as the reference the turn is measured from.
    const Engine::Quaternion rest = left->GetLocalRotation();
    Engine::Transform& target = GetWorld().CreateObject("Target").GetTransform();
    // The offset is added to the teacher's own position, so the check does not depend on where the
    // template places it.
    target.SetPosition(copy.GetTransform().GetPosition() + Engine::Vector3(3.0f, 0.0f, 3.0f));
    eyes->SetTarget(&target);
    // The eyes turn at a limited speed, so they get a few frames to move clearly beyond the
    // one-degree threshold, which rounding alone would not reach.
    Step(5);
    EXPECT_GT(Engine::Quat::Angle(rest, left->GetLocalRotation()), 1.0f);
}

} // namespace
