/*
 * Shows the teacher's condition by switching scene objects on and off. The three status objects
 * follow anger: OnCreated subscribes to the anger value of the Boss on the same object, and each
 * change picks at most one of them. The stunned and noticed objects are switched by callers
 * through their setters.
 */
#include "game/boss/BossVfx.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "game/boss/Boss.h"

namespace Game {

namespace {

void SetActive(const Engine::Handle<Engine::SceneObject>& object, bool active) {
    // A handle that is unset or whose object is destroyed is skipped, so callers need no check of
    // their own.
    if (Engine::SceneObject* live = object.Get()) {
        live->SetActive(active);
    }
}

} // namespace

void BossVfx::SetStunnedEnabled(bool enabled) {
    SetActive(_stunned, enabled);
}

void BossVfx::SetNoticeEnabled(bool enabled) {
    SetActive(_noticed, enabled);
}

void BossVfx::SetObjects(Engine::SceneObject* statusAnnoyed, Engine::SceneObject* statusFurious,
                         Engine::SceneObject* statusCrazy, Engine::SceneObject* stunned,
                         Engine::SceneObject* noticed) {
    _statusAnnoyed = statusAnnoyed;
    _statusFurious = statusFurious;
    _statusCrazy = statusCrazy;
    _stunned = stunned;
    _noticed = noticed;
}

void BossVfx::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_statusAnnoyed", _statusAnnoyed);
    VisitField(visitor, "_statusFurious", _statusFurious);
    VisitField(visitor, "_statusCrazy", _statusCrazy);
    VisitField(visitor, "_stunned", _stunned);
    VisitField(visitor, "_noticed", _noticed);
}

void BossVfx::OnCreated() {
    _boss = GetSceneObject().GetComponent<Boss>();
    Boss* boss = _boss.Get();
    // Without a teacher there is no subscription and anger changes go unseen, while the stunned
    // and noticed setters still work.
    if (boss == nullptr) {
        Engine::Log::Error("BossVfx on '" + GetSceneObject().GetName() + "' has no teacher on its object");
        return;
    }
    boss->AngerPoint().EventValueChanged.Add(
        Engine::Delegate<int>::Bind<&BossVfx::AngerPoint_EventValueChanged>(this));
}

void BossVfx::AngerPoint_EventValueChanged(int /*anger*/) {
    const Boss* boss = _boss.Get();
    if (boss == nullptr) {
        return;
    }
    const float normalized = boss->AngerPointNormalized();
    // The bands include their lower bound and exclude their upper one, so they cannot overlap: 0.2
    // leaves all three off, and exactly 0.5 switches annoyed off and furious on.
    SetActive(_statusAnnoyed, normalized >= 0.25f && normalized < 0.5f);
    SetActive(_statusFurious, normalized >= 0.5f && normalized < 0.75f);
    SetActive(_statusCrazy, normalized >= 0.75f);
}

} // namespace Game
