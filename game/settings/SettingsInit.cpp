/*
 * Carries the stored music volume, sound volume and vibration flag into the audio and haptics
 * services, first by a direct copy and then through change handlers. The copy is needed because a
 * handler hears only of later changes, so the loaded values would not arrive by themselves.
 */
#include "game/settings/SettingsInit.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/events/Delegate.h"
#include "framework/audio/AudioManager.h"
#include "framework/vibration/Vibration.h"
#include "game/settings/SettingsDataBlock.h"

namespace Game {

namespace {

// Identities of the three handlers, so a repeated Init replaces them instead of adding more.
constexpr char s_musicHandler = 0;
// Handlers are told apart by address, so each needs an object of its own; the value is not read.
constexpr char s_soundHandler = 0;
constexpr char s_vibrationHandler = 0;

template <class T, class F>
void SubscribeOnce(VxFramework::DataValue<T>& value, F&& apply, const char* identity) {
    auto handler = Engine::Delegate<T>::From(std::forward<F>(apply), identity);
    // Remove has to precede Add: both handlers carry the same identity, so the other order could
    // take out the one just added.
    value.EventValueChanged.Remove(handler);
    value.EventValueChanged.Add(std::move(handler));
}

} // namespace

void SettingsInit::Init() {
    // The handlers hang on the value objects fetched here. After SetMusicVolume swaps the object,
    // Init must run again to reach the new one.
    VxFramework::DataValue<float>& music = *SettingsDataBlock::MusicVolume();
    VxFramework::DataValue<float>& sound = *SettingsDataBlock::SoundVolume();
    VxFramework::AudioManager::VolumeMusic.SetValue(music.GetValue());
    VxFramework::AudioManager::VolumeSound.SetValue(sound.GetValue());
    SubscribeOnce(
        music, [](float volume) { VxFramework::AudioManager::VolumeMusic.SetValue(volume); },
        &s_musicHandler);
    SubscribeOnce(
        sound, [](float volume) { VxFramework::AudioManager::VolumeSound.SetValue(volume); },
        &s_soundHandler);

    VxFramework::DataValue<bool>& vibration = *SettingsDataBlock::Vibration();
    VxFramework::Vibration::Init();
    VxFramework::Vibration::SetEnabled(vibration.GetValue());
    SubscribeOnce(
        vibration, [](bool enabled) { VxFramework::Vibration::SetEnabled(enabled); }, &s_vibrationHandler);
}

void SettingsInit::InitOnLoad() {
    Init();
}

void SettingsInit::RegisterLoadHooks(Engine::World& world) {
    world.AddLoadHook(Engine::LoadHookPhase::AfterFirstScene, [] { InitOnLoad(); });
}

} // namespace Game
