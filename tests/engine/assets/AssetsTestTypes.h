#pragma once
// Small component and asset types for the asset-loader tests; register them with
// RegisterAssetsTestTypes before content names them.
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "tests/engine/assets/AssetsFixture.h"

namespace AssetsTests {

// Records "<label>.Created", "<label>.Begin" and "<label>.Destroyed"; with _spawnOnBegin its OnBegin
// makes a child with a marker of its own, which begins at the next flush.
class Marker : public Engine::Component {
    ENGINE_OBJECT_TYPE(Marker, "Tests.Marker", Engine::Component)
public:
    Marker() = default;
    explicit Marker(std::string label) : Label(std::move(label)) {}

    std::string Label = "marker";
    bool SpawnOnBegin = false;

    void VisitFields(Engine::FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        Engine::VisitField(visitor, "_label", Label);
        Engine::VisitField(visitor, "_spawnOnBegin", SpawnOnBegin);
    }

protected:
    void OnCreated() override { AssetsFixture::Record(Label + ".Created"); }
    void OnBegin() override {
        AssetsFixture::Record(Label + ".Begin");
        if (SpawnOnBegin) {
            Engine::SceneObject& child = GetWorld().CreateObject(Label + "/child", &GetTransform());
            child.AddComponent<Marker>(Label + "/child");
        }
    }
    void OnDestroyed() override { AssetsFixture::Record(Label + ".Destroyed"); }
};

// A configuration asset with a field and some run-time state.
class Settings : public Engine::Asset {
    ENGINE_OBJECT_TYPE(Settings, "Tests.Settings", Engine::Asset)
public:
    float Speed = 1.0f;
    int Uses = 0; // run-time state, not a field

    void VisitFields(Engine::FieldVisitor& visitor) override { Engine::VisitField(visitor, "_speed", Speed); }
};

// Holds an asset reference (by path) and a loaded asset (by handle).
class Holder : public Engine::Component {
    ENGINE_OBJECT_TYPE(Holder, "Tests.Holder", Engine::Component)
public:
    Engine::AssetReference Target;
    Engine::Handle<Settings> Loaded;

    void VisitFields(Engine::FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        Engine::VisitField(visitor, "_target", Target);
        Engine::VisitField(visitor, "_loaded", Loaded);
    }
};

inline void RegisterAssetsTestTypes() {
    Engine::TypeRegistry::Register(Marker::StaticType());
    Engine::TypeRegistry::Register(Settings::StaticType());
    Engine::TypeRegistry::Register(Holder::StaticType());
}

} // namespace AssetsTests
