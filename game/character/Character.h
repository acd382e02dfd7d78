#pragma once
// A participant that can be hurt and hold items (the player or a bot): the root script tying its
// hand slot, skin, animation, sound and effect fronts together. Hits are accepted at most once per
// invulnerability window; contacts are forwarded to the hazard's ICharacterCollidable.
// Content fields: "_itemContainer", "_renderer", "_animator", "_sfx", "_vfx", "_isPlayer",
// "_invulnerableDuration" (1).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/ITriggerListener.h"
#include "framework/core/ScriptBase.h"
#include "game/common/IDamageable.h"

namespace Engine {
class Collider;
}

namespace Game {

class CharacterAnimator;
class CharacterItemContainer;
class CharacterRenderer;
class CharacterSfx;
class CharacterVfx;
class DamageInfo;

class Character : public VxFramework::ScriptBase,
                  public IDamageable,
                  public Engine::ICollisionListener,
                  public Engine::ITriggerListener {
    ENGINE_OBJECT_TYPE(Character, "Game.Character", VxFramework::ScriptBase)
public:
    // Raised with each accepted hit's record (null for hits without data).
    Engine::Event<const DamageInfo*> EventDamaged;

    // True on the player's character only.
    bool IsPlayer() const { return _isPlayer; }
    // The companions; null when not set.
    CharacterItemContainer* ItemContainer() const { return _itemContainer.Get(); }
    CharacterRenderer* Renderer() const { return _renderer.Get(); }
    CharacterAnimator* Animator() const { return _animator.Get(); }
    CharacterSfx* Sfx() const { return _sfx.Get(); }
    CharacterVfx* Vfx() const { return _vfx.Get(); }
    // Every collider on the object and its descendants, inactive ones included, as found at begin.
    const std::vector<Engine::Handle<Engine::Collider>>& Colliders() const { return _colliders; }

    // Ignored while now - last accepted hit <= the window (the last hit time starts at 0); otherwise
    // plays the hit sound, raises EventDamaged with info and restarts the window.
    void TakeDamage(const DamageInfo* info) override;
    // Posts EventCharacterKillMusicNote for this character.
    void KillMusicNote();

    // For characters assembled in code: the companions, the player flag and the window.
    void SetParts(CharacterItemContainer* itemContainer, CharacterRenderer* renderer,
                  CharacterAnimator* animator, CharacterSfx* sfx, CharacterVfx* vfx);
    void SetIsPlayer(bool isPlayer) { _isPlayer = isPlayer; }
    void SetInvulnerableDuration(float seconds) { _invulnerableDuration = seconds; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Handle<CharacterItemContainer> _itemContainer;
    Engine::Handle<CharacterRenderer> _renderer;
    Engine::Handle<CharacterAnimator> _animator;
    Engine::Handle<CharacterSfx> _sfx;
    Engine::Handle<CharacterVfx> _vfx;
    bool _isPlayer = false;
    float _invulnerableDuration = 1.0f;

    float _invulnerableTime = 0.0f;
    std::vector<Engine::Handle<Engine::Collider>> _colliders;
};

} // namespace Game
