/*
 * Play stores its random pick in _config before starting it, and Stop reads that handle to know
 * which config to silence. Code, the named actions and the activation hooks all end in these two
 * methods. The list and the two flags come from content, while _config is runtime state and is not
 * visited.
 */
#include "game/audio/AudioComponent.h"

#include "engine/content/ActionRegistry.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioManager.h"
#include "framework/extensions/ExtensionsArray.h"

namespace Game {

void AudioComponent::RegisterActions() {
    Engine::ActionRegistry::Register<AudioComponent>(
        "Play", [](AudioComponent& target, const Engine::ActionArgument&) { target.Play(); });
    Engine::ActionRegistry::Register<AudioComponent>(
        "Stop", [](AudioComponent& target, const Engine::ActionArgument&) { target.Stop(); });
}

void AudioComponent::Play() {
    if (_audioConfigs.empty()) {
        return;
    }
    _config = VxFramework::ExtensionsArray::GetRandom(_audioConfigs);
    VxFramework::AudioManager::Play(_config.Get(), false).SetPosition(GetTransform().GetPosition());
}

void AudioComponent::Stop() {
    // A handle that yields null, as before the first draw, makes this a no-op, so OnDeactivate can
    // call it without checking whether Play ever ran.
    if (VxFramework::AudioConfig* config = _config.Get()) {
        VxFramework::AudioManager::Stop(config, false);
    }
}

void AudioComponent::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_audioConfigs", _audioConfigs);
    Engine::VisitField(visitor, "_playOnEnable", _playOnEnable);
    Engine::VisitField(visitor, "_stopOnDisable", _stopOnDisable);
}

void AudioComponent::OnActivate() {
    if (_playOnEnable) {
        Play();
    }
}

void AudioComponent::OnDeactivate() {
    if (_stopOnDisable) {
        Stop();
    }
}

} // namespace Game
