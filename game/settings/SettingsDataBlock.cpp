/*
 * Keeps all four settings objects present for their readers: Init fills in those the load left
 * null, and the setters go through Replace, which refuses null. A setter swaps the whole value
 * object, not the number inside it, so listeners added to the old object do not move to the new
 * one.
 */
#include "game/settings/SettingsDataBlock.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Game {

namespace {

// Readers keep the value objects they fetched, so a replacement must never leave a hole.
template <class T>
void Replace(std::shared_ptr<T>& member, std::shared_ptr<T> value, const char* name) {
    // Checked before the move, so a refused call leaves the current object in place.
    if (!value) {
        throw std::invalid_argument(std::string(name) + " must not be null");
    }
    member = std::move(value);
}

} // namespace

void SettingsDataBlock::SetSoundVolume(std::shared_ptr<FloatValue> value) {
    Replace(Instance()._soundVolume, std::move(value), "value");
}

void SettingsDataBlock::SetMusicVolume(std::shared_ptr<FloatValue> value) {
    Replace(Instance()._musicVolume, std::move(value), "value");
}

void SettingsDataBlock::SetVibration(std::shared_ptr<BoolValue> value) {
    Replace(Instance()._vibration, std::move(value), "value");
}

void SettingsDataBlock::SetSensitivity(std::shared_ptr<FloatValue> value) {
    Replace(Instance()._sensitivity, std::move(value), "value");
}

void SettingsDataBlock::Init() {
    DataBlock::Init();
    // This tests the pointer, not the number: a stored volume of 0 stays 0 and does not become 1.
    if (!_soundVolume) {
        _soundVolume = std::make_shared<FloatValue>(1.0f);
    }
    if (!_musicVolume) {
        _musicVolume = std::make_shared<FloatValue>(1.0f);
    }
    if (!_vibration) {
        _vibration = std::make_shared<BoolValue>(true);
    }
    if (!_sensitivity) {
        _sensitivity = std::make_shared<FloatValue>(1.0f);
    }
}

} // namespace Game
