/*
 * Loads the shipped classroom and teacher templates and checks that the teacher's animator
 * controller, cameras and map fit together. The controller must hold a float for movement speed
 * and a trigger for each listed name, with an any-state transition that uses it. The two boss
 * cameras must exist, differ and start at the off priority.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossCamera.h"
#include "game/common/GameTypes.h"
#include "game/level/Map.h"
#include "tests/game/boss/ShippedContentFixture.h"

using namespace Game;

namespace {

class BossAnimationContentTest : public ShippedContentFixture {};

TEST_F(BossAnimationContentTest, TheTeacherAnimatesEveryTriggerAndCarriesItsTwoCamerasOff) {
    auto* map = Engine::Resources::Load<Engine::TemplateAsset>("templates/maps/Classroom");
    auto* teacher = Engine::Resources::Load<Engine::TemplateAsset>("templates/boss/Teacher");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(teacher, nullptr);
    // The map goes in and gets a step before the teacher exists, because the cutscene camera is
    // expected to look at a point the map owns.
    Engine::Instantiate(*map);
    Step();
    Engine::SceneObject& copy = Engine::Instantiate(*teacher);
    Step();

    auto* front = copy.GetComponent<BossAnimator>();
    ASSERT_NE(front, nullptr);
    ASSERT_EQ(copy.GetComponent<Boss>()->Animator(), front);
    Engine::Animator* animator = front->GetAnimator();
    ASSERT_NE(animator, nullptr);
    const Engine::AnimatorController* controller = animator->GetController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetPath(), "animators/Teacher");
    const int speed = controller->FindParameter(Engine::Animator::StringToHash("Move_Speed"));
    // The index is checked before the cast below: a negative one would turn into a huge unsigned
    // index.
    ASSERT_GE(speed, 0);
    EXPECT_EQ(controller->GetParameters()[static_cast<std::size_t>(speed)].Type,
              Engine::AnimatorParameterType::Float);
    for (const char* trigger :
         {"Move", "Idle", "Hit", "Teach", "Look_Backward_Start", "Look_Backward_End", "Panic", "Attack",
          "Angry", "Stun", "Slipping", "Slipping_Stand", "Startle", "Dance", "Attack_Strong"}) {
        // Adds the trigger's name to a failure, since the loop body is the same for all of them.
        SCOPED_TRACE(trigger);
        const int parameter = controller->FindParameter(Engine::Animator::StringToHash(trigger));
        ASSERT_GE(parameter, 0);
        EXPECT_EQ(controller->GetParameters()[static_cast<std::size_t>(parameter)].Type,
                  Engine::AnimatorParameterType::Trigger);
        // One condition on the trigger in one any-state transition is enough. The transition's
        // target state and its other conditions are not looked at.
        bool taken = false;
        for (const auto& transition : controller->GetAnyStateTransitions()) {
            for (const auto& condition : transition.Conditions) {
                taken = taken || condition.Parameter == parameter;
            }
        }
        EXPECT_TRUE(taken) << "some state answers the trigger from anywhere";
    }

    auto* camera = copy.GetComponent<BossCamera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->CameraAttack(), nullptr);
    ASSERT_NE(camera->CameraCutscene(), nullptr);
    EXPECT_NE(camera->CameraAttack(), camera->CameraCutscene());
    EXPECT_EQ(camera->CameraAttack()->GetPriority(), BossCamera::PriorityOff);
    EXPECT_EQ(camera->CameraCutscene()->GetPriority(), BossCamera::PriorityOff);
    ASSERT_NE(Map::Instance(), nullptr);
    // Read from the live map, so the test holds wherever the classroom places that point.
    EXPECT_EQ(camera->CameraCutscene()->GetLookAt(), Map::Instance()->CutsceneCharacterPoint())
        << "the cutscene camera tracks the victim's place";
}

} // namespace
