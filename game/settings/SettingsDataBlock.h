#pragma once
// The player's persisted settings, saved in "Game.SettingsDataBlock": sound and music volume (0 to 1
// as the settings sliders allow; the block takes any value), haptics on or off, and the factor on
// the look gain. Each is an observable value shared by every reader, so a change made anywhere
// reaches its listeners at once. Members a file left absent get their defaults at load; stored
// values are kept.
#include <memory>

#include "framework/data/DataBlock.h"
#include "framework/data/DataValue.h"

namespace Game {

class SettingsDataBlock : public VxFramework::DataBlock<SettingsDataBlock> {
public:
    static constexpr const char* FullTypeName = "Game.SettingsDataBlock";
    using FloatValue = VxFramework::DataValue<float>;
    using BoolValue = VxFramework::DataValue<bool>;

    // Sound-effect volume (default 1); never null.
    static const std::shared_ptr<FloatValue>& SoundVolume() { return Instance()._soundVolume; }
    static void SetSoundVolume(std::shared_ptr<FloatValue> value);
    // Music volume (default 1); never null.
    static const std::shared_ptr<FloatValue>& MusicVolume() { return Instance()._musicVolume; }
    static void SetMusicVolume(std::shared_ptr<FloatValue> value);
    // Haptics on (default true); never null.
    static const std::shared_ptr<BoolValue>& Vibration() { return Instance()._vibration; }
    static void SetVibration(std::shared_ptr<BoolValue> value);
    // Factor on the look gain (default 1); never null.
    static const std::shared_ptr<FloatValue>& Sensitivity() { return Instance()._sensitivity; }
    static void SetSensitivity(std::shared_ptr<FloatValue> value);

    // The saved member list (four members, in this order).
    template <class Archive>
    void Members(Archive& archive) {
        archive(_soundVolume, _musicVolume, _vibration, _sensitivity);
    }

protected:
    // Gives every member the file left absent its default value object.
    void Init() override;

private:
    std::shared_ptr<FloatValue> _soundVolume;
    std::shared_ptr<FloatValue> _musicVolume;
    std::shared_ptr<BoolValue> _vibration;
    std::shared_ptr<FloatValue> _sensitivity;
};

} // namespace Game
