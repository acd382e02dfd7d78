#pragma once
// Keppakep's ground slam: at each showing its falling part appears high above, waits, drops onto the
// ground, where (at _dropTouchSurfaceTime of the drop) it hurts everything on _affectLayerMask within
// _affectRadius and shows the impact effect, then the slam goes back to the pool. One sequence is
// built at the first showing and replayed from its start at every later one.
// Content fields: "_root" (transform of the falling part), "_affectRadius", "_affectLayerMask" (all
// layers), "_appearDuration", "_appearEase" (Linear), "_dropDelay", "_dropHeight", "_dropDuration",
// "_dropEase" (Linear), "_dropTouchSurfaceTime" (0.8), "_disappearDelay", "_eventOnEnable",
// "_eventTouchSurface" (designer events), "_vfxImpact" (effect template, may be unset).
#include <cstdint>

#include "engine/content/UiEvent.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "framework/core/ScriptBase.h"

namespace Engine {
class TemplateAsset;
class Transform;
} // namespace Engine

namespace Game {

class BossRageBulletKeppakep final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(BossRageBulletKeppakep, "Game.BossRageBulletKeppakep", VxFramework::ScriptBase)
public:
    // Seconds from the showing to the touch of the ground.
    float TouchTime() const { return _appearDuration + _dropDelay + _dropTouchSurfaceTime * _dropDuration; }
    // For slams assembled in code, before the first showing.
    void SetRoot(Engine::Transform* root);
    void SetTimings(float appearDuration, float dropDelay, float dropDuration, float disappearDelay);
    void SetBlast(float radius, std::uint32_t layerMask);
    // The designer events, for listeners added in code.
    Engine::UiEvent<>& EventTouchSurface() { return _eventTouchSurface; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDestroyed() override;

private:
    void Build();
    void TouchSurface();

    Engine::Handle<Engine::Transform> _root;
    float _affectRadius = 0.0f;
    std::int64_t _affectLayerMask = 0xFFFFFFFF;
    float _appearDuration = 0.0f;
    Engine::Ease _appearEase = Engine::Ease::Linear;
    float _dropDelay = 0.0f;
    float _dropHeight = 0.0f;
    float _dropDuration = 0.0f;
    Engine::Ease _dropEase = Engine::Ease::Linear;
    float _dropTouchSurfaceTime = 0.8f;
    float _disappearDelay = 0.0f;
    Engine::UiEvent<> _eventOnEnable;
    Engine::UiEvent<> _eventTouchSurface;
    Engine::Handle<Engine::TemplateAsset> _vfxImpact;
    Engine::Sequence _tween;
    bool _isBuilt = false;
};

} // namespace Game
