#include "game/character/CharacterSfx.h"

#include "engine/content/FieldVisitor.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioPlayerHandle.h"

namespace Game {

void CharacterSfx::Hit() {
    PlayBound(_hit.Get());
}

void CharacterSfx::Laugh() {
    PlayBound(_laugh.Get());
}

void CharacterSfx::SetSounds(VxFramework::AudioConfig* hit, VxFramework::AudioConfig* laugh) {
    _hit = hit;
    _laugh = laugh;
}

void CharacterSfx::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_laugh", _laugh);
    VisitField(visitor, "_hit", _hit);
}

void CharacterSfx::PlayBound(VxFramework::AudioConfig* config) {
    // A template without the sound must not turn a hit into an exception at the hitter.
    if (config == nullptr) {
        return;
    }
    VxFramework::AudioManager::Play(config).BindTo(&GetTransform());
}

} // namespace Game
