/*
 * Runs one note's flight from Construct to its return to the pool. A sequence moves and scales the
 * note, and its update hook reports the near moment once. The flight ends in one of two ways, a
 * strike by the right character late enough or arrival at the button, and both finish in CleanUp.
 * Objects are reused, so Construct resets the state left by the previous flight.
 */
#include "game/boss/BossGuiMusicNote.h"

#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/StaticBus.h"
#include "framework/extensions/ExtensionsArray.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/achievement/AchievementHelper.h"
#include "game/character/Character.h"
#include "game/common/EventCharacterKillMusicNote.h"

namespace Game {

float BossGuiMusicNote::ElapsedFraction() const {
    // With no running flight the fraction is 0, so with the default thresholds an idle note is
    // neither near nor open to a strike.
    if (!_tween.IsActive() || _duration <= 0.0f) {
        return 0.0f;
    }
    return _tween.Elapsed() / _duration;
}

void BossGuiMusicNote::OnCreated() {
    _image = GetSceneObject().GetComponentInChildren<Engine::Image>(true);
}

void BossGuiMusicNote::OnActivate() {
    SetSubscribed(true);
}

void BossGuiMusicNote::OnDeactivate() {
    SetSubscribed(false);
}

void BossGuiMusicNote::OnDestroyed() {
    // Has no effect if deactivation has already unsubscribed.
    SetSubscribed(false);
    _tween.Kill();
}

void BossGuiMusicNote::SetSubscribed(bool subscribed) {
    // Repeated calls with the same state do nothing, so each Subscribe is matched by one
    // Unsubscribe.
    if (subscribed == _isSubscribed) {
        return;
    }
    _isSubscribed = subscribed;
    if (subscribed) {
        VxFramework::StaticBus<EventCharacterKillMusicNote>::Subscribe<&BossGuiMusicNote::OnKillMusicNote>(
            this);
    } else {
        VxFramework::StaticBus<EventCharacterKillMusicNote>::Unsubscribe<&BossGuiMusicNote::OnKillMusicNote>(
            this);
    }
}

void BossGuiMusicNote::Construct(Character* character, float duration, const glm::vec3& end,
                                 std::function<void()> onComplete, std::function<void()> onNear) {
    // The earlier flight is stopped before its state is overwritten; its callbacks are replaced
    // without being called.
    _tween.Kill();
    _character = character;
    _duration = duration;
    _onComplete = std::move(onComplete);
    _onNear = std::move(onNear);
    // Cleared for a reused note, which otherwise would never report the near moment again.
    _isDestroyable = false;
    // With no sprites listed, the note keeps the picture it already has.
    if (Engine::Image* image = _image.Get(); image != nullptr && !_notes.empty()) {
        image->SetSprite(VxFramework::ExtensionsArray::GetRandom(_notes).Get());
        image->SetNativeSize();
    }
    Engine::Transform& transform = GetTransform();
    // Set before the sequence is built, as the scale tween runs from the current scale to
    // _scaleEnd.
    transform.SetLocalScale(glm::vec3(_scaleStart));
    _tween = Engine::Sequence::Create(*this)
                 .Append(Engine::TransformTweens::Move(transform, end, duration).SetEase(_ease))
                 .Join(Engine::TransformTweens::Scale(transform, _scaleEnd, duration).SetEase(_ease))
                 .AppendCallback([this] { Arrive(); })
                 .OnUpdate([this] { Sequence_OnUpdate(); });
}

// Polled on each update; the flag keeps onNear to one call per flight. In a 10 s flight with the
// defaults this happens at 7 s, while strikes count from 9 s, so IsDestroyable does not mean that
// a strike would succeed yet.
void BossGuiMusicNote::Sequence_OnUpdate() {
    if (_isDestroyable || ElapsedFraction() < _nearTime) {
        return;
    }
    _isDestroyable = true;
    if (_onNear) {
        _onNear();
    }
}

void BossGuiMusicNote::OnKillMusicNote(const EventCharacterKillMusicNote* event) {
    Character* character = _character.Get();
    // A strike by another character or one that comes too early is ignored without penalty, and
    // the note flies on.
    if (event == nullptr || character == nullptr || event->GetCharacter() != character ||
        ElapsedFraction() < _destroyableTime) {
        return;
    }
    if (!_sfxNotes.empty()) {
        if (VxFramework::AudioConfig* sfx = VxFramework::ExtensionsArray::GetRandom(_sfxNotes).Get()) {
            // Bound to the character and not to the note, which goes back to the pool a few lines
            // below.
            VxFramework::AudioManager::Play(sfx).BindTo(&character->GetTransform());
        }
    }
    AchievementHelper::AddProgress(AchievementType::MusicNote, 1);
    CleanUp();
}

void BossGuiMusicNote::Arrive() {
    // If the character is gone nobody is hurt, but the progress is still reset and the note
    // cleaned up.
    if (Character* character = _character.Get()) {
        character->TakeDamage(nullptr);
    }
    AchievementHelper::ResetProgress(AchievementType::MusicNote);
    CleanUp();
}

// The tween is killed first so that a struck note cannot also arrive. Release comes last because
// the pool may hand the object out again, so its state must be cleared by then.
void BossGuiMusicNote::CleanUp() {
    _tween.Kill();
    // Taken out before the call, so that it can run only once.
    std::function<void()> onComplete = std::exchange(_onComplete, {});
    _onNear = {};
    if (onComplete) {
        onComplete();
    }
    _character = nullptr;
    VxFramework::PoolTemplateShared::Release(&GetSceneObject());
}

// Both values are fractions of the flight, not seconds.
void BossGuiMusicNote::SetWindow(float nearTime, float destroyableTime) {
    _nearTime = nearTime;
    _destroyableTime = destroyableTime;
}

// The flight time is not among the content fields, since each Construct supplies it.
void BossGuiMusicNote::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_ease", _ease);
    Engine::VisitField(visitor, "_scaleStart", _scaleStart);
    Engine::VisitField(visitor, "_scaleEnd", _scaleEnd);
    Engine::VisitField(visitor, "_destroyableTime", _destroyableTime);
    Engine::VisitField(visitor, "_nearTime", _nearTime);
    Engine::VisitField(visitor, "_notes", _notes);
    Engine::VisitField(visitor, "_sfxNotes", _sfxNotes);
}

} // namespace Game
