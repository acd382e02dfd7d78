#pragma once
// A scene's playlist: shuffled once when the component begins, then played track after track in
// that order, over and over, each switch after the previous track's clip length (scaled game time,
// so a paused game delays it) with a short cross-fade. A wrap onto the same clip, or a one-track
// list, keeps the track looping without a fade. An empty list plays nothing. Destroying the
// component cancels the next switch; the current track plays on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

class BgmStarterSequence final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BgmStarterSequence, "Game.BgmStarterSequence", Engine::Component)
public:
    // Seconds of each switch's cross-fade.
    static constexpr float s_fadeDuration = 0.3f;

    // The playlist, in play order once the component has begun.
    const std::vector<Engine::Handle<VxFramework::AudioConfig>>& Configs() const { return _configs; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;
    void OnDestroyed() override;

private:
    // Plays the track at the index, advances it and schedules the following switch.
    void PlayNext();

    std::vector<Engine::Handle<VxFramework::AudioConfig>> _configs;
    int _index = 0;
    Engine::TweenHandle _tween;
};

} // namespace Game
