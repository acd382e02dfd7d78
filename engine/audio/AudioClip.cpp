/*
 * Builds in-memory audio clips from sample buffers or WAV files and writes them back as 16-bit
 * WAV. Both factories validate rate, channels and buffer length before the constructor divides by
 * the channel count, then fill the one vector that matches the clip's format. Loading checks the
 * header before it allocates, decodes to 16-bit or float samples by the file's subtype, and passes
 * what was really read to the same factories. Saving converts through ToInt16 and deletes a file
 * it could not finish.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sndfile.h>
#include <stdexcept>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// Clips are short buffers; a header claiming more is malformed rather than long music.
constexpr sf_count_t kMaxSamples = sf_count_t{1} << 26;

// Channels are checked before the remainder is taken, since zero would make it undefined. Seven
// samples in stereo are refused because they leave half a frame; an empty buffer passes.
void Validate(int sampleRate, int channels, std::size_t sampleCount) {
    if (sampleRate <= 0) {
        throw std::invalid_argument("audio clip sample rate must be positive");
    }
    if (channels < 1 || channels > AudioClip::MaxChannels) {
        throw std::invalid_argument("audio clip must have one or two channels");
    }
    if (sampleCount % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("audio clip sample count must be whole frames");
    }
}

std::int16_t ToPcm16(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    // Scaling by 32767 maps 1 to 32767 and -1 to -32767, so -32768 is never produced; 0.5 gives
    // 16383.5, which rounds to 16384. Without the clamp, louder samples would not fit in 16 bits.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

// Closes the file on every path out of a load or save.
struct SoundFile {
    SNDFILE* Handle = nullptr;
    ~SoundFile() {
        if (Handle != nullptr) {
            sf_close(Handle);
        }
    }
};

bool IsWavContainer(int format) {
    // The mask strips the subtype and byte order bits, so WAV files of different sample encodings
    // compare alike.
    const int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
}

bool IsSmallPcm(int format) {
    // These subtypes fit in 16 bits without loss; others, such as 24-bit or float, are decoded to
    // float instead.
    const int subtype = format & SF_FORMAT_SUBMASK;
    return subtype == SF_FORMAT_PCM_16 || subtype == SF_FORMAT_PCM_S8 || subtype == SF_FORMAT_PCM_U8;
}

} // namespace

AudioClip::AudioClip(std::string_view name, int sampleRate, int channels, std::size_t sampleCount)
    : _sampleRate(sampleRate), _channels(channels),
      _frames(sampleCount / static_cast<std::size_t>(channels)) {
    SetName(name);
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string_view name, int sampleRate, int channels,
                                                std::vector<float> samples) {
    Validate(sampleRate, channels, samples.size());
    std::shared_ptr<AudioClip> clip(new AudioClip(name, sampleRate, channels, samples.size()));
    clip->_format = AudioSampleFormat::Float32;
    clip->_floatSamples = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string_view name, int sampleRate, int channels,
                                                std::vector<std::int16_t> samples) {
    Validate(sampleRate, channels, samples.size());
    std::shared_ptr<AudioClip> clip(new AudioClip(name, sampleRate, channels, samples.size()));
    clip->_format = AudioSampleFormat::Int16;
    clip->_int16Samples = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    SF_INFO info{};
    SoundFile file{sf_open(path.c_str(), SFM_READ, &info)};
    if (file.Handle == nullptr) {
        // With no handle to ask, a null argument makes the library report why the last open
        // failed.
        Log::Error("audio clip '" + path + "' could not be read: " + sf_strerror(nullptr));
        return nullptr;
    }
    if (!IsWavContainer(info.format)) {
        Log::Error("audio clip '" + path + "' is not a WAV file");
        return nullptr;
    }
    if (info.channels < 1 || info.channels > MaxChannels) {
        Log::Error("audio clip '" + path + "' has " + std::to_string(info.channels) +
                   " channels; only mono and stereo are supported");
        return nullptr;
    }
    if (info.samplerate <= 0 || info.frames <= 0) {
        Log::Error("audio clip '" + path + "' has no samples");
        return nullptr;
    }
    // Dividing the limit avoids an overflowing product of frames and channels; stereo may have up
    // to 33554432 frames. The check comes before the buffers are allocated because the count is
    // only the header's claim.
    if (info.frames > kMaxSamples / info.channels) {
        Log::Error("audio clip '" + path + "' is too long for an in-memory clip");
        return nullptr;
    }

    const std::string name = std::filesystem::path(path).stem().string();
    const std::size_t sampleCount =
        static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels);
    sf_count_t framesRead = 0;
    std::shared_ptr<AudioClip> clip;
    if (IsSmallPcm(info.format)) {
        std::vector<std::int16_t> samples(sampleCount);
        framesRead = sf_readf_short(file.Handle, samples.data(), info.frames);
        // A short read leaves zeros at the tail, which must not become part of the clip: 1000
        // stereo frames claimed and 600 read leave 1200 samples. A negative count is treated as
        // zero.
        samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(framesRead, 0)) * info.channels);
        if (framesRead > 0) {
            clip = FromInt16(name, info.samplerate, info.channels, std::move(samples));
        }
    } else {
        std::vector<float> samples(sampleCount);
        framesRead = sf_readf_float(file.Handle, samples.data(), info.frames);
        samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(framesRead, 0)) * info.channels);
        if (framesRead > 0) {
            clip = FromFloat(name, info.samplerate, info.channels, std::move(samples));
        }
    }
    if (clip == nullptr) {
        Log::Error("audio clip '" + path + "' has no readable samples");
        return nullptr;
    }
    if (framesRead < info.frames) {
        Log::Warning("audio clip '" + path + "' is truncated: read " + std::to_string(framesRead) + " of " +
                     std::to_string(info.frames) + " frames");
    }
    return clip;
}

bool AudioClip::SaveWav(const std::string& path) const {
    SF_INFO info{};
    info.samplerate = _sampleRate;
    info.channels = _channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SoundFile file{sf_open(path.c_str(), SFM_WRITE, &info)};
    if (file.Handle == nullptr) {
        Log::Error("audio clip '" + GetName() + "' could not be written to '" + path +
                   "': " + sf_strerror(nullptr));
        return false;
    }
    const std::vector<std::int16_t> samples = ToInt16();
    const sf_count_t frames = static_cast<sf_count_t>(_frames);
    const bool written = sf_writef_short(file.Handle, samples.data(), frames) == frames;
    // Read before the close, which frees the handle the message belongs to.
    const std::string reason = sf_strerror(file.Handle);
    // Closed here rather than by the destructor, because a failed close must also fail the save,
    // and the file must be closed before it is removed.
    const bool closed = sf_close(file.Handle) == 0;
    // Keeps the destructor from closing the file a second time.
    file.Handle = nullptr;
    if (!written || !closed) {
        Log::Error("audio clip '" + GetName() + "' could not be written to '" + path + "': " + reason);
        // A partial file would load as a truncated clip later.
        std::error_code ignored;
        // The error code overload keeps a failed removal from throwing, so the caller still gets
        // false.
        std::filesystem::remove(path, ignored);
        return false;
    }
    return true;
}

std::vector<std::int16_t> AudioClip::ToInt16() const {
    if (_format == AudioSampleFormat::Int16) {
        return _int16Samples;
    }
    std::vector<std::int16_t> result;
    result.reserve(_floatSamples.size());
    for (float sample : _floatSamples) {
        result.push_back(ToPcm16(sample));
    }
    return result;
}

} // namespace Engine
