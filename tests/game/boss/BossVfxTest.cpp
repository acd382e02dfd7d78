/*
 * Checks how a BossVfx shows and hides the effect objects it was given. The three anger marks
 * follow the value set through the boss's AngerPoint, while the stun and notice marks are switched
 * by direct calls, and the boss itself can hide the notice mark when it is aimed at. Each test
 * changes one of these inputs and reads the objects' own active flags straight after, without
 * stepping the world.
 */
#include "game/boss/BossVfx.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/core/ScriptCallback.h"
#include "game/boss/Boss.h"
#include "game/boss/BossConfig.h"
#include "tests/support/WorldFixture.h"

using namespace Game;

namespace {

// A teacher with the real effects and its five effect objects; the annoyed mark starts shown, as a
// template may have it. The teacher is never stepped, so only the anger drives the marks.
class BossVfxTest : public WorldFixture {
protected:
    BossVfxTest() {
        VxFramework::ScriptCallback::SafeInstance();
        GetWorld().CreateBatch([this](Engine::World& world) -> Engine::SceneObject& {
            Engine::SceneObject& teacher = world.CreateObject("Teacher");
            auto mark = [&](const char* name, bool active) -> Engine::SceneObject& {
                Engine::SceneObject& object = world.CreateObject(name, &teacher.GetTransform());
                object.SetActive(active);
                return object;
            };
            _annoyed = &mark("Annoyed", true);
            _furious = &mark("Furious", false);
            _crazy = &mark("Crazy", false);
            _stunned = &mark("Stunned", false);
            _noticed = &mark("Noticed", false);
            _boss = &teacher.AddComponent<Boss>();
            _boss->SetConfig(&_config);
            _vfx = &teacher.AddComponent<BossVfx>();
            _vfx->SetObjects(_annoyed, _furious, _crazy, _stunned, _noticed);
            return teacher;
        });
    }

    // Joins the names of the shown anger marks with spaces, so two marks left on together give
    // "Annoyed Furious" and fail a comparison with a single name.
    std::string Marks() const {
        std::string marks;
        for (const Engine::SceneObject* mark : {_annoyed, _furious, _crazy}) {
            if (mark->IsActiveSelf()) {
                marks += marks.empty() ? mark->GetName() : " " + mark->GetName();
            }
        }
        return marks;
    }

    BossConfig _config;
    Boss* _boss = nullptr;
    BossVfx* _vfx = nullptr;
    Engine::SceneObject* _annoyed = nullptr;
    Engine::SceneObject* _furious = nullptr;
    Engine::SceneObject* _crazy = nullptr;
    Engine::SceneObject* _stunned = nullptr;
    Engine::SceneObject* _noticed = nullptr;
};

TEST_F(BossVfxTest, MarksFollowTheAngerWithTheBottomOfEachQuarterIncluded) {
    EXPECT_EQ(Marks(), "Annoyed") << "the template's state holds until the first change";
    struct Case {
        int Anger;
        const char* Marks;
    };
    // The cases run in order on one teacher, so each also checks the switch from the mark before
    // it. 24 shows nothing and 25 shows Annoyed, 150 stays Crazy, and the last drop to 10 must
    // clear that mark.
    const Case cases[] = {
        {0, ""},         {24, ""},      {25, "Annoyed"}, {49, "Annoyed"}, {50, "Furious"},
        {74, "Furious"}, {75, "Crazy"}, {100, "Crazy"},  {150, "Crazy"},  {10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("anger " + std::to_string(c.Anger));
        _boss->AngerPoint().SetValue(c.Anger);
        EXPECT_EQ(Marks(), c.Marks);
    }
}

TEST_F(BossVfxTest, TheTeacherDrivesTheNoticedMarkAndTheStunSwitchesItsEffect) {
    EXPECT_EQ(_boss->Vfx(), _vfx);
    _vfx->SetStunnedEnabled(true);
    EXPECT_TRUE(_stunned->IsActiveSelf());
    _vfx->SetStunnedEnabled(false);
    EXPECT_FALSE(_stunned->IsActiveSelf());

    _vfx->SetNoticeEnabled(true);
    EXPECT_TRUE(_noticed->IsActiveSelf());
    // The notice mark was turned on just before, so finding it off can only come from this call.
    _boss->AimingByPlayer(true);
    EXPECT_FALSE(_noticed->IsActiveSelf()) << "a teacher that has not begun is not vulnerable";

    // The stun object was left off above and 80 lies in the Crazy range, so these calls would show
    // marks if the old objects were still held.
    _vfx->SetObjects(nullptr, nullptr, nullptr, nullptr, nullptr);
    _vfx->SetStunnedEnabled(true);
    _vfx->SetNoticeEnabled(true);
    _boss->AngerPoint().SetValue(80);
    EXPECT_FALSE(_stunned->IsActiveSelf()) << "unset objects are left alone";
}

} // namespace
