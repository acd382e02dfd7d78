/*
 * Runs the life of one pooled note. Construct resets the object and starts a shrinking tween; the
 * note then ends in Complete when the tween finishes, or in OnKillMusicNote when a strike for its
 * character comes late enough. Both paths finish in Release, which hands the object back for
 * reuse. Event bus subscription follows activation, so a deactivated note does not react to
 * strikes.
 */
#include "game/boss/BossMusicNote.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/StaticBus.h"
#include "framework/extensions/ExtensionsArray.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/character/Character.h"
#include "game/common/EventCharacterKillMusicNote.h"

namespace Game {

float BossMusicNote::ElapsedFraction() const {
    // The duration test also keeps the division below from dividing by zero.
    if (!_tween.IsActive() || _duration <= 0.0f) {
        return 0.0f;
    }
    return _tween.Elapsed() / _duration;
}

void BossMusicNote::OnActivate() {
    SetSubscribed(true);
}

void BossMusicNote::OnDeactivate() {
    SetSubscribed(false);
}

void BossMusicNote::OnDestroyed() {
    SetSubscribed(false);
    _tween.Kill();
}

void BossMusicNote::SetSubscribed(bool subscribed) {
    // Makes repeated calls harmless: OnDeactivate and OnDestroyed may both unsubscribe, and only
    // the first reaches the bus.
    if (subscribed == _isSubscribed) {
        return;
    }
    _isSubscribed = subscribed;
    if (subscribed) {
        VxFramework::StaticBus<EventCharacterKillMusicNote>::Subscribe<&BossMusicNote::OnKillMusicNote>(this);
    } else {
        VxFramework::StaticBus<EventCharacterKillMusicNote>::Unsubscribe<&BossMusicNote::OnKillMusicNote>(
            this);
    }
}

void BossMusicNote::Construct(Character* character) {
    // A tween left from an earlier run would otherwise call Complete on the new character.
    _tween.Kill();
    _character = character;
    Engine::SceneObject& self = GetSceneObject();
    // Removes the model of the previous use, or models would pile up on a reused note.
    VxFramework::ExtensionsSceneObject::DestroyChildren(self);
    if (!_models.empty()) {
        // An empty entry may be drawn; the note then has no model but still lives out its
        // duration.
        if (const Engine::TemplateAsset* model = VxFramework::ExtensionsArray::GetRandom(_models).Get()) {
            Engine::Transform& modelTransform =
                VxFramework::ExtensionsSceneObject::Create(*model, GetTransform()).GetTransform();
            modelTransform.SetLocalScale(glm::vec3(1.0f));
            modelTransform.SetLocalPosition(glm::vec3(0.0f));
        }
    }
    // The last life may have ended at scale 0, and without this reset a reused note would stay
    // invisible.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    _tween =
        Engine::TransformTweens::Scale(GetTransform(), 0.0f, _duration).SetEase(_ease).OnComplete([this] {
            Complete();
        });
}

void BossMusicNote::Complete() {
    if (Character* character = _character.Get()) {
        // A draw of 0.7 hurts and 0.5 does not. On the other branch an empty sound list simply
        // means silence.
        if (Engine::Random::Value() > 0.5f) {
            character->TakeDamage(nullptr);
        } else if (!_sfxNotes.empty()) {
            if (VxFramework::AudioConfig* sfx = VxFramework::ExtensionsArray::GetRandom(_sfxNotes).Get()) {
                VxFramework::AudioManager::Play(sfx).BindTo(&character->GetTransform());
            }
        }
    }
    // Outside the character check, so the note goes back even when its character is gone.
    Release();
}

void BossMusicNote::OnKillMusicNote(const EventCharacterKillMusicNote* event) {
    const Character* character = _character.Get();
    // With a duration of 2 s and a threshold of 0.9, a strike at 1.7 s gives 0.85 and is ignored,
    // while one at 1.9 s gives 0.95 and counts.
    if (event == nullptr || character == nullptr || event->GetCharacter() != character ||
        ElapsedFraction() < _destroyableTime) {
        return;
    }
    // Stopped first, or its completion would still hurt the classmate after the note is back.
    _tween.Kill();
    Release();
}

void BossMusicNote::Release() {
    // Cleared before the hand-back, so a later strike event finds no character and cannot release
    // the note twice.
    _character = nullptr;
    VxFramework::PoolTemplateShared::Release(&GetSceneObject());
}

void BossMusicNote::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_duration", _duration);
    Engine::VisitField(visitor, "_ease", _ease);
    Engine::VisitField(visitor, "_destroyableTime", _destroyableTime);
    Engine::VisitField(visitor, "_models", _models);
    Engine::VisitField(visitor, "_sfxNotes", _sfxNotes);
}

} // namespace Game
