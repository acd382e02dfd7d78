#pragma once
// A fresh world with its physics, stepped one fixed step (0.02 s) per frame, plus builders for the
// usual bodies and a recorder of contact callbacks.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/WorldFixture.h"

// Records every contact callback of its object as "<Kind>:<other object>", into its own list and the
// shared recorder when one is given; keeps the collision records.
class ContactRecorder final : public Engine::Component,
                              public Engine::ICollisionListener,
                              public Engine::ITriggerListener {
    ENGINE_OBJECT_TYPE(ContactRecorder, "Tests.ContactRecorder", Engine::Component)
public:
    std::vector<std::string> Calls;
    std::vector<Engine::Collision> Collisions;
    CallRecorder* Shared = nullptr;

    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& entry : Calls) {
            count += entry == call ? 1 : 0;
        }
        return count;
    }

    void OnCollisionEnter(const Engine::Collision& collision) override {
        Record("CollisionEnter", collision);
    }
    void OnCollisionStay(const Engine::Collision& collision) override { Record("CollisionStay", collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { Record("CollisionExit", collision); }
    void OnTriggerEnter(Engine::Collider& other) override { Add("TriggerEnter:" + Name(other)); }
    void OnTriggerStay(Engine::Collider& other) override { Add("TriggerStay:" + Name(other)); }
    void OnTriggerExit(Engine::Collider& other) override { Add("TriggerExit:" + Name(other)); }

private:
    static std::string Name(const Engine::Collider& collider) { return collider.GetSceneObject().GetName(); }
    void Add(std::string call) {
        if (Shared != nullptr) {
            Shared->Add(GetSceneObject().GetName() + "." + call);
        }
        Calls.push_back(std::move(call));
    }
    void Record(const char* kind, const Engine::Collision& collision) {
        Collisions.push_back(collision);
        Add(std::string(kind) + ":" + (collision.Collider ? Name(*collision.Collider) : std::string("?")));
    }
};

class PhysicsFixture : public WorldFixture {
protected:
    static constexpr float FixedStep = 0.02f;

    PhysicsFixture() : _physics(Engine::PhysicsWorld::Of(GetWorld())) {}
    // The world goes first: tearing it down may still tell recorders about pairs ending.
    ~PhysicsFixture() override { _world.reset(); }

    // Frames of exactly one fixed step each.
    void StepFixed(int steps = 1) { Step(steps, FixedStep); }

    Engine::SceneObject& MakeObject(const std::string& name, const Engine::Vector3& position,
                                    Engine::Transform* parent = nullptr) {
        Engine::SceneObject& object = GetWorld().CreateObject(name, parent);
        object.GetTransform().SetLocalPosition(position);
        return object;
    }
    Engine::BoxCollider& AddBox(Engine::SceneObject& object,
                                const Engine::Vector3& size = Engine::Vector3(1.0f)) {
        Engine::BoxCollider& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // A static floor whose top face is at y = 0.
    Engine::BoxCollider& MakeFloor(const std::string& name = "Floor") {
        return AddBox(MakeObject(name, {0.0f, -0.5f, 0.0f}), {20.0f, 1.0f, 20.0f});
    }
    // A unit box with a dynamic (or kinematic) body.
    Engine::Rigidbody& MakeCrate(const std::string& name, const Engine::Vector3& position,
                                 bool kinematic = false) {
        Engine::SceneObject& object = MakeObject(name, position);
        AddBox(object);
        Engine::Rigidbody& body = object.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(kinematic);
        return body;
    }

    Engine::PhysicsWorld& _physics;
    // Calls of every recorder that shares it, in order.
    CallRecorder _calls;
};
