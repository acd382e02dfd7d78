/*
 * Supplies the shared parts of the content tests: a component, an asset and a nested struct that
 * hand their fields to a visitor, plus a component whose registered actions can be triggered. The
 * fixture's constructor registers these types and points one global recorder pointer at its own
 * member; creation callbacks and actions then report through Record as plain strings, which a test
 * compares with an expected list. The destructor clears the pointer again, so recording works only
 * while a fixture exists.
 */
#pragma once
// Content tests: a fresh world with a temporary content folder (Application::DataPath points at it),
// the engine and test types registered, and small test components and assets with fields of every
// kind.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/app/Application.h"
#include "engine/content/ActionRegistry.h"
#include "engine/content/Asset.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/UiEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/TemporaryContentFolder.h"
#include "tests/support/WorldFixture.h"

namespace ContentTests {

enum class ProbeKind { Idle = 0, Walk = 3, Run = 7 };

} // namespace ContentTests

// Repeats the names and values of the enum by hand, so both must be changed together. Position and
// value differ: Run is the third entry but has the value 7.
ENGINE_ENUM(ContentTests::ProbeKind, "ProbeKind", "Tests.ProbeKind", {{"Idle", 0}, {"Walk", 3}, {"Run", 7}})

namespace ContentTests {

// Not owned. Being inline, it is one pointer shared by every source file that includes this
// header.
inline CallRecorder* s_calls = nullptr;

// Drops the call while no recorder is set, so a component created outside a fixture's life does no
// harm.
inline void Record(const std::string& call) {
    if (s_calls != nullptr) {
        s_calls->Add(call);
    }
}

// A struct that is neither a component nor an asset; its keys "min" and "max" are nested under the
// key of the field that holds it, such as "_limits" in Probe.
struct Range {
    float Min = 0.0f;
    float Max = 1.0f;
    void VisitFields(Engine::FieldVisitor& visitor) {
        Engine::VisitField(visitor, "min", Min);
        Engine::VisitField(visitor, "max", Max);
    }
};

// The defaults show through when a file leaves a field out: "fields": {"_speed": 5} gives Speed 5,
// while a file without fields leaves it at 1.
class ProbeConfig : public Engine::Asset {
    ENGINE_OBJECT_TYPE(ProbeConfig, "Tests.ProbeConfig", Engine::Asset)
public:
    float Speed = 1.0f;
    ProbeKind Kind = ProbeKind::Idle;
    Engine::Handle<ProbeConfig> Other;
    int Uses = 0; // run-time state, not a field

    void VisitFields(Engine::FieldVisitor& visitor) override {
        Engine::VisitField(visitor, "_speed", Speed);
        Engine::VisitField(visitor, "_kind", Kind);
        Engine::VisitField(visitor, "_other", Other);
    }
};

// A component with a field of every kind; records its creation with what its fields held then.
class Probe : public Engine::Component {
    ENGINE_OBJECT_TYPE(Probe, "Tests.Probe", Engine::Component)
public:
    Probe() { ++s_constructed; }

    bool Flag = false;
    std::int32_t Count = 0;
    std::int64_t Big = 0;
    float Speed = 1.0f;
    double Precise = 0.0;
    std::string Label = "unset";
    glm::vec2 Size{0.0f};
    glm::vec3 Offset{0.0f};
    glm::vec4 Tint{1.0f};
    // glm takes w first here, so this is the identity rotation.
    glm::quat Turn{1.0f, 0.0f, 0.0f, 0.0f};
    glm::ivec2 Cell{0};
    glm::ivec3 Voxel{0};
    ProbeKind Kind = ProbeKind::Idle;
    Range Limits;
    std::vector<glm::vec3> Points;
    Engine::Handle<Engine::SceneObject> Target;
    Engine::Handle<Probe> Peer;
    Engine::Handle<Engine::Transform> Anchor;
    Engine::Handle<ProbeConfig> Config;
    Engine::UiEvent<> OnClick;

    // Counts constructions and is not lowered on destruction; the fixture sets it back to zero
    // before each test.
    static inline int s_constructed = 0;

    void VisitFields(Engine::FieldVisitor& visitor) override {
        // The base class has to be called here, or its own fields would not be visited.
        Component::VisitFields(visitor);
        Engine::VisitField(visitor, "_flag", Flag);
        Engine::VisitField(visitor, "_count", Count);
        Engine::VisitField(visitor, "_big", Big);
        Engine::VisitField(visitor, "_speed", Speed);
        Engine::VisitField(visitor, "_precise", Precise);
        Engine::VisitField(visitor, "_label", Label);
        Engine::VisitField(visitor, "_size", Size);
        Engine::VisitField(visitor, "_offset", Offset);
        Engine::VisitField(visitor, "_tint", Tint);
        Engine::VisitField(visitor, "_turn", Turn);
        Engine::VisitField(visitor, "_cell", Cell);
        Engine::VisitField(visitor, "_voxel", Voxel);
        Engine::VisitField(visitor, "_kind", Kind);
        Engine::VisitField(visitor, "_limits", Limits);
        Engine::VisitField(visitor, "_points", Points);
        Engine::VisitField(visitor, "_target", Target);
        Engine::VisitField(visitor, "_peer", Peer);
        Engine::VisitField(visitor, "_anchor", Anchor);
        Engine::VisitField(visitor, "_config", Config);
        Engine::VisitField(visitor, "_onClick", OnClick);
    }

protected:
    // "Created <label> peer=<peer's label> constructed=<probes constructed so far>".
    void OnCreated() override {
        // The peer's label is read at this moment, so "peer=unset" in a record would mean that
        // creation ran before the peer's fields were filled in.
        const Probe* peer = Peer.Get();
        Record("Created " + Label + " peer=" + (peer != nullptr ? peer->Label : std::string("none")) +
               " constructed=" + std::to_string(s_constructed));
    }
};

// A target for designer-bound listeners: its actions record what they received.
class Counter : public Engine::Component {
    ENGINE_OBJECT_TYPE(Counter, "Tests.Counter", Engine::Component)
public:
    std::string Name = "counter";
    // Running sum of the "Add" arguments; it is not visited, so content cannot set it.
    int Total = 0;

    void VisitFields(Engine::FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        Engine::VisitField(visitor, "_name", Name);
    }
};

// Runs once for each fixture, so a process with several tests registers the same types and actions
// repeatedly.
inline void RegisterContentTestTypes() {
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry::Register(Probe::StaticType());
    Engine::TypeRegistry::Register(Counter::StaticType());
    Engine::TypeRegistry::Register(ProbeConfig::StaticType());
    // The kind given here has to agree with the accessor in the lambda: Int with AsInt, and below
    // String with AsString and Float with AsFloat.
    Engine::ActionRegistry::Register<Counter>(
        "Add", Engine::VariantKind::Int, [](Counter& counter, const Engine::ActionArgument& argument) {
            counter.Total += argument.Value().AsInt();
            Record(counter.Name + ".Add " + std::to_string(argument.Value().AsInt()));
        });
    Engine::ActionRegistry::Register<Counter>(
        "Say", Engine::VariantKind::String, [](Counter& counter, const Engine::ActionArgument& argument) {
            Record(counter.Name + ".Say " + argument.Value().AsString());
        });
    Engine::ActionRegistry::Register<Counter>(
        "Scale", Engine::VariantKind::Float, [](Counter& counter, const Engine::ActionArgument& argument) {
            // std::to_string prints six decimals, so 1.5 is recorded as "counter.Scale 1.500000".
            Record(counter.Name + ".Scale " + std::to_string(argument.Value().AsFloat()));
        });
    // Registered without a kind, and its argument is ignored.
    Engine::ActionRegistry::Register<Counter>(
        "Ping", [](Counter& counter, const Engine::ActionArgument&) { Record(counter.Name + ".Ping"); });
}

class ContentFixture : public WorldFixture {
protected:
    ContentFixture() {
        RegisterContentTestTypes();
        // Members are built before this body runs, so the address already refers to a live
        // recorder.
        s_calls = &_calls;
        Probe::s_constructed = 0;
    }
    // This body runs before _calls and the WorldFixture base are destroyed, so anything recorded
    // during that teardown is dropped instead of reaching a dead recorder.
    ~ContentFixture() override { s_calls = nullptr; }

    // Writes a file under the content folder (folders made as needed).
    void WriteContent(const std::string& relativePath, const std::string& text) {
        _content.Write(relativePath, text);
    }
    // The name content messages give a file of the content folder.
    std::string ContentFile(const std::string& relativePath) const {
        // Joined with a plain slash because tests compare the result with the text of log
        // messages.
        return _content.Path().string() + "/" + relativePath;
    }

    // A part of the message is enough; callers may leave out the file name and field path.
    bool HasError(const std::string& text) const { return _log.Contains(Engine::LogLevel::Error, text); }

    // Every error message, for failure output.
    std::string Errors() const { return _log.Messages(Engine::LogLevel::Error); }

    CallRecorder _calls;
    TemporaryContentFolder _content;
};

} // namespace ContentTests
