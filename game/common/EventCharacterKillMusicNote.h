#pragma once
// A character struck the music button.
#include "engine/core/Handle.h"
#include "framework/core/IEvent.h"

namespace Game {

class Character;

class EventCharacterKillMusicNote final : public VxFramework::IEvent {
public:
    // The payload of one post.
    explicit EventCharacterKillMusicNote(Engine::Handle<Character> character) : _character(character) {}

    // The striking character; null once it is destroyed.
    Character* GetCharacter() const { return _character.Get(); }

private:
    Engine::Handle<Character> _character;
};

} // namespace Game
