/*
 * Checks how assets are loaded by path from JSON files, cached, and shared between those who ask
 * for them. The tests write files below the content folder, then call Resources::Load with the
 * same path without ".json". A successful load gives the same object until the world is replaced,
 * while a miss or a broken file leaves nothing behind and can be tried again. Failures give a null
 * pointer, and all but a missing file also log an error.
 */
#include "engine/content/Resources.h"

#include <gtest/gtest.h>

#include "engine/content/TemplateAsset.h"
#include "tests/engine/content/ContentFixture.h"

using namespace Engine;
using namespace ContentTests;

namespace {

using ResourcesTest = ContentFixture;

TEST_F(ResourcesTest, LoadsAnAssetOnceAndKeepsItsIdentityAndState) {
    WriteContent("ConfigAssetSingleton/Tests.ProbeConfig.json",
                 R"({"type": "Tests.ProbeConfig", "fields": {"_speed": 2.5, "_kind": "Walk"}})");
    ProbeConfig* config = Resources::Load<ProbeConfig>("ConfigAssetSingleton/Tests.ProbeConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetName(), "Tests.ProbeConfig");
    EXPECT_EQ(config->GetPath(), "ConfigAssetSingleton/Tests.ProbeConfig");
    EXPECT_EQ(config->Speed, 2.5f);
    EXPECT_EQ(config->Kind, ProbeKind::Walk);
    // Not in the file, so finding 3 again later shows that the same object came back, not an equal
    // one read anew.
    config->Uses = 3;

    // Changing the file changes nothing: the asset is loaded once.
    WriteContent("ConfigAssetSingleton/Tests.ProbeConfig.json",
                 R"({"type": "Tests.ProbeConfig", "fields": {"_speed": 9}})");
    ProbeConfig* again = Resources::Load<ProbeConfig>("ConfigAssetSingleton/Tests.ProbeConfig");
    EXPECT_EQ(again, config);
    EXPECT_EQ(again->Uses, 3);
    EXPECT_EQ(again->Speed, 2.5f);
    // Load without a type finds the same cached object.
    EXPECT_EQ(Resources::Load("ConfigAssetSingleton/Tests.ProbeConfig"), config);
    EXPECT_EQ(_log.Count(LogLevel::Error), 0u) << Errors();
}

TEST_F(ResourcesTest, AMissIsSilentAndLookedForAgain) {
    EXPECT_EQ(Resources::Load<ProbeConfig>("configs/Later"), nullptr);
    // A missing file logs nothing at any level, so callers can probe for optional assets.
    EXPECT_TRUE(_log.Entries().empty());
    WriteContent("configs/Later.json", R"({"fields": {"_speed": 4}})");
    ProbeConfig* later = Resources::Load<ProbeConfig>("configs/Later");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Speed, 4.0f); // without "type" the requested type is made
}

TEST_F(ResourcesTest, FilesThatCannotMakeTheAssetAreContentErrors) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // The cases fail at different stages: parsing, finding the type, creating it as an asset,
    // matching it to the requested type, and the shape of the whole document. Message is the part
    // that follows the file's path.
    const Case cases[] = {
        {R"({"type": "Tests.ProbeConfig", "fields": )", "invalid JSON"},
        {R"({"type": "Tests.Nothing"})", "type: unknown type 'Tests.Nothing'"},
        {R"({"type": "Tests.Probe"})", "type: Tests.Probe is not an asset type that content can create"},
        {R"({"type": "Engine.TemplateAsset", "objects": []})",
         "type: expected Tests.ProbeConfig, the file holds Engine.TemplateAsset"},
        {R"([1, 2])", "expected an object"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        _log.Clear();
        // Each case gets a path of its own, so no result can come from an earlier case.
        const std::string path = "broken/Case" + std::to_string(index++);
        WriteContent(path + ".json", c.Text);
        EXPECT_EQ(Resources::Load<ProbeConfig>(path), nullptr);
        EXPECT_TRUE(HasError(ContentFile(path + ".json") + ": " + c.Message)) << Errors();
    }
    // A broken file is not cached: mended, it loads.
    WriteContent("broken/Case0.json", R"({"type": "Tests.ProbeConfig"})");
    EXPECT_NE(Resources::Load<ProbeConfig>("broken/Case0"), nullptr);
}

TEST_F(ResourcesTest, ACachedAssetOfAnotherTypeIsNotGiven) {
    WriteContent("configs/A.json", R"({"type": "Tests.ProbeConfig"})");
    ASSERT_NE(Resources::Load<ProbeConfig>("configs/A"), nullptr);
    // The asset is already cached, yet the type is still checked: the answer is null and an error,
    // not a pointer of the wrong type.
    EXPECT_EQ(Resources::Load<TemplateAsset>("configs/A"), nullptr);
    EXPECT_TRUE(HasError("type: expected Engine.TemplateAsset, the file holds Tests.ProbeConfig"));
}

TEST_F(ResourcesTest, AssetsReferencingEachOtherResolveToTheSameObjects) {
    WriteContent("configs/A.json",
                 R"({"type": "Tests.ProbeConfig", "fields": {"_other": {"asset": "configs/B"}}})");
    WriteContent("configs/B.json",
                 R"({"type": "Tests.ProbeConfig", "fields": {"_other": {"asset": "configs/A"}}})");
    // The two files form a cycle, A to B and back to A. Only A is asked for by path; B is reached
    // through its reference. Going round must end at the first object, not at a second copy of A.
    ProbeConfig* a = Resources::Load<ProbeConfig>("configs/A");
    ASSERT_NE(a, nullptr);
    ProbeConfig* b = a->Other.Get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Other.Get(), a);
    EXPECT_EQ(Resources::Load<ProbeConfig>("configs/B"), b);
}

TEST_F(ResourcesTest, ATemplateHoldsExactlyOneRoot) {
    // Neither template file has a "type", so the requested TemplateAsset is made. Two entries in
    // "objects" are refused and one is accepted.
    WriteContent("templates/Two.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
    EXPECT_EQ(Resources::Load<TemplateAsset>("templates/Two"), nullptr);
    EXPECT_TRUE(
        HasError(ContentFile("templates/Two.json") + ": objects: a template needs exactly one root object"));
    WriteContent("templates/One.json", R"({"objects": [{"name": "A"}]})");
    EXPECT_NE(Resources::Load<TemplateAsset>("templates/One"), nullptr);
}

TEST_F(ResourcesTest, ANewWorldStartsWithAnEmptyCache) {
    WriteContent("configs/A.json", R"({"type": "Tests.ProbeConfig"})");
    Handle<ProbeConfig> first = Resources::Load<ProbeConfig>("configs/A");
    ASSERT_TRUE(first.IsAlive());
    // Destroys the old world before the new one is built. Assigning straight away would construct
    // the second world while the first still exists.
    _world.reset();
    _world = std::make_unique<World>();
    EXPECT_FALSE(first.IsAlive());
    ProbeConfig* second = Resources::Load<ProbeConfig>("configs/A");
    ASSERT_NE(second, nullptr);
    // The same path gives a new object with a new id, so a handle from the old world cannot come
    // to refer to it.
    EXPECT_NE(second->GetId(), first.GetId());
}

} // namespace
