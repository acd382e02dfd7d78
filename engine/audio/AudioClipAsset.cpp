/*
 * Loads an asset's sound lazily: GetClip does the one load attempt and keeps the result, while
 * VisitFields clears that result after loading fields so the next GetClip reads again.
 */
#include "engine/audio/AudioClipAsset.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/content/FieldVisitor.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// Content names files inside the content folder only.
bool StaysInContent(const std::filesystem::path& file) {
    if (file.empty() || file.is_absolute()) {
        return false;
    }
    // Whole path parts are compared, so "sounds/../hit.wav" is refused although it resolves inside
    // the folder, while "hit..wav" passes.
    for (const std::filesystem::path& part : file) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

// Marking the load as tried makes GetClip return this clip, or none for null, without looking at
// the empty _file.
AudioClipAsset::AudioClipAsset(std::shared_ptr<AudioClip> clip) : _clip(std::move(clip)), _loadTried(true) {
    if (_clip != nullptr) {
        SetName(_clip->GetName());
    }
}

Handle<AudioClip> AudioClipAsset::GetClip() const {
    if (!_loadTried) {
        // Set before the attempt, so a failure is not retried or logged again on later calls.
        _loadTried = true;
        const std::filesystem::path file(_file);
        if (!StaysInContent(file)) {
            Log::Error("audio clip asset '" + GetPath() + "': _file '" + _file +
                       "' must name a file inside the content folder");
        } else {
            _clip = AudioClip::LoadWav(Application::DataPath() + "/" + _file);
        }
    }
    return Handle<AudioClip>(_clip.get());
}

void AudioClipAsset::VisitFields(FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    VisitField(visitor, "_file", _file);
    if (visitor.IsLoading()) {
        // A new file is read at the next use.
        _clip.reset();
        _loadTried = false;
    }
}

} // namespace Engine
