/*
 * Checks that a ConfigAssetSingleton type finds its one asset by its own full type name. Instance
 * builds the path from that name, loads the JSON file below the data path and keeps the object for
 * later calls. A failed load is not kept, so each later access tries again and logs again. The
 * fixture therefore sets the data path and registers SampleSos before the first access.
 */
#include "framework/core/ConfigAssetSingleton.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/FieldVisitor.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

class SampleSos final : public ConfigAssetSingleton<SampleSos> {
    ENGINE_OBJECT_TYPE(SampleSos, "Tests.SampleSos", ConfigAssetSingleton<SampleSos>)
public:
    int Count = 0;
    void VisitFields(FieldVisitor& visitor) override { VisitField(visitor, "_count", Count); }
};

// Starts with neither a file nor a registration, so its first lookups fail.
class MissingSos final : public ConfigAssetSingleton<MissingSos> {
    ENGINE_OBJECT_TYPE(MissingSos, "Tests.MissingSos", ConfigAssetSingleton<MissingSos>)
};

class ConfigAssetSingletonTest : public WorldFixture {
protected:
    ConfigAssetSingletonTest() {
        // The process id keeps parallel test processes out of each other's folder.
        _folder = std::filesystem::temp_directory_path() / ("config-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder / "ConfigAssetSingleton");
        std::ofstream(_folder / "ConfigAssetSingleton" / "Tests.SampleSos.json")
            << R"({"type": "Tests.SampleSos", "fields": {"_count": 3}})";
        _previous = Application::DataPath();
        Application::SetDataPath(_folder.string());
        TypeRegistry::Register(SampleSos::StaticType());
    }
    ~ConfigAssetSingletonTest() override {
        Application::SetDataPath(_previous);
        std::filesystem::remove_all(_folder);
    }
    std::filesystem::path _folder;
    std::string _previous;
};

TEST_F(ConfigAssetSingletonTest, LoadsOnceFromTheFolderNamedByTheFullTypeName) {
    EXPECT_EQ(SampleSos::ResourcePath(), "ConfigAssetSingleton/Tests.SampleSos");
    SampleSos* first = SampleSos::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Count, 3);
    // Changes the loaded object, because a reload would bring the count back to the file's 3.
    first->Count = 9;
    EXPECT_EQ(SampleSos::Instance(), first) << "cached: the run-time state is kept";
    EXPECT_EQ(SampleSos::Instance()->Count, 9);
}

TEST_F(ConfigAssetSingletonTest, MissingAssetGivesNoneAndIsLoggedAtEveryAccess) {
    EXPECT_EQ(MissingSos::Instance(), nullptr);
    EXPECT_EQ(MissingSos::Instance(), nullptr);
    EXPECT_EQ(_log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "ConfigAssetSingleton/Tests.MissingSos"));
    // An asset needs only its type; the file and the registration together let the next access
    // succeed.
    std::ofstream(_folder / "ConfigAssetSingleton" / "Tests.MissingSos.json")
        << R"({"type": "Tests.MissingSos"})";
    TypeRegistry::Register(MissingSos::StaticType());
    EXPECT_NE(MissingSos::Instance(), nullptr) << "looked for again at the next access";
}

} // namespace
