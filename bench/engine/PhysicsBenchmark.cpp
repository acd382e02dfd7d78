// 100 boxes dropped on a floor, stepped through the engine's components and world (transform sync,
// contact tracking, a frame's other phases) and, in the same run, the same scene stepped by Bullet
// alone. BM_PhysicsStepRatio reports engine_over_bullet: how many times longer our step takes.
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int BodyCount = 100;
// Three seconds: the fall, the landing and most of the settling.
constexpr int StepsPerBlock = 150;
constexpr float Step = 0.02f;

// Where box i starts: a 10 x 10 grid, rows at three heights so the landings spread over time.
btVector3 StartOf(int i) {
    return btVector3(1.5f * static_cast<float>(i % 10) - 7.0f, 1.0f + 0.75f * static_cast<float>(i % 3),
                     1.5f * static_cast<float>(i / 10) - 7.0f);
}

struct EngineScene {
    EngineScene() {
        Engine::SceneObject& floor = World.CreateObject("Floor");
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<Engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
        for (int i = 0; i < BodyCount; ++i) {
            Engine::SceneObject& box = World.CreateObject("Box");
            const btVector3 start = StartOf(i);
            box.GetTransform().SetPosition({start.x(), start.y(), start.z()});
            box.AddComponent<Engine::BoxCollider>();
            Bodies.push_back(&box.AddComponent<Engine::Rigidbody>());
        }
    }
    void Frame() { World.Step(Step); }
    float Sum() const {
        float sum = 0.0f;
        for (const Engine::Rigidbody* body : Bodies) {
            sum += body->GetTransform().GetPosition().y;
        }
        return sum;
    }

    Engine::World World;
    std::vector<Engine::Rigidbody*> Bodies;
};

struct BulletScene {
    BulletScene()
        : Dispatcher(&Configuration), Dynamics(&Dispatcher, &Broadphase, &Solver, &Configuration),
          FloorShape(btVector3(10.0f, 0.5f, 10.0f)), BoxShape(btVector3(0.5f, 0.5f, 0.5f)) {
        Dynamics.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        btRigidBody::btRigidBodyConstructionInfo floorInfo(0.0f, nullptr, &FloorShape);
        floorInfo.m_startWorldTransform.setOrigin(btVector3(0.0f, -0.5f, 0.0f));
        Bodies.push_back(std::make_unique<btRigidBody>(floorInfo));
        Dynamics.addRigidBody(Bodies.back().get());
        btVector3 inertia;
        BoxShape.calculateLocalInertia(1.0f, inertia);
        // The engine's default angular drag of 0.05, in Bullet's terms.
        const float angularDamping = 1.0f - std::pow(1.0f + 0.05f * Step, -1.0f / Step);
        for (int i = 0; i < BodyCount; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &BoxShape, inertia);
            info.m_startWorldTransform.setOrigin(StartOf(i));
            info.m_angularDamping = angularDamping;
            Bodies.push_back(std::make_unique<btRigidBody>(info));
            Dynamics.addRigidBody(Bodies.back().get());
        }
        Positions.resize(Bodies.size());
    }
    ~BulletScene() {
        for (auto& body : Bodies) {
            Dynamics.removeRigidBody(body.get());
        }
    }
    void Frame() {
        Dynamics.stepSimulation(Step, 0, Step);
        // The engine writes every moving body's transform; so does this side.
        for (std::size_t i = 0; i < Bodies.size(); ++i) {
            Positions[i] = Bodies[i]->getWorldTransform();
        }
    }
    float Sum() const {
        float sum = 0.0f;
        for (std::size_t i = 1; i < Positions.size(); ++i) {
            sum += Positions[i].getOrigin().y();
        }
        return sum;
    }

    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher;
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld Dynamics;
    btBoxShape FloorShape;
    btBoxShape BoxShape;
    std::vector<std::unique_ptr<btRigidBody>> Bodies;
    std::vector<btTransform> Positions;
};

// Each iteration drops both scenes afresh and times their steps alone, side by side in one run.
void BM_PhysicsStepRatio(benchmark::State& state) {
    Engine::Log::SetEchoToStandardError(false);
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{};
    Clock::duration bulletTime{};
    // One world at a time: the previous scene goes before the next is made.
    std::unique_ptr<EngineScene> engine;
    for (auto _ : state) {
        engine.reset();
        engine = std::make_unique<EngineScene>();
        auto bullet = std::make_unique<BulletScene>();
        const auto engineStart = Clock::now();
        for (int step = 0; step < StepsPerBlock; ++step) {
            engine->Frame();
        }
        const auto bulletStart = Clock::now();
        for (int step = 0; step < StepsPerBlock; ++step) {
            bullet->Frame();
        }
        const auto end = Clock::now();
        benchmark::DoNotOptimize(engine->Sum() + bullet->Sum());
        engineTime += bulletStart - engineStart;
        bulletTime += end - bulletStart;
        state.SetIterationTime(std::chrono::duration<double>(end - engineStart).count());
    }
    const double steps = static_cast<double>(state.iterations()) * StepsPerBlock;
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count();
    const double bulletUs = std::chrono::duration<double, std::micro>(bulletTime).count();
    state.counters["engine_us_per_step"] = engineUs / steps;
    state.counters["bullet_us_per_step"] = bulletUs / steps;
    state.counters["engine_over_bullet"] = bulletUs > 0.0 ? engineUs / bulletUs : 0.0;
}
BENCHMARK(BM_PhysicsStepRatio)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
