/*
 * Casts a ray each frame and fits a two-point line and a hit effect to the result. OnBegin gathers
 * the line and particle systems once, and Tick then reuses those handles, so systems added later
 * aren't driven. The hit is stored for outside readers, and nothing here deals damage.
 * DisablePrepare sets a flag that ends the casting, and no method of this class clears it.
 */
#include "game/boss_rage/BossRageBulletLaser.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

namespace {

// Passing true also gathers systems on inactive objects. Handles are kept instead of raw pointers
// so that a system destroyed later reads as null and is skipped.
std::vector<Engine::Handle<Engine::ParticleSystem>> ParticlesIn(const Engine::SceneObject& root) {
    std::vector<Engine::Handle<Engine::ParticleSystem>> systems;
    for (Engine::ParticleSystem* system : root.GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        systems.emplace_back(system);
    }
    return systems;
}

} // namespace

void BossRageBulletLaser::DisablePrepare() {
    if (Engine::LineRenderer* line = _lineRenderer.Get()) {
        line->SetEnabled(false);
    }
    // Tick returns early from now on, so it can't start the effects stopped below again, and
    // RaycastHit keeps its last value.
    _updateSaver = true;
    for (const Engine::Handle<Engine::ParticleSystem>& effect : _effects) {
        if (Engine::ParticleSystem* system = effect.Get(); system != nullptr && system->IsPlaying()) {
            system->Stop();
        }
    }
    for (const Engine::Handle<Engine::SceneObject>& object : _objDisableWhenDisappear) {
        if (Engine::SceneObject* live = object.Get()) {
            live->SetActive(false);
        }
    }
}

void BossRageBulletLaser::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    VisitField(visitor, "_hitEffect", _hitEffect);
    VisitField(visitor, "_objDisableWhenDisappear", _objDisableWhenDisappear);
    VisitField(visitor, "_hitLayerMask", _hitLayerMask);
    VisitField(visitor, "_hitOffset", _hitOffset);
    VisitField(visitor, "_maxLength", _maxLength);
}

void BossRageBulletLaser::OnBegin() {
    ScriptBase::OnBegin();
    _lineRenderer = GetSceneObject().GetComponentInChildren<Engine::LineRenderer>(true);
    _effects = ParticlesIn(GetSceneObject());
    // Without a hit effect _hit stays empty, and the loop for a miss has nothing to stop.
    if (const Engine::SceneObject* hitEffect = _hitEffect.Get()) {
        _hit = ParticlesIn(*hitEffect);
    }
}

void BossRageBulletLaser::Tick() {
    ScriptBase::Tick();
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (line == nullptr || _updateSaver) {
        return;
    }
    const Engine::Transform& self = TransformCached();
    const Engine::Vector3 origin = self.GetPosition();
    const Engine::Vector3 forward = self.Forward();
    line->SetPositionCount(2);
    line->SetPosition(0, origin);
    _raycastHit =
        Engine::Physics::Raycast(origin, forward, _maxLength, static_cast<std::uint32_t>(_hitLayerMask));
    Engine::SceneObject* hitEffect = _hitEffect.Get();
    if (_raycastHit) {
        line->SetPosition(1, _raycastHit->Point);
        if (hitEffect != nullptr) {
            // The effect is lifted along the surface normal to keep it off the surface: a hit at
            // height 0 on flat ground puts it at 0.01 with the default offset.
            hitEffect->GetTransform().SetPositionAndRotation(
                _raycastHit->Point + _raycastHit->Normal * _hitOffset, Engine::Quat::Identity());
        }
        // This walks the systems under the laser's own object, so the hit sparks start again after
        // a miss only if the hit effect sits under it. The IsPlaying check avoids calling Play on
        // every frame of a steady hit.
        for (const Engine::Handle<Engine::ParticleSystem>& effect : _effects) {
            if (Engine::ParticleSystem* system = effect.Get(); system != nullptr && !system->IsPlaying()) {
                system->Play();
            }
        }
    } else {
        // A miss draws the beam at full length: from (0, 1, 0) along +Z with length 50 it ends at
        // (0, 1, 50).
        const Engine::Vector3 end = origin + forward * _maxLength;
        line->SetPosition(1, end);
        if (hitEffect != nullptr) {
            hitEffect->GetTransform().SetPosition(end);
        }
        for (const Engine::Handle<Engine::ParticleSystem>& effect : _hit) {
            if (Engine::ParticleSystem* system = effect.Get(); system != nullptr && system->IsPlaying()) {
                system->Stop();
            }
        }
    }
    // The line is switched on only after both ends are placed, so it doesn't show old points.
    // _laserSaver lets this happen once, so a line disabled afterwards stays disabled.
    if (!line->IsEnabled() && !_laserSaver) {
        _laserSaver = true;
        line->SetEnabled(true);
    }
}

} // namespace Game
