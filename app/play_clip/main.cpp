// Plays one WAV file through the OpenAL output, to try the audio backend by ear:
//   play_clip FILE.wav [--volume V] [--pitch P] [--device NAME]
// Exits 1 when the file cannot be read, no output device can be opened or the device stalls, 2 on
// bad arguments.
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/core/World.h"

namespace {

struct Options {
    std::string Path;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    std::string Device;
};

// The pitch range comes from AudioSource's own limits, so the text follows them if they change.
// The upper limit is printed without decimals.
void PrintUsage(const char* program) {
    std::fprintf(stderr, "usage: %s FILE.wav [--volume 0..1] [--pitch %.2f..%.0f] [--device NAME]\n", program,
                 Engine::AudioSource::MinPitch, Engine::AudioSource::MaxPitch);
}

// Accepts a number only when the whole text is used. For \"0.5x\" std::stof reads three of the
// four characters, so the result is empty; text that is no number, or is out of range, throws and
// ends up empty too.
std::optional<float> ParseFloat(const std::string& text) {
    try {
        std::size_t used = 0;
        const float value = std::stof(text, &used);
        return used == text.size() ? std::optional<float>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Gives an empty result for anything it cannot place: an unknown option, an option whose value is
// absent, or a second file name. Options may stand before or after the file, and a repeated option
// keeps its last value.
std::optional<Options> Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if ((argument == "--volume" || argument == "--pitch") && hasValue) {
            // Advancing i consumes the value, so the next pass does not take it for the file name.
            const std::optional<float> value = ParseFloat(arguments[++i]);
            if (!value) {
                return std::nullopt;
            }
            (argument == "--volume" ? options.Volume : options.Pitch) = *value;
        } else if (argument == "--device" && hasValue) {
            options.Device = arguments[++i];
        } else if (!argument.starts_with("--") && options.Path.empty()) {
            options.Path = argument;
        } else {
            return std::nullopt;
        }
    }
    if (options.Path.empty()) {
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        PrintUsage(argv[0]);
        return 2;
    }
    const std::shared_ptr<Engine::AudioClip> clip = Engine::AudioClip::LoadWav(options->Path);
    if (clip == nullptr) {
        std::fprintf(stderr, "play_clip: cannot read '%s'\n", options->Path.c_str());
        return 1;
    }

    Engine::World world;
    Engine::AudioService& audio = Engine::AudioService::Of(world);
    // The device is opened before any source exists, so a failure ends the program before playback
    // is attempted.
    if (!audio.SetBackend(std::make_unique<Engine::OpenAlAudioBackend>(options->Device))) {
        std::fprintf(stderr, "play_clip: no audio output device could be opened\n");
        return 1;
    }
    world.CreateObject("Listener").AddComponent<Engine::AudioListener>();
    Engine::AudioSource& source = world.CreateObject("Clip").AddComponent<Engine::AudioSource>();
    // The clip, volume and pitch are set before Play, so playback starts with them from its first
    // sample.
    source.SetClip(*clip);
    source.SetVolume(options->Volume);
    source.SetPitch(options->Pitch);
    source.Play();
    std::printf("playing '%s': %.2f s, %d Hz, %d channel(s)\n", clip->GetName().c_str(), clip->GetLength(),
                clip->GetSampleRate(), clip->GetChannels());

    // Frames at real time until the clip ends; the limit guards against a device that stalls.
    using Clock = std::chrono::steady_clock;
    // The expected playing time plus two seconds of slack: a 3 s clip at pitch 1.5 should take 2
    // s, so the limit is 4 s. The pitch is read back from the source, so the limit uses the value
    // the source actually holds.
    const auto limit =
        Clock::now() + std::chrono::duration<float>(clip->GetLength() / source.GetPitch() + 2.0f);
    auto previous = Clock::now();
    // The test comes last, so the world is stepped at least once before IsPlaying is asked. The
    // sleep keeps the loop from spinning, and the step receives the time really measured, which
    // can exceed 10 ms.
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto now = Clock::now();
        world.Step(std::chrono::duration<float>(now - previous).count());
        previous = now;
    } while (source.IsPlaying() && Clock::now() < limit);
    // Still playing here means the time limit ended the loop, not the end of the clip.
    if (source.IsPlaying()) {
        std::fprintf(stderr, "play_clip: the device stopped advancing the clip\n");
        return 1;
    }
    return 0;
}
