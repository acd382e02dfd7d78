#pragma once
// Morvantis's bomb: it pops up when loaded, is shot along an eased flight or dropped from above, and
// explodes on arrival or at once when a character overlaps or touches it. The explosion (once per
// showing) hurts everything on _explosionLayerMask within _explosionRadius, shows the optional
// effect, raises _eventExplode and gives the bomb back to the pool. Hiding it stops its tweens.
// Content fields: "_appearDuration" (0.3), "_appearEase" (OutBack), "_explosionRadius",
// "_explosionVfxTemplate" (may be unset), "_explosionLayerMask" (all layers), "_shootDuration",
// "_shootEase" (Linear), "_dropHeight" (3), "_dropDuration" (0.5), "_dropEase" (Linear),
// "_eventExplode" (designer event).
#include <cstdint>

#include "engine/content/UiEvent.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/core/ScriptBase.h"
#include "game/character/ICharacterCollidable.h"

namespace Engine {
class TemplateAsset;
}

namespace Game {

class BossRageBulletMorvantis final : public VxFramework::ScriptBase, public ICharacterCollidable {
    ENGINE_OBJECT_TYPE(BossRageBulletMorvantis, "Game.BossRageBulletMorvantis", VxFramework::ScriptBase)
public:
    // Grows from nothing to full size.
    void Appear();
    // Flies to the destination over the shoot duration, facing along its motion; explodes there.
    void Shoot(const Engine::Vector3& destination);
    // Faces down, stands the drop height above the destination and after delay seconds falls onto
    // it; explodes there.
    void Drop(const Engine::Vector3& destination, float delay);
    // The explosion described above; nothing after the first in one showing.
    void Explode();
    // True once exploded in this showing.
    bool IsExploded() const { return _isExploded; }
    // Counts the showings, so a holder can tell whether the bomb it loaded is still the same use.
    std::uint64_t ShowCount() const { return _showCount; }
    // For bombs assembled in code.
    void SetBlast(float radius, std::uint32_t layerMask);
    void SetTimings(float shootDuration, float dropDuration);

    // A character overlapping or touching the bomb sets it off.
    void OnOverlapBegin(Character&) override { Explode(); }
    void OnContactBegin(Character&) override { Explode(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void KillTweens();

    float _appearDuration = 0.3f;
    Engine::Ease _appearEase = Engine::Ease::OutBack;
    float _explosionRadius = 0.0f;
    Engine::Handle<Engine::TemplateAsset> _explosionVfxTemplate;
    std::int64_t _explosionLayerMask = 0xFFFFFFFF;
    float _shootDuration = 0.0f;
    Engine::Ease _shootEase = Engine::Ease::Linear;
    float _dropHeight = 3.0f;
    float _dropDuration = 0.5f;
    Engine::Ease _dropEase = Engine::Ease::Linear;
    Engine::UiEvent<> _eventExplode;
    bool _isExploded = false;
    std::uint64_t _showCount = 0;
    Engine::TweenHandle _appearTween;
    Engine::TweenHandle _shootTween;
};

} // namespace Game
