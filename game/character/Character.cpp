/*
 * Links a character's hits and physics contacts to the rest of the game. An accepted hit goes to
 * the sound front and then to EventDamaged's listeners, while trigger and collision contacts go to
 * the ICharacterCollidable found from the other collider. The companions come from content fields
 * or SetParts, and the collider list is gathered at begin.
 */
#include "game/character/Character.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterItemContainer.h"
#include "game/character/CharacterRenderer.h"
#include "game/character/CharacterSfx.h"
#include "game/character/CharacterVfx.h"
#include "game/character/ICharacterCollidable.h"
#include "game/common/EventCharacterKillMusicNote.h"

namespace Game {

namespace {

// Searches from the collider's object up through its parents, so a hazard may keep its colliders
// on child objects below its script. A null collider or no such component gives null, and the
// callers then ignore the contact.
ICharacterCollidable* FindCollidable(const Engine::Collider* other) {
    return other != nullptr ? other->GetSceneObject().GetComponentInParent<ICharacterCollidable>() : nullptr;
}

} // namespace

void Character::TakeDamage(const DamageInfo* info) {
    const float now = Engine::Time::TimeSinceStart();
    // With the default window of 1 second, a hit accepted at 5.0 blocks one at 6.0 (1.0 <= 1.0)
    // and lets one at 6.1 through. Refused hits leave _invulnerableTime alone, so they don't
    // prolong the window.
    if (now - _invulnerableTime <= _invulnerableDuration) {
        return;
    }
    if (CharacterSfx* sfx = _sfx.Get()) {
        sfx->Hit();
    }
    EventDamaged.Raise(info);
    _invulnerableTime = now;
}

void Character::KillMusicNote() {
    VxFramework::StaticBus<EventCharacterKillMusicNote>::Post(
        EventCharacterKillMusicNote(Engine::Handle<Character>(this)));
}

void Character::SetParts(CharacterItemContainer* itemContainer, CharacterRenderer* renderer,
                         CharacterAnimator* animator, CharacterSfx* sfx, CharacterVfx* vfx) {
    _itemContainer = itemContainer;
    _renderer = renderer;
    _animator = animator;
    _sfx = sfx;
    _vfx = vfx;
}

void Character::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    VisitField(visitor, "_itemContainer", _itemContainer);
    VisitField(visitor, "_renderer", _renderer);
    VisitField(visitor, "_animator", _animator);
    VisitField(visitor, "_sfx", _sfx);
    VisitField(visitor, "_vfx", _vfx);
    VisitField(visitor, "_isPlayer", _isPlayer);
    VisitField(visitor, "_invulnerableDuration", _invulnerableDuration);
}

void Character::OnBegin() {
    ScriptBase::OnBegin();
    // Cleared first so that a repeated begin rebuilds the list instead of doubling it.
    _colliders.clear();
    for (Engine::Collider* collider : GetSceneObject().GetComponentsInChildren<Engine::Collider>(true)) {
        _colliders.emplace_back(collider);
    }
}

void Character::OnTriggerEnter(Engine::Collider& other) {
    if (ICharacterCollidable* collidable = FindCollidable(&other)) {
        collidable->OnOverlapBegin(*this);
    }
}

void Character::OnCollisionEnter(const Engine::Collision& collision) {
    if (ICharacterCollidable* collidable = FindCollidable(collision.Collider.Get())) {
        collidable->OnContactBegin(*this);
    }
}

} // namespace Game
