// The boot scene as a physical test bed: prepared as the game prepares it, run headless for a fixed
// number of frames with scripted input (keys replayed through the engine's input path steer the
// player), scripted agent destinations and impulses, then every object's world placement is hashed
// and compared with the committed value. Any change of evaluation order or arithmetic changes the
// hash; placements are quantised so last-bit differences between libm builds do not.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/common/GameSetup.h"
#include "engine/app/RunOptions.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/frontend/InputReplay.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/character/Character.h"

namespace {

// Update after an intended change of the scene, the engine's arithmetic or its order (the failure
// message prints the new value).
constexpr std::uint64_t ExpectedHash = 0xebab55ac69c5d632ull;
constexpr int FrameCount = 600;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr std::uint32_t Seed = 20260101;
// Placements are compared to 1e-4 scene units (and 1e-4 for quaternion components and scale).
constexpr double Quantum = 1.0e4;

struct ScriptedDestination {
    int Frame;
    const char* Character;
    glm::vec3 Target;
};

// Each around or between desks, away from the resting props.
const ScriptedDestination s_destinations[] = {
    {200, "Classmate 1", {-1.75f, 0.0f, 1.5f}},
    {200, "Classmate 2", {5.7f, 0.0f, -4.5f}},
    {200, "Teacher", {-5.5f, 0.0f, 4.0f}},
    {300, "Player", {1.75f, 0.0f, -0.5f}},
};

struct ScriptedPush {
    int Frame;
    const char* Body;
    glm::vec3 VelocityChange;
};

// A book knocked off its desk into the aisle in front of it, a ball and a bag sent across the floor.
const ScriptedPush s_pushes[] = {
    {400, "Book 3", {0.0f, 1.0f, -2.0f}},
    {200, "Ball 2", {-1.5f, 0.0f, 0.4f}},
    {260, "Bag 3", {1.5f, 0.0f, 0.0f}},
};

// Walks forward (W) for a second, then right (D) for a second: the player's move through the
// engine's input path (the key events feed the keyboard device; a Move action reads them).
const char* const s_inputScript = R"({"events": [
  {"frame": 30, "type": "key", "key": "w", "down": true},
  {"frame": 90, "type": "key", "key": "w", "down": false},
  {"frame": 90, "type": "key", "key": "d", "down": true},
  {"frame": 150, "type": "key", "key": "d", "down": false}]})";

std::string ContentFolder() {
    return CLASSROOM_CONTENT_DIR;
}

std::string KeyOf(const Engine::Transform& transform) {
    std::string key;
    for (const Engine::Transform* at = &transform; at != nullptr; at = at->GetParent()) {
        key = at->GetSceneObject().GetName() + "#" + std::to_string(at->GetSiblingIndex()) +
              (key.empty() ? "" : "/" + key);
    }
    return key;
}

std::int64_t Quantise(float value) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(value) * Quantum));
}

struct Entry {
    std::string Key;
    std::vector<std::int64_t> Values;
};

void Collect(Engine::Transform& transform, const std::string& scene, std::vector<Entry>& entries) {
    const glm::vec3 position = transform.GetPosition();
    glm::quat rotation = transform.GetRotation();
    // q and -q are one rotation; the sign a solver happens to produce is not part of the state.
    if (rotation.w < 0.0f || (rotation.w == 0.0f && rotation.x < 0.0f)) {
        rotation = -rotation;
    }
    const glm::vec3 scale = transform.GetLossyScale();
    Entry entry{scene + ":" + KeyOf(transform), {}};
    for (float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w,
                        scale.x, scale.y, scale.z}) {
        entry.Values.push_back(Quantise(value));
    }
    entry.Values.push_back(transform.GetSceneObject().IsActiveInHierarchy() ? 1 : 0);
    entries.push_back(std::move(entry));
    for (std::size_t i = 0; i < transform.GetChildCount(); ++i) {
        Collect(*transform.GetChild(i), scene, entries);
    }
}

// FNV-1a over every object's key and quantised placement, in key order: the objects of the test
// bed's scene (what its file builds and what that spawns), not the managers other layers keep in the
// persistent scene.
std::uint64_t HashScene(const Engine::Scene& scene) {
    std::vector<Entry> entries;
    for (Engine::SceneObject* root : scene.GetRootObjects()) {
        Collect(root->GetTransform(), scene.GetName(), entries);
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Key < b.Key; });
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    };
    for (const Entry& entry : entries) {
        mix(entry.Key.data(), entry.Key.size() + 1);
        for (std::int64_t value : entry.Values) {
            mix(&value, sizeof(value));
        }
    }
    return hash;
}

// A spawn point's character (the template copy under it).
Engine::SceneObject& CharacterAt(Engine::World& world, const char* spawnName) {
    Engine::SceneObject* spawn = world.FindObjectByName(spawnName);
    if (spawn == nullptr) {
        throw std::runtime_error(std::string("no spawn point ") + spawnName);
    }
    Game::Character* character = spawn->GetComponentInChildren<Game::Character>();
    if (character == nullptr) {
        throw std::runtime_error(std::string("no character under ") + spawnName);
    }
    return character->GetSceneObject();
}

Engine::Rigidbody& BodyNamed(Engine::World& world, const char* name) {
    Engine::SceneObject* object = world.FindObjectByName(name);
    Engine::Rigidbody* body = object != nullptr ? object->GetComponent<Engine::Rigidbody>() : nullptr;
    if (body == nullptr) {
        throw std::runtime_error(std::string("no body ") + name);
    }
    return *body;
}

// The height a prop's centre settles at: books on the desks (the teacher's is taller), balls and bags
// on the floor.
float RestHeight(const std::string& name) {
    if (name == "Book 6") {
        return 0.82f;
    }
    if (name.starts_with("Book")) {
        return 0.77f;
    }
    return name.starts_with("Ball") ? 0.12f : 0.15f;
}

glm::vec2 Ground(const glm::vec3& point) {
    return {point.x, point.z};
}

class TestBedTest : public ::testing::Test {
protected:
    TestBedTest() {
        Engine::Log::SetEchoToStandardError(false);
        _dataFolder =
            std::filesystem::temp_directory_path() /
            ("testbed_determinism_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        Engine::RunOptions options;
        options.Seed = Seed;
        options.ContentDirectory = ContentFolder();
        options.DataDirectory = _dataFolder.string();
        App::ApplyRunOptions(options);
        _world = std::make_unique<Engine::World>();
        App::PrepareWorld(*_world);
        _replay.Load(nlohmann::json::parse(s_inputScript), "input script");
        _world->Boot(_world->FindBuildIndex("Boot"));
    }
    ~TestBedTest() override {
        _world.reset();
        Engine::Random::ClearDeterministic();
        Engine::Time::SetDeterministicClock(false);
        std::error_code error;
        std::filesystem::remove_all(_dataFolder, error);
    }

    // One frame as the game runs it, with this frame's scripted input and events first.
    void Frame() {
        ++_frame;
        _replay.Apply(*_world, _frame);
        for (const ScriptedDestination& destination : s_destinations) {
            if (destination.Frame == _frame) {
                ASSERT_TRUE(CharacterAt(*_world, destination.Character)
                                .GetComponent<Engine::NavMeshAgent>()
                                ->SetDestination(destination.Target))
                    << destination.Character;
            }
        }
        for (const ScriptedPush& push : s_pushes) {
            if (push.Frame == _frame) {
                BodyNamed(*_world, push.Body)
                    .AddForce(push.VelocityChange, Engine::ForceMode::VelocityChange);
            }
        }
        _world->Step(FrameTime);
        SteerPlayer();
    }

    // The player walks by hand while Move is held (and is told to stop on release).
    void SteerPlayer() {
        const Engine::Vector2 move = _move.ReadVector2();
        auto* agent = CharacterAt(*_world, "Player").GetComponent<Engine::NavMeshAgent>();
        if (move.x != 0.0f || move.y != 0.0f || _moving) {
            agent->SetVelocity(glm::vec3(move.x, 0.0f, move.y) * agent->GetSpeed());
        }
        _moving = move.x != 0.0f || move.y != 0.0f;
    }

    std::filesystem::path _dataFolder;
    std::unique_ptr<Engine::World> _world;
    Engine::InputReplay _replay;
    Engine::InputAction _move{
        "Move",
        Engine::InputActionType::Value,
        {Engine::InputBinding::Composite("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d")}};
    bool _moving = false;
    int _frame = 0;
    Engine::LogCapture _log;
};

TEST_F(TestBedTest, RunsToTheCommittedHashWithBodiesAndAgentsWhereTheyBelong) {
    const std::vector<Engine::Rigidbody*> bodies = _world->FindObjectsByType<Engine::Rigidbody>();
    std::vector<Engine::Rigidbody*> props;
    std::copy_if(bodies.begin(), bodies.end(), std::back_inserter(props),
                 [](const Engine::Rigidbody* body) { return !body->IsKinematic(); });
    ASSERT_EQ(props.size(), 12u);
    std::vector<Engine::Bounds> desks;
    for (const Engine::BoxCollider* box : _world->FindObjectsByType<Engine::BoxCollider>()) {
        if (box->GetSceneObject().GetName().rfind("Desk", 0) == 0 ||
            box->GetSceneObject().GetName() == "Teacher Desk") {
            desks.push_back(box->GetBounds());
        }
    }
    ASSERT_EQ(desks.size(), 10u);
    const float agentRadius = 0.3f;

    const glm::vec3 playerStart = CharacterAt(*_world, "Player").GetTransform().GetPosition();
    while (_frame < FrameCount) {
        Frame();
        for (const Engine::Rigidbody* body : props) {
            const glm::vec3 at = body->GetPosition();
            ASSERT_GT(at.y, 0.0f) << body->GetSceneObject().GetName() << " sank into the floor at frame "
                                  << _frame;
            ASSERT_TRUE(std::abs(at.x) < 7.9f && std::abs(at.z) < 5.9f)
                << body->GetSceneObject().GetName() << " left the room at frame " << _frame;
        }
        // Agents keep clear of the desks: the mesh is baked at their radius around them.
        for (const ScriptedDestination& destination : s_destinations) {
            const glm::vec3 at = CharacterAt(*_world, destination.Character).GetTransform().GetPosition();
            for (const Engine::Bounds& desk : desks) {
                const glm::vec3 low = desk.Min();
                const glm::vec3 high = desk.Max();
                const float margin = agentRadius * 0.5f;
                ASSERT_FALSE(at.x > low.x - margin && at.x < high.x + margin && at.z > low.z - margin &&
                             at.z < high.z + margin)
                    << destination.Character << " walked into a desk at frame " << _frame;
            }
        }
        if (_frame == 150) {
            // Everything dropped onto its desk or the floor has settled there.
            for (const Engine::Rigidbody* body : props) {
                const std::string& name = body->GetSceneObject().GetName();
                EXPECT_NEAR(body->GetPosition().y, RestHeight(name), 0.01f) << name;
                EXPECT_LT(glm::length(body->GetVelocity()), 0.02f) << name;
            }
            // The scripted keys moved the player forward, then right, through the input path.
            const glm::vec3 moved = CharacterAt(*_world, "Player").GetTransform().GetPosition();
            EXPECT_GT(moved.z, playerStart.z + 0.3f);
            EXPECT_GT(moved.x, playerStart.x + 1.0f);
        }
    }

    for (const ScriptedDestination& destination : s_destinations) {
        const Engine::SceneObject& character = CharacterAt(*_world, destination.Character);
        const auto* agent = character.GetComponent<Engine::NavMeshAgent>();
        EXPECT_EQ(agent->GetPathStatus(), Engine::NavMeshPathStatus::Complete) << destination.Character;
        EXPECT_LT(glm::distance(Ground(character.GetTransform().GetPosition()), Ground(destination.Target)),
                  0.15f)
            << destination.Character << " did not reach its destination";
    }
    for (const Engine::Rigidbody* body : props) {
        EXPECT_LT(glm::length(body->GetVelocity()), 0.05f)
            << body->GetSceneObject().GetName() << " still moves";
    }
    // The knocked book lies on the floor of the aisle (flat or on an edge: below its half-length).
    const glm::vec3 book = BodyNamed(*_world, "Book 3").GetPosition();
    EXPECT_TRUE(book.y > 0.015f && book.y < 0.12f) << "the book rests at height " << book.y;
    EXPECT_TRUE(book.z > -1.15f && book.z < 0.15f) << "the book rests at z " << book.z;
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);

    const std::uint64_t hash = HashScene(_world->GetActiveScene());
    EXPECT_EQ(hash, ExpectedHash)
        << "test bed hash is 0x" << std::hex << hash
        << "; after an intended change of the scene or the engine's arithmetic, set "
           "ExpectedHash in tests/app/testbed_determinism_test.cpp to this value";
}

// The committed navigation mesh was baked from the scene as it stands now.
TEST(TestBedNavMesh, BakedMeshMatchesTheScene) {
    Engine::Log::SetEchoToStandardError(false);
    Engine::RunOptions options;
    options.ContentDirectory = ContentFolder();
    App::ApplyRunOptions(options);
    Engine::World world;
    App::PrepareWorld(world);
    const auto* data = Engine::Resources::Load<Engine::NavMeshData>("scenes/Boot.NavMesh");
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->HasMesh());
    std::ifstream file(ContentFolder() + "/" + data->GetSource() + ".json", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(data->GetSourceHash(), Engine::NavMeshData::SourceHash(bytes, data->GetSettings()))
        << "content/scenes/Boot.NavMesh.navmesh is stale: run bake_navmesh content scenes/Boot.NavMesh";
}

} // namespace
