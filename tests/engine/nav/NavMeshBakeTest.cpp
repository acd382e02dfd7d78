/*
 * Checks the baker and its data from three sides: the polygons it produces, the saved file and its
 * refusals, and the gathering of geometry from scene objects. The fixture has already baked the
 * floor with the wall, and the tests use that result as the good sample to save, damage or bake
 * again. Refusals are checked in pairs, a null result and a logged reason.
 */
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "tests/engine/nav/NavFixture.h"

namespace NavTests {
namespace {

using Engine::LogLevel;
using Engine::NavMeshBaker;
using Engine::NavMeshBuildSettings;
using Engine::NavMeshData;
using Engine::NavMeshGeometry;

class NavMeshBakeTest : public NavFixture {
protected:
    // The process id and the test's name go into the file name, so tests running side by side do
    // not overwrite each other's file.
    NavMeshBakeTest()
        : _file(std::filesystem::temp_directory_path() /
                ("nav-bake-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".navmesh")) {}
    ~NavMeshBakeTest() override {
        // The overload with an error code does not throw, which matters in a destructor, and a
        // test that saved nothing has no file to remove.
        std::error_code ignored;
        std::filesystem::remove(_file, ignored);
    }

    std::vector<std::uint8_t> ReadFile() const {
        std::ifstream stream(_file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }
    void WriteFile(const std::vector<std::uint8_t>& bytes) const {
        // Truncating matters when one test writes several cases: a shorter one must not keep the
        // tail of the one before.
        std::ofstream stream(_file, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A mesh border this far inside the geometry's edge keeps an agent's radius from it.
    void ExpectInset(float inset) const {
        // Less than the radius would let an agent overhang the edge, and much more would waste
        // floor. The upper limit allows 2.5 cells of rounding.
        EXPECT_GE(inset, _settings.AgentRadius - 0.01f);
        EXPECT_LE(inset, _settings.AgentRadius + 2.5f * _settings.CellSize);
    }

    std::filesystem::path _file;
};

TEST_F(NavMeshBakeTest, FloorWithWallGivesPolygonsOnTheFloorAwayFromTheWall) {
    ASSERT_NE(_data, nullptr);
    const auto polygons = _data->GetPolygons();
    ASSERT_FALSE(polygons.empty());
    // Starting from 0 works because the floor is centred on the origin and reaches to both sides.
    float minX = 0.0f;
    float maxX = 0.0f;
    for (const auto& polygon : polygons) {
        ASSERT_GE(polygon.size(), 3u);
        glm::vec3 centre(0.0f);
        for (const glm::vec3& corner : polygon) {
            // Only the floor is walkable: nothing on top of the wall, nothing inside it.
            EXPECT_NEAR(corner.y, 0.0f, 0.15f);
            EXPECT_FALSE(InsideWall(corner, _settings.AgentRadius * 0.8f)) << corner.x << ", " << corner.z;
            // Sums to the average of the corners. A polygon can have its corners clear of the wall
            // and still lie across it, which the check on the centre can catch.
            centre += corner / static_cast<float>(polygon.size());
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
        }
        EXPECT_FALSE(InsideWall(centre, _settings.AgentRadius * 0.8f));
    }
    // Eroded by the radius from the floor's border, to within the voxel grid's rounding.
    ExpectInset(minX + 10.0f);
    ExpectInset(10.0f - maxX);
}

TEST_F(NavMeshBakeTest, SavedFileLoadsBackTheSamePolygonsAndBakingRepeatsExactly) {
    ASSERT_NE(_data, nullptr);
    ASSERT_TRUE(_data->SaveBaked(_file.string()));
    const std::shared_ptr<NavMeshData> loaded = NavMeshData::LoadBaked(_file.string());
    ASSERT_NE(loaded, nullptr);
    // Polygons, raw mesh bytes and settings are compared exactly, so nothing may be lost or
    // rounded in the file.
    EXPECT_EQ(loaded->GetPolygons(), _data->GetPolygons());
    EXPECT_EQ(loaded->GetMeshData(), _data->GetMeshData());
    EXPECT_EQ(loaded->GetSettings(), _data->GetSettings());

    const auto again = NavMeshBaker::Bake(FloorWithWall(), _settings);
    ASSERT_NE(again, nullptr);
    // Baking the same input must give the same bytes, not just an equivalent mesh.
    EXPECT_EQ(again->GetMeshData(), _data->GetMeshData());
}

TEST_F(NavMeshBakeTest, DamagedFilesAreRefusedWithTheReason) {
    ASSERT_TRUE(_data->SaveBaked(_file.string()));
    const std::vector<std::uint8_t> good = ReadFile();
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        const char* Reason;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "not a baked navigation mesh"});
    // Ten bytes are cut from the end, so the start of the file is still intact and the missing
    // length has to be noticed.
    cases.push_back({"truncated", {good.begin(), good.end() - 10}, "truncated"});
    std::vector<std::uint8_t> flipped = good;
    // Flips one bit in the middle and keeps the length, so the damage has to be found by the
    // checksum.
    flipped[good.size() / 2] ^= 0x40;
    cases.push_back({"flipped mesh byte", flipped, "checksum"});
    std::vector<std::uint8_t> magic = good;
    magic[0] = 'X';
    cases.push_back({"foreign file", magic, "not a baked navigation mesh"});
    std::vector<std::uint8_t> version = good;
    // The file must be reported as another version, not as damaged or foreign.
    version[8] = 99;
    cases.push_back({"other version", version, "another format version"});
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        // Without this, a message from an earlier case could satisfy the check for this one.
        _log.Clear();
        WriteFile(item.Bytes);
        EXPECT_EQ(NavMeshData::LoadBaked(_file.string()), nullptr);
        EXPECT_TRUE(_log.Contains(LogLevel::Error, item.Reason));
    }
    std::filesystem::remove(_file);
    EXPECT_EQ(NavMeshData::LoadBaked(_file.string()), nullptr);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "cannot be read"));
}

// Mesh data that passes the file checksum but is inconsistent must never reach the library.
TEST_F(NavMeshBakeTest, InconsistentMeshDataIsRefusedOrStaysSafeToQuery) {
    const std::vector<std::uint8_t>& good = _data->GetMeshData();
    // Polygon and vertex counts of the mesh header (after magic, version, x, y, layer, user id).
    for (const std::size_t offset : {24u, 28u}) {
        std::vector<std::uint8_t> bytes = good;
        // Flips a bit in the second byte of the count, which on a little-endian machine shifts it
        // by 4096. The count then no longer fits the size of the data.
        bytes[offset + 1] ^= 0x10;
        EXPECT_EQ(NavMeshData::Create("bad", _settings, bytes), nullptr) << offset;
    }
    EXPECT_EQ(NavMeshData::Create("short", _settings, {good.begin(), good.end() - 4}), nullptr);

    // Any byte changed: refused, or a mesh whose use stays inside its memory.
    Engine::NavMeshSurface& surface = AddSurface();
    Engine::NavMeshAgent& agent = AddAgent({-5.0f, 0.0f, -5.0f});
    // Alters every eleventh byte, one at a time on a fresh copy, so that a failure points to a
    // single change.
    for (std::size_t offset = 0; offset < good.size(); offset += 11) {
        std::vector<std::uint8_t> bytes = good;
        bytes[offset] ^= 0xA5;
        const std::shared_ptr<NavMeshData> damaged = NavMeshData::Create("damaged", _settings, bytes);
        // Being refused is a good outcome. If the mesh is accepted, the results of the calls below
        // are not checked, because a changed mesh may answer differently; they have to return
        // without a crash.
        if (damaged == nullptr) {
            continue;
        }
        surface.SetNavMeshData(damaged.get());
        Engine::NavMesh::CalculatePath({-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f});
        Engine::NavMesh::Raycast({-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f});
        Engine::NavMesh::SamplePosition({2.0f, 1.0f, 2.0f}, 2.0f);
        agent.Warp({-5.0f, 0.0f, -5.0f});
        agent.SetDestination({5.0f, 0.0f, 5.0f});
        // Two steps let the agent plan and walk on the altered mesh too.
        Step(2);
    }
    // The surface must still take a good mesh after all the altered ones.
    surface.SetNavMeshData(_data.get());
    EXPECT_TRUE(surface.IsAdded());
}

TEST_F(NavMeshBakeTest, BadInputIsRefusedWithTheReason) {
    struct Case {
        const char* Name;
        NavMeshGeometry Geometry;
        NavMeshBuildSettings Settings;
        const char* Reason;
    };
    NavMeshBuildSettings negativeRadius;
    // Each settings object departs from the defaults in one field, so the reason logged can be
    // tied to it.
    negativeRadius.AgentRadius = -1.0f;
    NavMeshBuildSettings steep;
    steep.AgentMaxSlope = 90.0f;
    NavMeshBuildSettings tinyCells;
    tinyCells.CellSize = 0.01f;
    NavMeshGeometry huge;
    // With cells of 0.01 a side of 500 needs 50,000 cells, or 2.5 billion columns, which must be
    // refused before anything that size is allocated.
    huge.AddBox(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec3(500.0f, 1.0f, 500.0f), true);
    NavMeshGeometry wallsOnly;
    // The last argument marks the box as an obstacle, so there is geometry but nowhere to stand.
    wallsOnly.AddBox(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec3(5.0f, 1.0f, 5.0f), false);
    NavMeshGeometry tooSteep;
    // The triangle rises 8 over a run of 4, about 63 degrees. Its winding faces upwards, so the
    // slope is what rules it out.
    const std::vector<glm::vec3> ramp = {{0, 0, 0}, {0, 8, 4}, {4, 0, 0}};
    tooSteep.AddTriangles(glm::mat4(1.0f), ramp, std::vector<std::int32_t>{0, 1, 2}, true);
    const NavMeshGeometry floor = FloorWithWall();

    std::vector<Case> cases;
    cases.push_back({"negative radius", floor, negativeRadius, "agentRadius"});
    cases.push_back({"vertical slope", floor, steep, "agentMaxSlope"});
    cases.push_back({"no geometry", NavMeshGeometry(), NavMeshBuildSettings(), "no geometry"});
    cases.push_back({"grid too large", huge, tinyCells, "too large"});
    cases.push_back({"only obstacles", wallsOnly, NavMeshBuildSettings(), "nothing is walkable"});
    cases.push_back({"too steep", tooSteep, NavMeshBuildSettings(), "nothing is walkable"});
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        _log.Clear();
        EXPECT_EQ(NavMeshBaker::Bake(item.Geometry, item.Settings), nullptr);
        EXPECT_TRUE(_log.Contains(LogLevel::Error, item.Reason));
    }
}

TEST_F(NavMeshBakeTest, GatheredSourcesFollowTheirTransformsAndActiveState) {
    Engine::SceneObject& root = GetWorld().CreateObject("Level");
    Engine::SceneObject& floor = GetWorld().CreateObject("Floor", &root.GetTransform());
    auto& floorSource = floor.AddComponent<Engine::NavMeshSource>();
    floorSource.SetSize({10.0f, 0.5f, 10.0f});
    // Half the height of 0.5 below the origin puts the top at y = 0, level with the deck.
    floorSource.SetCenter({0.0f, -0.25f, 0.0f});
    // Set after the source was configured, so the geometry has to follow the transform. The floor
    // now spans x from 15 to 25 and z from -5 to 5.
    floor.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    // A quad as triangles, wound clockwise seen from above.
    Engine::SceneObject& deck = GetWorld().CreateObject("Deck", &root.GetTransform());
    // Covers z from 5 to 15 and meets the floor at z = 5, so the two should bake into one area.
    deck.GetTransform().SetPosition({20.0f, 0.0f, 10.0f});
    deck.AddComponent<Engine::NavMeshSource>().SetTriangles({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}},
                                                            {0, 1, 2, 0, 2, 3});
    deck.GetComponent<Engine::NavMeshSource>()->SetShape(Engine::NavMeshSourceShape::Triangles);
    Engine::SceneObject& hidden = GetWorld().CreateObject("Hidden", &root.GetTransform());
    hidden.AddComponent<Engine::NavMeshSource>().SetCenter({-50.0f, 0.0f, 0.0f});
    hidden.SetActive(false);
    Engine::SceneObject& broken = GetWorld().CreateObject("Broken", &root.GetTransform());
    auto& brokenSource = broken.AddComponent<Engine::NavMeshSource>();
    brokenSource.SetShape(Engine::NavMeshSourceShape::Triangles);
    // Indices 1 and 2 have no vertex. The source must be reported by its object's name and left
    // out, while the others are still gathered.
    brokenSource.SetTriangles({{0, 0, 0}}, {0, 1, 2});

    const NavMeshGeometry geometry = NavMeshGeometry::Gather({&root});
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "'Broken'"));
    const auto data = NavMeshBaker::Bake(geometry, _settings);
    ASSERT_NE(data, nullptr);
    // Starts with the bounds inside out, so the first corner replaces both.
    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (const auto& polygon : data->GetPolygons()) {
        for (const glm::vec3& corner : polygon) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // The box floor and the deck next to it, nothing of the hidden object at x = -50.
    ExpectInset(low.x - 15.0f);
    ExpectInset(25.0f - high.x);
    ExpectInset(low.z + 5.0f);
    // Without the deck the area would end near z = 5 and fail here.
    ExpectInset(15.0f - high.z);
}

} // namespace
} // namespace NavTests
