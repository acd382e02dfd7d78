/*
 * Checks how an AssetReference behaves as a field in content, as the holder of one asynchronous
 * load, and as a maker of instances. The fixture writes a settings asset and a template into the
 * temporary content folder and has the loader complete by hand, so a test can look at a reference
 * both before and after CompletePending(). Reference counts read from the loader show who still
 * holds a load, and the captured log shows which calls are reported.
 */
#include "engine/assets/AssetReference.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/World.h"
#include "tests/engine/assets/AssetsFixture.h"
#include "tests/engine/assets/AssetsTestTypes.h"

using namespace Engine;
using namespace AssetsTests;

namespace {

class AssetReferenceTest : public AssetsFixture {
protected:
    AssetReferenceTest() {
        RegisterAssetsTestTypes();
        WriteContent("config/Settings.json", R"({"type": "Tests.Settings", "fields": {"_speed": 2.5}})");
        WriteContent("templates/Crate.json", R"({"objects": [{"name": "Crate",
            "components": [{"type": "Tests.Marker", "fields": {"_label": "crate"}}]}]})");
        // With manual completion a load stays pending until CompletePending() runs, so the
        // not-yet-done state can be checked without a race.
        Loader().SetManualCompletion(true);
    }
};

TEST_F(AssetReferenceTest, InContentAReferenceIsAPlainPathAndCopiesKeepIt) {
    struct Case {
        const char* Fields;
        std::string ExpectedPath;
        bool ContentError;
    };
    // A missing field and an empty string both give an empty path without an error; a number gives
    // the same empty path but must log one.
    const Case cases[] = {
        {R"({"_target": "templates/Crate"})", "templates/Crate", false},
        {R"({})", "", false},
        {R"({"_target": ""})", "", false},
        {R"({"_target": 3})", "", true},
    };
    int index = 0;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Fields);
        // The error check below is about this row alone.
        _log.Clear();
        // Each row gets its own path, Holder0 to Holder3, so none depends on what Resources::Load
        // gives for a path loaded before.
        const std::string path = "templates/Holder" + std::to_string(index++);
        WriteContent(path + ".json", std::string(R"({"objects": [{"name": "Holder", "components": [)") +
                                         R"({"type": "Tests.Holder", "fields": )" + entry.Fields + "}]}]}");
        SceneObject& made = Instantiate(*Resources::Load<TemplateAsset>(path));
        const Holder* holder = made.GetComponent<Holder>();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->Target.GetPath(), entry.ExpectedPath);
        EXPECT_EQ(holder->Target.HasPath(), !entry.ExpectedPath.empty());
        EXPECT_FALSE(holder->Target.IsValid()) << "reading content loads nothing";
        EXPECT_EQ(_log.Count(LogLevel::Error) > 0, entry.ContentError);
        // Copies the live object, not the template, so the path must survive object-to-object
        // copying too.
        EXPECT_EQ(Instantiate(made).GetComponent<Holder>()->Target.GetPath(), entry.ExpectedPath);
    }
    EXPECT_EQ(Loader().PendingCount(), 0u);
}

TEST_F(AssetReferenceTest, AReferenceKeepsOneLoadAndReleasesItOnce) {
    AssetReference reference("config/Settings");
    AsyncOperationHandle<Settings> handle = reference.LoadAssetAsync<Settings>();
    EXPECT_TRUE(reference.IsValid());
    EXPECT_FALSE(reference.IsDone());
    EXPECT_EQ(reference.GetAsset(), nullptr);
    Loader().CompletePending();
    EXPECT_TRUE(reference.IsDone());
    EXPECT_EQ(reference.GetAsset<Settings>(), Resources::Load<Settings>("config/Settings"));
    EXPECT_EQ(reference.GetOperationHandle(), handle);

    EXPECT_EQ(reference.LoadAssetAsync<Settings>(), handle) << "the open handle is given again";
    // The repeated call logs one error and adds no count, so a single release is still enough.
    EXPECT_EQ(_log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(Loader().GetReferenceCount("config/Settings"), 1);

    reference.ReleaseAsset();
    EXPECT_FALSE(reference.IsValid());
    // Copies of the handle hold no count of their own: the release takes the count from 1 to 0 and
    // this copy goes invalid too.
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(Loader().GetReferenceCount("config/Settings"), 0);
    // A second release only warns; the count must stay at 0 and not go below it.
    reference.ReleaseAsset();
    EXPECT_EQ(_log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(Loader().GetReferenceCount("config/Settings"), 0);
}

TEST_F(AssetReferenceTest, AReferenceInstantiatesAndReleasesEachInstance) {
    AssetReference reference("templates/Crate");
    SceneObject& parent = GetWorld().CreateObject("Parent");
    AsyncOperationHandle<SceneObject> first = reference.InstantiateAsync(&parent.GetTransform());
    AsyncOperationHandle<SceneObject> second =
        reference.InstantiateAsync(glm::vec3(0, 4, 0), glm::quat(1, 0, 0, 0));
    Loader().CompletePending();
    Step();
    ASSERT_NE(first.GetResult(), nullptr);
    ASSERT_NE(second.GetResult(), nullptr);
    EXPECT_EQ(first.GetResult()->GetTransform().GetParent(), &parent.GetTransform());
    EXPECT_FALSE(reference.IsValid()) << "instantiations keep handles of their own";
    // One count for each instance: two make 2, and releasing the first leaves 1.
    EXPECT_EQ(Loader().GetReferenceCount("templates/Crate"), 2);

    // The object is gone after the release and a step, so a Handle is kept, which can still be
    // asked whether it is alive.
    const Handle<SceneObject> made = first.GetResult();
    EXPECT_TRUE(reference.ReleaseInstance(*made));
    Step();
    EXPECT_FALSE(made.IsAlive());
    EXPECT_TRUE(second.GetResult() != nullptr);
    EXPECT_EQ(Loader().GetReferenceCount("templates/Crate"), 1);
}

} // namespace
