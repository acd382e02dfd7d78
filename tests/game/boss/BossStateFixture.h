#pragma once
// The teacher of BossFixture with scripted stand-ins for its walking front, eyes and sounds, its
// animation front over a bare controller, its two cameras, and a map with every marker.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "framework/core/StaticBus.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossCamera.h"
#include "game/boss/IBossEyes.h"
#include "game/boss/IBossMovement.h"
#include "game/boss/IBossSfx.h"
#include "game/common/EventBossCutsceneEnd.h"
#include "game/common/EventBossCutsceneStart.h"
#include "game/level/Map.h"
#include "tests/game/boss/BossFixture.h"

namespace BossRig {

// Walks nowhere: arrival, the remaining distance and facing are what the test says.
class FakeMovement final : public Engine::Component, public Game::IBossMovement {
    ENGINE_OBJECT_TYPE(FakeMovement, "Tests.BossFakeMovement", Engine::Component)
public:
    // Only records the request. The teacher's transform stays where it is, so positions in a test
    // change only when something sets them.
    void MoveTo(const Engine::Vector3& position) override { Destinations.push_back(position); }
    // Unlike MoveTo, a placement takes effect at once, because the cutscene test reads the
    // position back and expects the teacher to stand on its marker.
    void SetPosition(const Engine::Vector3& position) override {
        Placements.push_back(position);
        GetTransform().SetPosition(position);
    }
    void Stop() override { ++Stops; }
    bool IsReachedDestination() const override { return Reached; }
    float DistanceToDestination() const override { return Distance; }
    // Called again for each step a state spends turning, so an empty Turns shows that turning has
    // not begun. Facing is returned as it stands, whatever the direction asked for.
    bool RotateTo(const Engine::Vector3& direction) override {
        Turns.push_back(direction);
        return Facing;
    }
    // Stays as the test left it: a new MoveTo does not clear it. With true, a state that asks
    // again after choosing a new destination is told at once that it has arrived.
    bool Reached = false;
    // Independent of Reached and of the real positions. A test that moves a character must also
    // set this if the distance matters.
    float Distance = 0.0f;
    bool Facing = false;
    std::vector<Engine::Vector3> Destinations;
    std::vector<Engine::Vector3> Placements;
    std::vector<Engine::Vector3> Turns;
    int Stops = 0;
};

// Records every target the eyes were given.
class FakeEyes final : public Engine::Component, public Game::IBossEyes {
    ENGINE_OBJECT_TYPE(FakeEyes, "Tests.BossFakeEyes", Engine::Component)
public:
    // A null target is recorded too, so freeing the eyes shows up as a last entry of nullptr.
    void SetTarget(Engine::Transform* target) override { Targets.push_back(target); }
    std::vector<Engine::Transform*> Targets;
};

// Records the sounds asked for, by name.
class FakeSfx final : public Engine::Component, public Game::IBossSfx {
    ENGINE_OBJECT_TYPE(FakeSfx, "Tests.BossFakeSfx", Engine::Component)
public:
    void PlayGrumble() override { Played.push_back("Grumble"); }
    void PlaySuspect() override { Played.push_back("Suspect"); }
    void PlayLookBackward() override { Played.push_back("LookBackward"); }
    void PlayHit() override { Played.push_back("Hit"); }
    void PlayPanic() override { Played.push_back("Panic"); }
    void PlayAngry() override { Played.push_back("Angry"); }
    void PlayStun() override { Played.push_back("Stun"); }
    void PlaySlip() override { Played.push_back("Slip"); }
    void PlayStartle() override { Played.push_back("Startle"); }
    void PlayTeach() override { Played.push_back("Teach"); }
    // Shares the list with the starting sounds, so a test can see that the stop came before the
    // next state's sound.
    void StopTeach() override { Played.push_back("StopTeach"); }
    std::vector<std::string> Played;
};

// Writes the markers into a Map through its field visit, as content loading would.
class MapMarkers final : public Engine::FieldVisitor {
public:
    Engine::Transform* TeachPoint = nullptr;
    std::vector<Engine::Transform*> PatrolPoints;
    Engine::Transform* CutsceneBossPoint = nullptr;
    Engine::Transform* CutsceneCharacterPoint = nullptr;
    Engine::Vector3 Center{0.0f, 0.0f, 0.0f};
    Engine::Vector3 Extents{4.0f, 0.0f, 4.0f};

    bool IsLoading() const override { return true; }
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, std::int32_t&) override {}
    void Field(std::string_view, std::int64_t&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, double&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, glm::vec2&) override {}
    // Vectors outside the bounds object keep their value. Inside it, any name other than "center"
    // receives Extents.
    void Field(std::string_view name, glm::vec3& value) override {
        if (_inBounds) {
            value = name == "center" ? Center : Extents;
        }
    }
    void Field(std::string_view, glm::vec4&) override {}
    void Field(std::string_view, glm::quat&) override {}
    void Field(std::string_view, glm::ivec2&) override {}
    void Field(std::string_view, glm::ivec3&) override {}
    void EnumField(std::string_view, std::int64_t&, const Engine::EnumInfo&) override {}
    // The patrol check comes first because array elements are told apart by order, not by name. An
    // unknown name leaves its slot untouched.
    void Reference(std::string_view name, Engine::ReferenceSlot& slot) override {
        if (_inPatrol) {
            // Each visited element takes the next point. Asking for more elements than BeginArray
            // announced makes at() throw std::out_of_range instead of reading past the end.
            slot.Set(PatrolPoints.at(_patrolIndex++));
        } else if (name == "_teachPoint") {
            slot.Set(TeachPoint);
        } else if (name == "_cutsceneBossPoint") {
            slot.Set(CutsceneBossPoint);
        } else if (name == "_cutsceneCharacterPoint") {
            slot.Set(CutsceneCharacterPoint);
        }
    }
    // The flag and the return value are the same answer, so the vector fields are written only
    // while the bounds are being visited.
    bool BeginObject(std::string_view name) override {
        _inBounds = name == "_bounds";
        return _inBounds;
    }
    void EndObject() override { _inBounds = false; }
    // Count is an output here: it tells the map how many elements to visit. Resetting the index
    // lets one visitor serve more than one visit.
    bool BeginArray(std::string_view name, std::size_t& count) override {
        if (name != "_patrolPoints") {
            return false;
        }
        count = PatrolPoints.size();
        _inPatrol = true;
        _patrolIndex = 0;
        return true;
    }
    void EndArray() override { _inPatrol = false; }

private:
    bool _inBounds = false;
    bool _inPatrol = false;
    std::size_t _patrolIndex = 0;
};

// Writes designer values into a configuration through its field visit, by field name.
class ConfigValues final : public Engine::FieldVisitor {
public:
    // The transparent comparator std::less<> lets find take the visitor's string_view without
    // building a std::string for each field.
    std::map<std::string, float, std::less<>> Floats;
    std::map<std::string, Engine::Vector3, std::less<>> Vectors;

    bool IsLoading() const override { return true; }
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, std::int32_t&) override {}
    void Field(std::string_view, std::int64_t&) override {}
    // A field whose name is not in the map keeps its value. Successive visits with different keys
    // therefore add up, and a key that matches no field has no effect.
    void Field(std::string_view name, float& value) override {
        if (auto found = Floats.find(name); found != Floats.end()) {
            value = found->second;
        }
    }
    void Field(std::string_view, double&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, glm::vec2&) override {}
    void Field(std::string_view name, glm::vec3& value) override {
        if (auto found = Vectors.find(name); found != Vectors.end()) {
            value = found->second;
        }
    }
    void Field(std::string_view, glm::vec4&) override {}
    void Field(std::string_view, glm::quat&) override {}
    void Field(std::string_view, glm::ivec2&) override {}
    void Field(std::string_view, glm::ivec3&) override {}
    void EnumField(std::string_view, std::int64_t&, const Engine::EnumInfo&) override {}
    void Reference(std::string_view, Engine::ReferenceSlot&) override {}
    // Nested objects and arrays are declined. The maps are keyed by plain field name, with nothing
    // to tell a nested field from an outer one of the same name.
    bool BeginObject(std::string_view) override { return false; }
    void EndObject() override {}
    bool BeginArray(std::string_view, std::size_t&) override { return false; }
    void EndArray() override {}
};

} // namespace BossRig

class BossStateFixture : public BossFixture {
protected:
    BossStateFixture() {
        // The marker positions all differ, so a test can tell from a recorded destination or
        // placement which marker was used.
        _teachPoint = &Marker("Teach Point", {0.0f, 0.0f, 6.0f}, 180.0f);
        _patrolPoint = &Marker("Patrol Point", {5.0f, 0.0f, 0.0f}, 0.0f);
        _cutsceneBossPoint = &Marker("Cutscene Boss Point", {-4.0f, 0.0f, 0.0f}, 90.0f);
        _cutsceneCharacterPoint = &Marker("Cutscene Character Point", {0.0f, 0.0f, 0.0f}, -90.0f);
        Game::Map& map = GetWorld().CreateObject("Map").AddComponent<Game::Map>();
        BossRig::MapMarkers markers;
        markers.TeachPoint = _teachPoint;
        markers.PatrolPoints = {_patrolPoint};
        markers.CutsceneBossPoint = _cutsceneBossPoint;
        markers.CutsceneCharacterPoint = _cutsceneCharacterPoint;
        // The visitor hands out its pointers during this call, so they have to be filled in
        // beforehand.
        map.VisitFields(markers);

        _controller = std::make_unique<Engine::AnimatorController>();
        std::vector<Engine::AnimatorParameter> parameters;
        // Tests look triggers up by these names, and the animation front needs the same spelling.
        // Move_Speed is the one float among them; the other fifteen are triggers.
        for (const char* name : {"Move_Speed", "Move", "Idle", "Hit", "Teach", "Look_Backward_Start",
                                 "Look_Backward_End", "Panic", "Attack", "Angry", "Stun", "Slipping",
                                 "Slipping_Stand", "Startle", "Dance", "Attack_Strong"}) {
            Engine::AnimatorParameter parameter;
            parameter.Name = name;
            // Wrapping the name in string_view compares the text. Comparing the two const char
            // pointers directly would compare addresses.
            parameter.Type = std::string_view(name) == "Move_Speed" ? Engine::AnimatorParameterType::Float
                                                                    : Engine::AnimatorParameterType::Trigger;
            parameters.push_back(parameter);
        }
        Engine::AnimatorState idle;
        idle.Name = "Idle";
        // No transitions: a trigger stays set until the front resets it.
        _controller->Define(std::move(parameters), {idle}, {});

        // Both handlers append to one list, so the order of start and end can be checked as well
        // as their number. The delegate captures this and is valid only while the fixture lives.
        VxFramework::StaticBus<Game::EventBossCutsceneStart>::Subscribe(
            Engine::Delegate<const Game::EventBossCutsceneStart*>::From(
                [this](const Game::EventBossCutsceneStart*) { _cutsceneEvents.push_back("start"); }));
        VxFramework::StaticBus<Game::EventBossCutsceneEnd>::Subscribe(
            Engine::Delegate<const Game::EventBossCutsceneEnd*>::From(
                [this](const Game::EventBossCutsceneEnd*) { _cutsceneEvents.push_back("end"); }));
    }

    // The teacher with every stand-in, begun in Teach.
    Game::Boss& MakeStateBoss() {
        // The first two arguments ask for no GUI and no music. The callback runs before the first
        // state is entered, which is why a test finds the walk to the teach point and the first
        // sound already recorded.
        return MakeBoss(nullptr, false, [this](Engine::SceneObject& object) {
            _movement = &object.AddComponent<BossRig::FakeMovement>();
            _eyes = &object.AddComponent<BossRig::FakeEyes>();
            _sfx = &object.AddComponent<BossRig::FakeSfx>();
            _animator = &object.AddComponent<Engine::Animator>();
            // The animator is handed a plain pointer; the controller remains owned by the
            // fixture's unique_ptr.
            _animator->SetController(_controller.get());
            _bossAnimator = &object.AddComponent<Game::BossAnimator>();
            _cameraAttack = &GetWorld().CreateObject("Camera Attack").AddComponent<Engine::VirtualCamera>();
            _cameraCutscene =
                &GetWorld().CreateObject("Camera Cutscene").AddComponent<Engine::VirtualCamera>();
            // The cameras sit on objects of their own, and the tests read their priorities to
            // learn which one is switched on.
            object.AddComponent<Game::BossCamera>().SetCameras(_cameraAttack, _cameraCutscene);
        });
    }

    Engine::Transform& Marker(const std::string& name, const Engine::Vector3& position, float yaw) {
        Engine::Transform& transform = GetWorld().CreateObject(name).GetTransform();
        transform.SetPosition(position);
        // Yaw is given in degrees about the vertical axis, while angleAxis expects radians: 90
        // becomes about 1.571.
        transform.SetRotation(glm::angleAxis(glm::radians(yaw), Engine::Vector3(0.0f, 1.0f, 0.0f)));
        return transform;
    }

    // Sets the configuration's timings by field name.
    void Configure(std::map<std::string, float, std::less<>> floats,
                   std::map<std::string, Engine::Vector3, std::less<>> vectors = {}) {
        // A fresh visitor is built for each call, but _config keeps what earlier calls wrote.
        // Setting floats in one call and vectors in the next is therefore fine.
        BossRig::ConfigValues values;
        values.Floats = std::move(floats);
        values.Vectors = std::move(vectors);
        _config->VisitFields(values);
    }

    // Steps whole quarter seconds (exact in binary, so timer sums land on the durations).
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 4.0f + 0.5f), 0.25f); }
    bool IsTriggerSet(const char* name) const { return _animator->IsTriggerSet(name); }

    Engine::Transform* _teachPoint = nullptr;
    Engine::Transform* _patrolPoint = nullptr;
    Engine::Transform* _cutsceneBossPoint = nullptr;
    Engine::Transform* _cutsceneCharacterPoint = nullptr;
    std::unique_ptr<Engine::AnimatorController> _controller;
    // From here to _cameraCutscene the pointers are filled by the MakeStateBoss callback and do
    // not own what they point to; the components belong to their scene objects.
    BossRig::FakeMovement* _movement = nullptr;
    BossRig::FakeEyes* _eyes = nullptr;
    BossRig::FakeSfx* _sfx = nullptr;
    Engine::Animator* _animator = nullptr;
    Game::BossAnimator* _bossAnimator = nullptr;
    Engine::VirtualCamera* _cameraAttack = nullptr;
    Engine::VirtualCamera* _cameraCutscene = nullptr;
    // Receives "start" and "end" in the order the events arrive. It is never emptied here, so a
    // test that wants a fresh count clears it.
    std::vector<std::string> _cutsceneEvents;
};
