/*
 * Runs a pooled slam from one reusable sequence: grow, wait, fall, linger, release. The first
 * activation builds the sequence from the current timings, and later activations restart it. A
 * callback placed at TouchTime does the damage while the fall is still under way. The falling part
 * is only a visual, because the blast is centred on this object's own transform.
 */
#include "game/boss_rage/BossRageBulletKeppakep.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/tween/TransformTweens.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/boss_rage/BossRageBlast.h"

namespace Game {

void BossRageBulletKeppakep::SetRoot(Engine::Transform* root) {
    _root = root;
}

// These timings are read when Build runs, so a call after the first showing no longer changes the
// sequence. The blast radius and mask, by contrast, are read at each touch.
void BossRageBulletKeppakep::SetTimings(float appearDuration, float dropDelay, float dropDuration,
                                        float disappearDelay) {
    _appearDuration = appearDuration;
    _dropDelay = dropDelay;
    _dropDuration = dropDuration;
    _disappearDelay = disappearDelay;
}

void BossRageBulletKeppakep::SetBlast(float radius, std::uint32_t layerMask) {
    _affectRadius = radius;
    _affectLayerMask = layerMask;
}

void BossRageBulletKeppakep::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    VisitField(visitor, "_root", _root);
    VisitField(visitor, "_affectRadius", _affectRadius);
    VisitField(visitor, "_affectLayerMask", _affectLayerMask);
    VisitField(visitor, "_appearDuration", _appearDuration);
    VisitField(visitor, "_appearEase", _appearEase);
    VisitField(visitor, "_dropDelay", _dropDelay);
    VisitField(visitor, "_dropHeight", _dropHeight);
    VisitField(visitor, "_dropDuration", _dropDuration);
    VisitField(visitor, "_dropEase", _dropEase);
    VisitField(visitor, "_dropTouchSurfaceTime", _dropTouchSurfaceTime);
    VisitField(visitor, "_disappearDelay", _disappearDelay);
    VisitField(visitor, "_eventOnEnable", _eventOnEnable);
    VisitField(visitor, "_eventTouchSurface", _eventTouchSurface);
    VisitField(visitor, "_vfxImpact", _vfxImpact);
}

void BossRageBulletKeppakep::OnActivate() {
    ScriptBase::OnActivate();
    _eventOnEnable.Invoke();
    if (!_isBuilt) {
        Build();
    } else {
        _tween.Restart(true);
    }
}

void BossRageBulletKeppakep::OnDestroyed() {
    // The sequence is created with auto-kill off, so it outlives its completion and has to be
    // ended here.
    _tween.Kill();
    ScriptBase::OnDestroyed();
}

void BossRageBulletKeppakep::Build() {
    _isBuilt = true;
    Engine::Transform* root = _root.Get();
    // Auto-kill would discard the sequence after its first run and leave OnActivate nothing to
    // restart.
    _tween = Engine::Sequence::Create(*this).SetAutoKill(false);
    if (root != nullptr) {
        // The pose is set before the tweens are added, so that the scale grows from zero and the
        // move falls from _dropHeight to the local origin.
        root->SetLocalPosition(Engine::Vector3(0.0f, _dropHeight, 0.0f));
        root->SetLocalScale(Engine::Vector3(0.0f));
        _tween.Append(Engine::TransformTweens::Scale(*root, 1.0f, _appearDuration).SetEase(_appearEase))
            .AppendInterval(_dropDelay)
            .Append(Engine::TransformTweens::LocalMove(*root, Engine::Vector3(0.0f), _dropDuration)
                        .SetEase(_dropEase));
    } else {
        // Without a falling part a plain wait of the same total length keeps the touch and the
        // release on schedule.
        _tween.AppendInterval(_appearDuration + _dropDelay + _dropDuration);
    }
    // InsertCallback takes a time from the start of the sequence, so its place in the chain
    // doesn't matter. With appear 0.5, delay 1, drop 0.5 and touch 0.8 it fires at 0.5 + 1 + 0.4 =
    // 1.9 s, 0.1 s before the part lands.
    _tween.AppendInterval(_disappearDelay)
        .AppendCallback([this] { VxFramework::PoolTemplateShared::Release(&SceneObjectCached()); })
        .InsertCallback(TouchTime(), [this] { TouchSurface(); });
}

void BossRageBulletKeppakep::TouchSurface() {
    const Engine::Vector3 position = TransformCached().GetPosition();
    BossRageBlast::Explode(position, _affectRadius, static_cast<std::uint32_t>(_affectLayerMask));
    if (_vfxImpact) {
        VxFramework::PoolTemplateShared::Get(_vfxImpact, position + Engine::Vector3(0.0f, 0.5f, 0.0f),
                                             Engine::Quat::Identity());
    }
    _eventTouchSurface.Invoke();
}

} // namespace Game
