/*
 * Checks the shared pool that keeps reusable copies of template objects: Get hands out a parked
 * copy or makes a new one, Release deactivates and parks it, Prewarm fills a pool ahead of use and
 * ClearPool forgets what is parked. The state is static and has two sides: a pool per template,
 * read here through Parked, and a record per instance in use, read through RecordCount. Receiver
 * callbacks report to a recorder reached through a global pointer that the fixture sets for its
 * own lifetime. Several tests overlap operations, such as a release inside a release or a take
 * inside a take, to show that the bookkeeping holds.
 */
#include "framework/pool/PoolTemplateShared.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/EngineTypes.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/pool/IPoolCallbackReceiver.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

// Components are created by the world and can't be handed the fixture, so they reach its recorder
// through this pointer. It is null outside a test, and Record then drops the call.
CallRecorder* s_calls = nullptr;

void Record(const std::string& call) {
    if (s_calls != nullptr) {
        s_calls->Add(call);
    }
}

// Records "<label>.OnGet active=<0|1>" and "<label>.OnRelease active=<0|1>".
class PoolProbe : public Component, public IPoolCallbackReceiver {
    ENGINE_OBJECT_TYPE(PoolProbe, "Tests.PoolProbe", Component)
public:
    std::string Label = "probe";

    // The base class's fields are visited first, then the label. The tests count on a copy
    // reporting the same label as its template.
    void VisitFields(FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        VisitField(visitor, "_label", Label);
    }
    void OnGet() override { Record(Label + ".OnGet active=" + Active()); }
    void OnRelease() override { Record(Label + ".OnRelease active=" + Active()); }

private:
    // Asks for the state in the hierarchy, so a child whose own flag is set still reports 0 under
    // an inactive root.
    std::string Active() const { return GetSceneObject().IsActiveInHierarchy() ? "1" : "0"; }
};

// Gives its own object back to the pool whenever it is deactivated.
class AutoReturn : public Component {
    ENGINE_OBJECT_TYPE(AutoReturn, "Tests.AutoReturn", Component)
protected:
    void OnDeactivate() override { PoolTemplateShared::Release(&GetSceneObject()); }
};

// Takes an instance of another template from inside its own OnGet.
class NestedTaker : public Component, public IPoolCallbackReceiver {
    ENGINE_OBJECT_TYPE(NestedTaker, "Tests.NestedTaker", Component)
public:
    // Static, so that a copy of the taker finds the other template without any wiring. It must be
    // set before an object with this component is taken.
    static inline SceneObject* s_other = nullptr;
    void OnGet() override {
        Record("taker.OnGet");
        PoolTemplateShared::Get(s_other);
    }
    void OnRelease() override {}
};

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b) < 1e-4f;
}
// A quaternion and its negative are the same rotation, so the sign of the dot product is ignored
// and only its closeness to 1 counts.
bool Near(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

class PoolTemplateSharedTest : public WorldFixture {
protected:
    PoolTemplateSharedTest() {
        RegisterEngineTypes();
        TypeRegistry::Register(PoolProbe::StaticType());
        TypeRegistry::Register(AutoReturn::StaticType());
        TypeRegistry::Register(NestedTaker::StaticType());
        s_calls = &_calls;
        _template = &MakeTemplate("Bullet");
    }
    // Runs before _calls and the base fixture are destroyed, so a callback fired during the rest
    // of the teardown finds null and not a dead recorder.
    ~PoolTemplateSharedTest() override { s_calls = nullptr; }

    // A template kept in the scene, stored inactive, at (1, 2, 3): a root probe, an active child
    // probe and an inactive child probe.
    SceneObject& MakeTemplate(const std::string& name) {
        SceneObject& root = GetWorld().CreateObject(name);
        root.GetTransform().SetLocalPosition({1, 2, 3});
        root.AddComponent<PoolProbe>().Label = "root";
        SceneObject& trail = GetWorld().CreateObject("Trail", &root.GetTransform());
        trail.AddComponent<PoolProbe>().Label = "trail";
        SceneObject& spare = GetWorld().CreateObject("Spare", &root.GetTransform());
        spare.AddComponent<PoolProbe>().Label = "spare";
        spare.SetActive(false);
        // Only the root's own flag is cleared. Trail therefore becomes active again with an
        // activated copy while Spare stays inactive, a difference the receiver test depends on.
        root.SetActive(false);
        return root;
    }

    // Gives 0 both for an empty pool and for a template that has none, so tests that must tell the
    // two apart ask GetPool directly.
    static std::size_t Parked(SceneObject& templateObject) {
        PoolTemplate* pool = PoolTemplateShared::GetPool(templateObject);
        return pool != nullptr ? pool->CountInactive() : 0;
    }

    CallRecorder _calls;
    // The constructor makes this template in the fixture's world. One test destroys it and must
    // not use it afterwards.
    SceneObject* _template = nullptr;
};

TEST_F(PoolTemplateSharedTest, GetMakesAnActiveCopyAtTheTemplatesPlacementAndReleaseParksItForReuse) {
    SceneObject& first = PoolTemplateShared::Get(_template);
    EXPECT_NE(&first, _template);
    EXPECT_TRUE(first.IsActiveInHierarchy()) << "active although the template is stored inactive";
    EXPECT_EQ(first.GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(Near(first.GetTransform().GetPosition(), {1, 2, 3}));
    EXPECT_EQ(PoolTemplateShared::RecordCount(), 1u);

    PoolTemplateShared::Release(&first);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_TRUE(first.IsAlive()) << "parked, not destroyed";
    EXPECT_EQ(Parked(*_template), 1u);
    // An instance is either recorded as in use or counted as parked, so Release moves it from one
    // count to the other.
    EXPECT_EQ(PoolTemplateShared::RecordCount(), 0u);

    EXPECT_EQ(&PoolTemplateShared::Get(_template), &first) << "the most recently parked is reused";
    // CountAll covers parked copies and those in use, so a value of 1 after two takes shows that
    // no second copy was made.
    EXPECT_EQ(PoolTemplateShared::GetPool(_template)->CountAll(), 1u);
}

TEST_F(PoolTemplateSharedTest, ASecondReleaseOrOneOfAnUntakenObjectDoesNothing) {
    SceneObject& taken = PoolTemplateShared::Get(_template);
    PoolTemplateShared::Release(&taken);
    // The first Release removed the record, so this one finds nothing to act on; the stranger
    // below never had a record at all.
    PoolTemplateShared::Release(&taken);
    SceneObject& stranger = GetWorld().CreateObject("Stranger");
    PoolTemplateShared::Release(&stranger);
    EXPECT_EQ(Parked(*_template), 1u) << "parked once";
    EXPECT_TRUE(stranger.IsActiveSelf());
    EXPECT_TRUE(_log.Entries().empty()) << "ignored without a message";

    // If the object had been parked twice, both takes would return it and two users would share
    // one instance.
    SceneObject& again = PoolTemplateShared::Get(_template);
    SceneObject& other = PoolTemplateShared::Get(_template);
    EXPECT_EQ(&again, &taken);
    EXPECT_NE(&other, &taken);
}

// A component that gives its object back from its deactivation callback re-enters Release while the
// outer one deactivates the object; the object must still be parked only once.
TEST_F(PoolTemplateSharedTest, AReleaseFromTheInstancesOwnDeactivationParksItOnce) {
    SceneObject& returning = GetWorld().CreateObject("Returning");
    returning.AddComponent<AutoReturn>();
    // Deactivating the template runs its own AutoReturn too, but the template was never taken, so
    // that Release is ignored.
    returning.SetActive(false);

    SceneObject& taken = PoolTemplateShared::Get(&returning);
    EXPECT_NO_THROW(PoolTemplateShared::Release(&taken));
    EXPECT_EQ(Parked(returning), 1u);
    EXPECT_EQ(PoolTemplateShared::RecordCount(), 0u);

    // The single parked copy goes to the first take and leaves the pool empty, so the second take
    // has to make another one.
    SceneObject& first = PoolTemplateShared::Get(&returning);
    SceneObject* second = nullptr;
    EXPECT_NO_THROW(second = &PoolTemplateShared::Get(&returning));
    EXPECT_EQ(&first, &taken);
    EXPECT_NE(second, &first);
}

TEST_F(PoolTemplateSharedTest, ParkedInstancesThatDiedWithTheirSceneOrParentAreDroppedByGet) {
    // Both scenes are empty, so the switch below does nothing but remove the objects of the scene
    // being left.
    GetWorld().SetBuildList({{"First", nullptr}, {"Second", nullptr}});
    GetWorld().SwitchScene(0);
    SceneObject& keptTemplate = MakeTemplate("Kept");
    // The template has to survive the switch, so that its pool is still found while the parked
    // copies in it are dead.
    GetWorld().MarkPersistent(keptTemplate);

    enum class Death { SceneChange, ParentDestroyed };
    for (const Death death : {Death::SceneChange, Death::ParentDestroyed}) {
        SCOPED_TRACE(static_cast<int>(death));
        SceneObject& holder = GetWorld().CreateObject("Holder");
        // Parenting both copies to Holder ties their lives to it. Release leaves them there, so
        // they can die while parked without the pool being told.
        SceneObject& a = PoolTemplateShared::Get(&keptTemplate, &holder.GetTransform());
        SceneObject& b = PoolTemplateShared::Get(&keptTemplate, &holder.GetTransform());
        PoolTemplateShared::Release(&a);
        PoolTemplateShared::Release(&b);
        EXPECT_EQ(b.GetTransform().GetParent(), &holder.GetTransform()) << "not re-parented";
        EXPECT_EQ(Parked(keptTemplate), 2u);
        if (death == Death::SceneChange) {
            GetWorld().SwitchScene(1);
        } else {
            GetWorld().DestroyImmediate(holder);
        }
        EXPECT_FALSE(a.IsAlive());

        // Both parked entries are dead by now, so this take has to discard them and make a new
        // copy; the parked count falls from 2 to 0.
        SceneObject& fresh = PoolTemplateShared::Get(&keptTemplate);
        EXPECT_TRUE(fresh.IsAlive());
        EXPECT_TRUE(fresh.IsActiveInHierarchy());
        EXPECT_EQ(Parked(keptTemplate), 0u) << "the dead entries are gone";
        PoolTemplateShared::Release(&fresh);
        // Empties the pool so that the next round starts with newly made copies.
        PoolTemplateShared::ClearPool(&keptTemplate);
        Step();
    }
}

TEST_F(PoolTemplateSharedTest, PrewarmFillsThePoolWithoutRecordsOrReceivers) {
    PoolTemplateShared::Prewarm(_template, 0);
    ASSERT_NE(PoolTemplateShared::GetPool(_template), nullptr) << "made even for a count of 0";
    EXPECT_EQ(PoolTemplateShared::GetPool(_template)->CountAll(), 0u);

    // Sets up 2 parked copies and 1 in use before the pool is filled; clearing the recorder
    // afterwards leaves only calls made by Prewarm to be seen.
    SceneObject& a = PoolTemplateShared::Get(_template);
    SceneObject& b = PoolTemplateShared::Get(_template);
    SceneObject& inUse = PoolTemplateShared::Get(_template);
    PoolTemplateShared::Release(&a);
    PoolTemplateShared::Release(&b);
    _calls.Clear();

    // The count is a target for parked copies and not a number to add: with 2 parked, 5 - 2 = 3
    // are made. CountAll is then 5 parked plus 1 in use, 6 in all.
    PoolTemplateShared::Prewarm(_template, 5);
    EXPECT_EQ(Parked(*_template), 5u);
    EXPECT_EQ(PoolTemplateShared::GetPool(_template)->CountAll(), 6u) << "3 new copies";
    EXPECT_TRUE(_calls.Calls().empty()) << "no receiver is called";
    EXPECT_EQ(PoolTemplateShared::RecordCount(), 1u) << "only the instance in use is recorded";
    EXPECT_TRUE(inUse.IsActiveSelf()) << "instances in use are untouched";
    EXPECT_FALSE(a.IsActiveSelf());

    EXPECT_THROW(PoolTemplateShared::Prewarm(_template, -1), std::invalid_argument);
}

TEST_F(PoolTemplateSharedTest, NullTemplatesAndInstancesFailNamingTheParameter) {
    // A destroyed object must be treated just like null. No frame is stepped after this, so the
    // pointer can still be examined.
    SceneObject& gone = GetWorld().CreateObject("Gone");
    GetWorld().DestroyImmediate(gone);
    for (const PoolTemplateSource source : {PoolTemplateSource(), PoolTemplateSource(&gone)}) {
        // The list goes through the plain, parented, placed and component forms of Get as well as
        // Prewarm, since each of them takes a template and has to reject a dead one.
        for (const auto& call : std::vector<std::function<void()>>{
                 [&] { PoolTemplateShared::Get(source); }, [&] { PoolTemplateShared::Get(source, nullptr); },
                 [&] { PoolTemplateShared::Get(source, glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr); },
                 [&] { PoolTemplateShared::Get<PoolProbe>(source); },
                 [&] { PoolTemplateShared::Prewarm(source, 1); }}) {
            try {
                call();
                ADD_FAILURE() << "no failure";
            } catch (const std::invalid_argument& error) {
                // Comparing the text tells this failure from an invalid_argument thrown for
                // another reason, such as a negative Prewarm count.
                EXPECT_STREQ(error.what(), "template is null");
            }
        }
    }
    for (SceneObject* instance : {static_cast<SceneObject*>(nullptr), &gone}) {
        try {
            PoolTemplateShared::Release(instance);
            ADD_FAILURE() << "no failure";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "instance is null");
        }
    }
}

TEST_F(PoolTemplateSharedTest, PlacementOverloadsKeepTheWorldPlacementOfAReusedInstance) {
    SceneObject& parent = GetWorld().CreateObject("Parent");
    // An offset, turned and scaled parent makes local and world values differ, so a copy that kept
    // its local placement would miss the checks below.
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Quat::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale(glm::vec3(2));

    SceneObject& taken = PoolTemplateShared::Get(_template);
    // Moved while in use, away from the template's (1, 2, 3), so the reuse below can show that
    // parking and taking do not reset the placement.
    taken.GetTransform().SetPosition({5, 0, 0});
    taken.GetTransform().SetRotation(Quat::Euler(0, 30, 0));
    PoolTemplateShared::Release(&taken);

    SceneObject& reused = PoolTemplateShared::Get(_template, &parent.GetTransform());
    ASSERT_EQ(&reused, &taken);
    EXPECT_EQ(reused.GetTransform().GetParent(), &parent.GetTransform());
    EXPECT_TRUE(Near(reused.GetTransform().GetPosition(), {5, 0, 0})) << "only the parent changes";
    EXPECT_TRUE(Near(reused.GetTransform().GetRotation(), Quat::Euler(0, 30, 0)));
    // A world scale of 1 under a parent scaled by 2 means the local scale was adjusted to 0.5.
    EXPECT_TRUE(Near(reused.GetTransform().GetLossyScale(), glm::vec3(1)));
    PoolTemplateShared::Release(&reused);

    // The position and rotation are world values: they must come out unchanged even though the
    // parent has a placement of its own.
    SceneObject& placed =
        PoolTemplateShared::Get(_template, {0, 7, 0}, Quat::Euler(0, 0, 45), &parent.GetTransform());
    EXPECT_EQ(placed.GetTransform().GetParent(), &parent.GetTransform());
    EXPECT_TRUE(Near(placed.GetTransform().GetPosition(), {0, 7, 0}));
    EXPECT_TRUE(Near(placed.GetTransform().GetRotation(), Quat::Euler(0, 0, 45)));
}

TEST_F(PoolTemplateSharedTest, ClearPoolForgetsParkedCopiesWhichStayInactiveAndGetMakesANewOne) {
    SceneObject& old = PoolTemplateShared::Get(_template);
    PoolTemplateShared::Release(&old);
    // Clearing only drops the pool's entries and destroys nothing: old stays in the world,
    // inactive, and this pool won't hand it out again.
    PoolTemplateShared::ClearPool(_template);
    EXPECT_EQ(Parked(*_template), 0u);
    EXPECT_NE(PoolTemplateShared::GetPool(_template), nullptr) << "the pool stays registered";

    SceneObject& fresh = PoolTemplateShared::Get(_template);
    EXPECT_NE(&fresh, &old);
    EXPECT_TRUE(old.IsAlive());
    EXPECT_FALSE(old.IsActiveSelf());

    SceneObject& unused = MakeTemplate("Unused");
    // A template has no pool until its first Get or Prewarm, so clearing one that was never used
    // is an error and not an empty action.
    EXPECT_THROW(PoolTemplateShared::ClearPool(&unused), std::logic_error);
}

TEST_F(PoolTemplateSharedTest, ReceiversHearOnGetWhenActiveAndOnReleaseOnceParkedInactiveOnesIncluded) {
    SceneObject& taken = PoolTemplateShared::Get(_template);
    // The root is called first and then its children, with the copy already active. The probe on
    // Spare is skipped here because its object is inactive.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"root.OnGet active=1", "trail.OnGet active=1"}));
    _calls.Clear();
    PoolTemplateShared::Release(&taken);
    // OnRelease comes after the deactivation, so the probes report 0. Spare is called this time,
    // so a receiver can get OnRelease without ever having had OnGet.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"root.OnRelease active=0", "trail.OnRelease active=0",
                                                        "spare.OnRelease active=0"}));
}

TEST_F(PoolTemplateSharedTest, GetOfAComponentLooksOnTheInstancesOwnObjectOnly) {
    EXPECT_NE(PoolTemplateShared::Get<PoolProbe>(_template), nullptr);
    // The template has no AutoReturn, so the result is null, yet a copy was taken and recorded all
    // the same.
    EXPECT_EQ(PoolTemplateShared::Get<AutoReturn>(_template), nullptr);
    EXPECT_EQ(PoolTemplateShared::RecordCount(), 2u) << "taken either way";
}

// A receiver that takes another pooled instance in its own OnGet must not disturb the receivers
// still to be called for the outer instance.
TEST_F(PoolTemplateSharedTest, ANestedGetFromAReceiverLeavesTheOuterCallsIntact) {
    NestedTaker::s_other = &MakeTemplate("Other");
    SceneObject& outer = GetWorld().CreateObject("Outer");
    outer.AddComponent<NestedTaker>();
    SceneObject& child = GetWorld().CreateObject("Child", &outer.GetTransform());
    child.AddComponent<PoolProbe>().Label = "outerChild";
    outer.SetActive(false);
    _calls.Clear();

    PoolTemplateShared::Get(&outer);
    // The inner Get runs to its end between taker.OnGet and outerChild.OnGet. The receivers still
    // waiting must therefore belong to their own call: in a list shared by both, the inner take
    // could overwrite outerChild's entry.
    EXPECT_EQ(_calls.Calls(),
              (std::vector<std::string>{"taker.OnGet", "root.OnGet active=1", "trail.OnGet active=1",
                                        "outerChild.OnGet active=1"}));
    EXPECT_EQ(PoolTemplateShared::RecordCount(), 2u);
}

// Registries are keyed by object ids, never reused: stale entries never meet new objects.
TEST_F(PoolTemplateSharedTest, ATemplateOrInstanceMadeAfterOneDiedNeverMeetsItsEntries) {
    SceneObject& taken = PoolTemplateShared::Get(_template);
    PoolTemplateShared::Release(&taken);
    // The pool of this template still holds a parked copy when the template dies. A later template
    // could be placed at the same address, so a lookup by address could find the wrong pool.
    GetWorld().DestroyImmediate(*_template);
    Step();
    SceneObject& next = MakeTemplate("Next");
    EXPECT_EQ(PoolTemplateShared::GetPool(&next), nullptr);
    EXPECT_NE(&PoolTemplateShared::Get(&next), &taken);

    std::vector<SceneObject*> destroyedWhileTaken;
    // These instances are destroyed without a Release, which leaves their records behind with no
    // live object.
    for (int i = 0; i < 100; ++i) {
        destroyedWhileTaken.push_back(&PoolTemplateShared::Get(&next));
    }
    for (SceneObject* instance : destroyedWhileTaken) {
        GetWorld().Destroy(*instance);
    }
    Step();
    for (int i = 0; i < 100; ++i) {
        // New objects may reuse the addresses of the destroyed instances. Release must find no
        // record for them, or it would deactivate and park an object that the pool never made.
        SceneObject& stranger = GetWorld().CreateObject("Stranger");
        PoolTemplateShared::Release(&stranger);
        EXPECT_TRUE(stranger.IsActiveSelf()) << "never parked through a stale record";
    }
    EXPECT_EQ(Parked(next), 0u);
    for (int i = 0; i < 100; ++i) {
        PoolTemplateShared::Get(&next);
    }
    // The first take of next, the 100 destroyed instances and the 100 new ones would make 201
    // records if none were dropped, so a count under 200 shows that dead ones were removed along
    // the way.
    EXPECT_LT(PoolTemplateShared::RecordCount(), 200u) << "records of destroyed instances are swept";
}

TEST_F(PoolTemplateSharedTest, TheLoadHookEmptiesTheRegistriesBeforeTheFirstScene) {
    GetWorld().SetBuildList({{"First", nullptr}});
    // The hooks have to be in place before Boot, which runs them. The record made by the Get below
    // stands for state left over from before the start, and it must be gone once Boot returns.
    RegisterFrameworkLoadHooks(GetWorld());
    SceneObject& taken = PoolTemplateShared::Get(_template);
    (void)taken;
    EXPECT_EQ(PoolTemplateShared::RecordCount(), 1u);
    GetWorld().Boot();
    EXPECT_EQ(PoolTemplateShared::RecordCount(), 0u);
}

} // namespace
