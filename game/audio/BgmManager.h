#pragma once
// The one background-music track of the game, on top of the sound service. A track keeps playing
// across scene loads until another replaces it or Stop is called. Playing a config whose clip is the
// current track's clip changes nothing (not its volume, not a running fade). The current track is
// the play that BgmManager started: once that play has ended by other means (stopped elsewhere,
// faded out) there is no current track, so the next Play starts afresh. A new world starts with no
// track. Main thread only.
#include "framework/audio/AudioPlayerHandle.h"

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class BgmManager {
public:
    BgmManager() = delete;

    // Makes config the current track at once, looping; the previous track stops. Throws
    // std::invalid_argument for a null config.
    static void Play(VxFramework::AudioConfig* config);
    // The same with a cross-fade: the previous track fades out over fadeDuration seconds of scaled
    // game time (and stops), the new one fades in from silence over the same time.
    static void Play(VxFramework::AudioConfig* config, float fadeDuration);
    // Stops the current track, if any, and forgets it.
    static void Stop();
    // The current track's play; inert when there is none.
    static const VxFramework::AudioPlayerHandle& Current();

private:
    // True when the current track plays the clip of config.
    static bool IsCurrentClip(const VxFramework::AudioConfig& config);

    static VxFramework::AudioPlayerHandle s_current;
    static const bool s_resetRegistered;
};

} // namespace Game
