#include "game/audio/BgmStarterSequence.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldVisitor.h"
#include "engine/tween/VirtualTweens.h"
#include "framework/extensions/ExtensionsArray.h"
#include "game/audio/BgmManager.h"

namespace Game {

void BgmStarterSequence::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_configs", _configs);
}

void BgmStarterSequence::OnBegin() {
    if (_configs.empty()) {
        return;
    }
    VxFramework::ExtensionsArray::Shuffle(_configs);
    PlayNext();
}

void BgmStarterSequence::OnDestroyed() {
    _tween.Kill();
}

void BgmStarterSequence::PlayNext() {
    const int count = static_cast<int>(_configs.size());
    VxFramework::AudioConfig* config = _configs[static_cast<std::size_t>(_index % count)].Get();
    BgmManager::Play(config, s_fadeDuration);
    // Kept in [0, count) so that a long session never overflows; the order is the same.
    _index = (_index + 1) % count;
    _tween.Kill();
    const Engine::AudioClip* clip = config->GetClip().Get();
    if (clip == nullptr) {
        // Nothing played (the sound service logged why); switching every frame would only repeat it.
        return;
    }
    _tween = Engine::VirtualTweens::DelayedCall(*this, clip->GetLength(), [this] { PlayNext(); });
}

} // namespace Game
