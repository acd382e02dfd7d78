#pragma once
// A music note over a classmate's head: a random model that shrinks to nothing over its duration;
// when it has, chance decides (a draw above 0.5) whether the classmate is hurt, else a note sound
// plays on the classmate. Then it returns to the shared pools. A strike by its classmate in the last
// part of its life (from destroyableTime on) returns it at once, unharmed. It hears strikes only
// while active and runs on game time.
// Content fields: "_duration" (2 s), "_ease" (Linear), "_destroyableTime" (0.9), "_models"
// (templates), "_sfxNotes" (AudioConfigs).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class TemplateAsset;
}

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class Character;
class EventCharacterKillMusicNote;

class BossMusicNote final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossMusicNote, "Game.BossMusicNote", Engine::Component)
public:
    // The classmate the note belongs to; null once it is given back.
    Character* GetCharacter() const { return _character.Get(); }
    // Elapsed part of the note's life, 0 to 1; 0 when none runs.
    float ElapsedFraction() const;

    // Replaces the note's model with a random one and starts its life for the character.
    void Construct(Character* character);

    // For notes assembled in code.
    void SetDuration(float duration) { _duration = duration; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    void OnKillMusicNote(const EventCharacterKillMusicNote* event);
    void Complete();
    void Release();
    void SetSubscribed(bool subscribed);

    float _duration = 2.0f;
    Engine::Ease _ease = Engine::Ease::Linear;
    float _destroyableTime = 0.9f;
    std::vector<Engine::Handle<Engine::TemplateAsset>> _models;
    std::vector<Engine::Handle<VxFramework::AudioConfig>> _sfxNotes;
    Engine::Handle<Character> _character;
    Engine::TweenHandle _tween;
    bool _isSubscribed = false;
};

} // namespace Game
