#pragma once
// The sound front of a character: one-shots that follow the character.
// Content fields: "_laugh", "_hit" (audio configs).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class CharacterSfx final : public Engine::Component {
    ENGINE_OBJECT_TYPE(CharacterSfx, "Game.CharacterSfx", Engine::Component)
public:
    // Plays the hit sound once, bound to this object's transform; nothing when unset.
    void Hit();
    // Plays the laugh sound once, bound to this object's transform; nothing when unset.
    void Laugh();

    // For characters assembled in code.
    void SetSounds(VxFramework::AudioConfig* hit, VxFramework::AudioConfig* laugh);

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void PlayBound(VxFramework::AudioConfig* config);

    Engine::Handle<VxFramework::AudioConfig> _laugh;
    Engine::Handle<VxFramework::AudioConfig> _hit;
};

} // namespace Game
