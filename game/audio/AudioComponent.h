#pragma once
// A one-shot sound drawn at random from a list and played where the component stands (it does not
// follow the object afterwards); optionally played on activation and stopped on deactivation. Play
// and Stop are also designer actions ("Play", "Stop") for UI events. An empty list plays nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

class AudioComponent final : public Engine::Component {
    ENGINE_OBJECT_TYPE(AudioComponent, "Game.AudioComponent", Engine::Component)
public:
    // Registers the designer actions "Play" and "Stop"; once per process, at boot.
    static void RegisterActions();

    // Draws a config uniformly from the list, remembers it and plays it once at the component's
    // world position.
    void Play();
    // Stops the first registered player of the last drawn config (not necessarily the one this
    // component started); nothing before the first draw.
    void Stop();
    // The last drawn config; none before the first Play.
    VxFramework::AudioConfig* Config() const { return _config.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::vector<Engine::Handle<VxFramework::AudioConfig>> _audioConfigs;
    bool _playOnEnable = false;
    bool _stopOnDisable = false;
    Engine::Handle<VxFramework::AudioConfig> _config;
};

} // namespace Game
