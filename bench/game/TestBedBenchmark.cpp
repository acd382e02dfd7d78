// Frames of the boot scene's test bed grown to 30 walking characters and 100 dynamic bodies, run as
// the game runs it (content types, navigation, animation, physics glue, every frame phase) and, in the
// same run, the same shapes, bodies and steps run by Bullet alone (the characters' capsules moved
// kinematically along the paths the engine's agents walked). BM_TestBedFrameRatio reports
// engine_over_bullet: how many times longer our frame takes than the physics engine's own work.
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <time.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/common/GameSetup.h"
#include "engine/app/RunOptions.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace {

constexpr int CharacterCount = 30;
constexpr int BodyCount = 100;
// Two seconds: the extra bodies land and settle while every character walks.
constexpr int FramesPerBlock = 120;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr float FixedStep = 0.02f;

// Spots in the aisles between the desks, where characters start and walk to.
std::vector<glm::vec3> AisleSpots() {
    std::vector<glm::vec3> spots;
    for (float z : {-2.6f, -0.6f, 1.5f, 3.5f}) {
        for (float x : {-5.8f, -1.75f, 1.75f, 5.8f}) {
            spots.emplace_back(x, 0.0f, z);
        }
    }
    return spots;
}

// The bodies added to the scene's own: rows in front of the desks, clear of the walking
// characters, dropped from a little above the floor.
void AddBodies(Engine::World& world, int count) {
    for (int i = 0; i < count; ++i) {
        const float x = -7.3f + 0.7f * static_cast<float>(i % 22);
        const float z = -5.5f + 0.6f * static_cast<float>(i / 22);
        Engine::SceneObject& object = world.CreateObject("Extra Body");
        object.SetLayer(9);
        object.GetTransform().SetPosition({x, 0.3f + 0.2f * static_cast<float>(i % 3), z});
        auto& body = object.AddComponent<Engine::Rigidbody>();
        if (i % 2 == 0) {
            object.AddComponent<Engine::SphereCollider>().SetRadius(0.12f);
            body.SetMass(0.45f);
            body.SetDrag(0.3f);
            body.SetAngularDrag(1.5f);
        } else {
            object.AddComponent<Engine::BoxCollider>().SetSize({0.35f, 0.3f, 0.15f});
            body.SetMass(2.0f);
            body.SetDrag(0.1f);
            body.SetAngularDrag(0.5f);
        }
    }
}

struct EngineTestBed {
    EngineTestBed() {
        Engine::RunOptions options;
        options.Seed = 1;
        options.ContentDirectory = CLASSROOM_CONTENT_DIR;
        options.DataDirectory = (std::filesystem::temp_directory_path() / "classroom_bench_data").string();
        App::ApplyRunOptions(options);
        World = std::make_unique<Engine::World>();
        App::PrepareWorld(*World);
        World->Boot(World->FindBuildIndex("Boot"));
        const auto* classmate =
            Engine::Resources::Load<Engine::TemplateAsset>("templates/characters/ClassmateGreen");
        const std::vector<glm::vec3> spots = AisleSpots();
        Agents = World->FindObjectsByType<Engine::NavMeshAgent>();
        for (int i = static_cast<int>(Agents.size()); i < CharacterCount; ++i) {
            const glm::vec3 offset(0.35f * static_cast<float>(i / 16), 0.0f, 0.0f);
            Engine::SceneObject& copy = Engine::Instantiate(*classmate, spots[i % spots.size()] + offset);
            Agents.push_back(copy.GetComponent<Engine::NavMeshAgent>());
        }
        for (std::size_t i = 0; i < Agents.size(); ++i) {
            Agents[i]->SetDestination(spots[(i + 5) % spots.size()]);
        }
        int scripted = 0;
        for (const Engine::Rigidbody* body : World->FindObjectsByType<Engine::Rigidbody>()) {
            scripted += body->IsKinematic() ? 0 : 1;
        }
        AddBodies(*World, BodyCount - scripted);
    }
    void Frame() { World->Step(FrameTime); }
    void RecordAgents(std::vector<glm::vec3>& positions) const {
        for (const Engine::NavMeshAgent* agent : Agents) {
            positions.push_back(agent->GetTransform().GetPosition());
        }
    }

    std::unique_ptr<Engine::World> World;
    std::vector<Engine::NavMeshAgent*> Agents;
};

btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// The engine's per-step damping factor 1 / (1 + drag x step), in Bullet's terms.
float BulletDamping(float drag) {
    return 1.0f - std::pow(1.0f + drag * FixedStep, -1.0f / FixedStep);
}

// The engine scene's shapes as it stands before its first frame: static boxes, dynamic boxes and
// spheres, and kinematic capsules for the characters.
struct BulletTestBed {
    explicit BulletTestBed(const EngineTestBed& scene)
        : Dispatcher(&Configuration), Dynamics(&Dispatcher, &Broadphase, &Solver, &Configuration) {
        Dynamics.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        for (const Engine::BoxCollider* box : scene.World->FindObjectsByType<Engine::BoxCollider>()) {
            if (box->GetAttachedRigidbody() == nullptr) {
                const Engine::Transform& transform = box->GetTransform();
                const glm::vec3 half = glm::abs(box->GetSize() * transform.GetLossyScale()) * 0.5f;
                Add(0.0f, std::make_unique<btBoxShape>(ToBullet(half)),
                    transform.TransformPoint(box->GetCenter()), transform.GetRotation(), 0.0f, 0.0f);
            }
        }
        for (const Engine::Rigidbody* body : scene.World->FindObjectsByType<Engine::Rigidbody>()) {
            if (body->IsKinematic()) {
                continue;
            }
            const Engine::SceneObject& object = body->GetSceneObject();
            std::unique_ptr<btCollisionShape> shape;
            if (const auto* sphere = object.GetComponent<Engine::SphereCollider>()) {
                shape = std::make_unique<btSphereShape>(sphere->GetRadius());
            } else if (const auto* box = object.GetComponent<Engine::BoxCollider>()) {
                shape = std::make_unique<btBoxShape>(ToBullet(box->GetSize() * 0.5f));
            }
            Add(body->GetMass(), std::move(shape), body->GetPosition(), body->GetRotation(), body->GetDrag(),
                body->GetAngularDrag());
            Dynamic.push_back(Bodies.back().get());
        }
        for (const Engine::NavMeshAgent* agent : scene.Agents) {
            const auto* capsule = agent->GetSceneObject().GetComponent<Engine::CapsuleCollider>();
            CapsuleCenter = capsule->GetCenter();
            Add(0.0f,
                std::make_unique<btCapsuleShape>(capsule->GetRadius(),
                                                 capsule->GetHeight() - 2.0f * capsule->GetRadius()),
                agent->GetTransform().GetPosition() + CapsuleCenter, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0.0f,
                0.0f);
            btRigidBody* kinematic = Bodies.back().get();
            kinematic->setCollisionFlags(kinematic->getCollisionFlags() |
                                         btCollisionObject::CF_KINEMATIC_OBJECT);
            kinematic->setActivationState(DISABLE_DEACTIVATION);
            Kinematic.push_back(kinematic);
        }
        Transforms.resize(Dynamic.size());
    }
    ~BulletTestBed() {
        for (auto& body : Bodies) {
            Dynamics.removeRigidBody(body.get());
        }
    }
    void Add(float mass, std::unique_ptr<btCollisionShape> shape, const glm::vec3& position,
             const glm::quat& rotation, float drag, float angularDrag) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (mass > 0.0f) {
            shape->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = btTransform(ToBullet(rotation), ToBullet(position));
        info.m_linearDamping = BulletDamping(drag);
        info.m_angularDamping = BulletDamping(angularDrag);
        Bodies.push_back(std::make_unique<btRigidBody>(info));
        Dynamics.addRigidBody(Bodies.back().get());
        Shapes.push_back(std::move(shape));
    }
    // Moves the capsules to where the engine's agents stood after that frame, then runs the frame's
    // fixed steps as the engine does (one Bullet step each, kinematic bodies teleported before it),
    // reading every dynamic body's placement after each step as the engine writes its transforms.
    void Frame(const glm::vec3* agentPositions) {
        for (std::size_t i = 0; i < Kinematic.size(); ++i) {
            Kinematic[i]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), ToBullet(agentPositions[i] + CapsuleCenter)));
        }
        Accumulated += FrameTime;
        while (Accumulated >= FixedStep) {
            Accumulated -= FixedStep;
            Dynamics.stepSimulation(FixedStep, 0, FixedStep);
            for (std::size_t i = 0; i < Dynamic.size(); ++i) {
                Transforms[i] = Dynamic[i]->getWorldTransform();
            }
        }
    }
    float Sum() const {
        float sum = 0.0f;
        for (const btTransform& transform : Transforms) {
            sum += transform.getOrigin().y();
        }
        return sum;
    }

    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher;
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld Dynamics;
    std::vector<std::unique_ptr<btCollisionShape>> Shapes;
    std::vector<std::unique_ptr<btRigidBody>> Bodies;
    std::vector<btRigidBody*> Dynamic;
    std::vector<btRigidBody*> Kinematic;
    std::vector<btTransform> Transforms;
    glm::vec3 CapsuleCenter{0.0f};
    float Accumulated = 0.0f;
};

// The calling thread's processor time: on a shared machine, time spent preempted would count against
// whichever side happened to be running.
struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;
    static time_point now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
    }
};

// Each iteration builds the test bed afresh and times its frames, then the same frames in Bullet.
void BM_TestBedFrameRatio(benchmark::State& state) {
    Engine::Log::SetEchoToStandardError(false);
    using Clock = ThreadCpuClock;
    Clock::duration engineTime{};
    Clock::duration bulletTime{};
    std::vector<glm::vec3> agentPath;
    for (auto _ : state) {
        auto engine = std::make_unique<EngineTestBed>();
        auto bullet = std::make_unique<BulletTestBed>(*engine);
        if (engine->Agents.size() != CharacterCount || bullet->Dynamic.size() != BodyCount) {
            state.SkipWithError("the test bed does not hold 30 characters and 100 bodies");
            break;
        }
        agentPath.clear();
        agentPath.reserve(static_cast<std::size_t>(FramesPerBlock) * engine->Agents.size());
        const auto engineStart = Clock::now();
        for (int frame = 0; frame < FramesPerBlock; ++frame) {
            engine->Frame();
            engine->RecordAgents(agentPath);
        }
        const auto bulletStart = Clock::now();
        for (int frame = 0; frame < FramesPerBlock; ++frame) {
            bullet->Frame(&agentPath[static_cast<std::size_t>(frame) * engine->Agents.size()]);
        }
        const auto end = Clock::now();
        benchmark::DoNotOptimize(bullet->Sum() + agentPath.back().x);
        engineTime += bulletStart - engineStart;
        bulletTime += end - bulletStart;
        state.SetIterationTime(std::chrono::duration<double>(end - engineStart).count());
        bullet.reset();
        engine.reset();
    }
    Engine::Random::ClearDeterministic();
    Engine::Time::SetDeterministicClock(false);
    const double frames = static_cast<double>(state.iterations()) * FramesPerBlock;
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count();
    const double bulletUs = std::chrono::duration<double, std::micro>(bulletTime).count();
    state.counters["engine_us_per_frame"] = engineUs / frames;
    state.counters["bullet_us_per_frame"] = bulletUs / frames;
    state.counters["engine_over_bullet"] = bulletUs > 0.0 ? engineUs / bulletUs : 0.0;
}
BENCHMARK(BM_TestBedFrameRatio)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
