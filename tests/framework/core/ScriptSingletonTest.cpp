/*
 * Checks how scripts derived from ScriptSingleton are looked up, created on demand, deduplicated
 * and dropped at a scene switch or at quit. One stub belongs to its scene and counts its creation
 * callbacks, while another persists across scenes. A third script forces a lookup in the middle of
 * a creation batch. The fixture registers two scenes and enters the first, so a test can switch to
 * scene 1 and see which instance is left.
 */
#include <gtest/gtest.h>

#include "framework/core/ScriptCallback.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

class SceneManagerStub final : public ScriptSingleton<SceneManagerStub> {
    ENGINE_OBJECT_TYPE(SceneManagerStub, "Tests.SceneManagerStub", ScriptSingleton<SceneManagerStub>)
public:
    // Static, so the count outlives a single test; the fixture constructor sets it back to zero.
    static inline int s_createdWork = 0;

protected:
    bool PersistAcrossScenes() const override { return false; }
    void OnCreated() override {
        ScriptSingleton::OnCreated();
        ++s_createdWork;
    }
};

class ServiceStub final : public ScriptSingleton<ServiceStub> {
    ENGINE_OBJECT_TYPE(ServiceStub, "Tests.ServiceStub", ScriptSingleton<ServiceStub>)
protected:
    bool PersistAcrossScenes() const override { return true; }
};

// Looks a singleton up during its own creation batch, before that singleton's OnCreated ran.
class EarlyLookup final : public ScriptBase {
    ENGINE_OBJECT_TYPE(EarlyLookup, "Tests.EarlyLookup", ScriptBase)
public:
    // Has to stay below the -50 that ServiceStub reports, so that this OnCreated runs before the
    // service's own in the same batch.
    int ExecutionOrder() const override { return -100; }

protected:
    void OnCreated() override { ServiceStub::Instance(); }
};

class ScriptSingletonTest : public WorldFixture {
protected:
    ScriptSingletonTest() {
        SceneManagerStub::s_createdWork = 0;
        ScriptCallback::SafeInstance();
        GetWorld().SetBuildList({{"One", nullptr}, {"Two", nullptr}});
        GetWorld().SwitchScene(0);
    }
};

TEST_F(ScriptSingletonTest, DuplicateDestroysItsObjectAtFrameEndButRunsItsOwnCreationWork) {
    SceneManagerStub& first = GetWorld().CreateObject("First").AddComponent<SceneManagerStub>();
    SceneObject& second = GetWorld().CreateObject("Second");
    second.AddComponent<SceneManagerStub>();
    // A handle can still be tested once its object is gone, which the plain reference cannot.
    Handle<SceneObject> secondHandle(second);
    // Two, because the duplicate also runs its OnCreated before the end of the frame removes it.
    EXPECT_EQ(SceneManagerStub::s_createdWork, 2);
    EXPECT_TRUE(secondHandle) << "destroyed at the end of the frame, not at once";
    Step();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(SceneManagerStub::Instance(), &first);
}

TEST_F(ScriptSingletonTest, DestroyedMarkHidesTheNextInstanceUntilItRegisters) {
    GetWorld().CreateObject("First").AddComponent<SceneManagerStub>();
    GetWorld().SwitchScene(1);
    EXPECT_TRUE(SceneManagerStub::IsDestroyed());
    EXPECT_EQ(SceneManagerStub::Instance(), nullptr);
    EXPECT_FALSE(SceneManagerStub::HasInstance());

    SceneObject& inactive = GetWorld().CreateObject("Waiting");
    // Deactivating the object first holds back the creation callback of the component added next,
    // so the destroyed mark left by the scene switch stays in force until SetActive(true).
    inactive.SetActive(false);
    SceneManagerStub& waiting = inactive.AddComponent<SceneManagerStub>();
    EXPECT_EQ(SceneManagerStub::Instance(), nullptr) << "loaded but not yet created: the mark still holds";
    inactive.SetActive(true);
    EXPECT_EQ(SceneManagerStub::Instance(), &waiting);
    EXPECT_TRUE(SceneManagerStub::HasInstance());
}

TEST_F(ScriptSingletonTest, SafeInstanceCreatesANamedObjectRegisteredBeforeItReturns) {
    EXPECT_EQ(ServiceStub::Instance(), nullptr);
    ServiceStub* service = ServiceStub::SafeInstance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetSceneObject().GetName(), "[Singleton] ServiceStub");
    EXPECT_TRUE(ServiceStub::HasInstance());
    GetWorld().SwitchScene(1);
    EXPECT_EQ(ServiceStub::Instance(), service) << "a persistent singleton survives the switch";
}

TEST_F(ScriptSingletonTest, InstanceFoundBeforeItsCreationCallbackStillPersists) {
    GetWorld().CreateBatch([](World& world) -> SceneObject& {
        SceneObject& root = world.CreateObject("Root");
        root.AddComponent<EarlyLookup>();
        world.CreateObject("Service", &root.GetTransform()).AddComponent<ServiceStub>();
        return root;
    });
    ServiceStub* service = ServiceStub::Instance();
    ASSERT_NE(service, nullptr);
    // EarlyLookup has already caused a lookup before the service's OnCreated, so this shows that
    // being found early does not cost the object its persistence.
    EXPECT_TRUE(service->GetSceneObject().IsPersistent());
    GetWorld().SwitchScene(1);
    EXPECT_EQ(ServiceStub::Instance(), service);
}

TEST_F(ScriptSingletonTest, AfterQuitBeganNothingIsFoundOrCreated) {
    ServiceStub::SafeInstance();
    GetWorld().CreateObject("Manager").AddComponent<SceneManagerStub>();
    GetWorld().Quit();
    EXPECT_EQ(ServiceStub::Instance(), nullptr);
    EXPECT_EQ(ServiceStub::SafeInstance(), nullptr);
    EXPECT_EQ(SceneManagerStub::SafeInstance(), nullptr);
    // Zero also covers the service made before Quit(): that one is gone and the refused
    // SafeInstance() calls added no other.
    EXPECT_EQ(GetWorld().FindObjectsByType<ServiceStub>(true).size(), 0u);
}

TEST_F(ScriptSingletonTest, SingletonsRunBeforeOrdinaryScripts) {
    EXPECT_EQ(ServiceStub::SafeInstance()->ExecutionOrder(), -50);
}

} // namespace
