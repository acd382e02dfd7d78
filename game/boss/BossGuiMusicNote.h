#pragma once
// A music note flying across the GUI towards the player's music button. It must be struck (the
// character's EventCharacterKillMusicNote) in the last part of its flight, from destroyableTime of
// the flight on: a strike plays a note sound and adds to the music-note achievements; a note that
// arrives unstruck hurts its character and resets that progress. Either way it runs its completion
// callback and returns to the shared pools. It hears strikes only while active; it runs on game time.
// Content fields: "_ease" (Linear), "_scaleStart", "_scaleEnd" (1), "_destroyableTime" (0.9),
// "_nearTime" (0.7), "_notes" (sprites), "_sfxNotes" (AudioConfigs). The image is the first Image
// among its children (inactive ones included), found at creation.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class Character;
class EventCharacterKillMusicNote;

class BossGuiMusicNote final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossGuiMusicNote, "Game.BossGuiMusicNote", Engine::Component)
public:
    // The character that must strike the note; null once the note is cleaned up.
    Character* GetCharacter() const { return _character.Get(); }
    // Seconds of the current flight.
    float Duration() const { return _duration; }
    // Elapsed part of the flight, 0 to 1; 0 when no flight runs.
    float ElapsedFraction() const;
    // True once the flight passed the near moment (the music button's highlight).
    bool IsDestroyable() const { return _isDestroyable; }

    // Starts a flight of duration seconds to the world position end, for the character; replaces
    // any earlier flight. onComplete runs once when the note is cleaned up (struck or arrived);
    // onNear once when the flight reaches the near moment. Either callback may be empty.
    void Construct(Character* character, float duration, const glm::vec3& end,
                   std::function<void()> onComplete, std::function<void()> onNear);

    // For notes assembled in code.
    void SetWindow(float nearTime, float destroyableTime);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    void OnKillMusicNote(const EventCharacterKillMusicNote* event);
    void Sequence_OnUpdate();
    void Arrive();
    void CleanUp();
    void SetSubscribed(bool subscribed);

    Engine::Ease _ease = Engine::Ease::Linear;
    float _scaleStart = 1.0f;
    float _scaleEnd = 1.0f;
    float _destroyableTime = 0.9f;
    float _nearTime = 0.7f;
    std::vector<Engine::Handle<Engine::Sprite>> _notes;
    std::vector<Engine::Handle<VxFramework::AudioConfig>> _sfxNotes;
    float _duration = 2.0f;
    Engine::Handle<Character> _character;
    Engine::TweenHandle _tween;
    std::function<void()> _onComplete;
    std::function<void()> _onNear;
    Engine::Handle<Engine::Image> _image;
    bool _isDestroyable = false;
    bool _isSubscribed = false;
};

} // namespace Game
