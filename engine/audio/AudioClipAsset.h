#pragma once
// A sound clip as content: {"type": "Engine.AudioClipAsset", "fields": {"_file": "sounds/hit.wav"}},
// where _file is a WAV file relative to the content folder. The file is read on the first GetClip
// and the clip is kept for as long as the asset lives (for the process, as every loaded asset), so
// sources may hold it by handle. A missing or unreadable file, or a path that leaves the content
// folder, is logged once and the asset then has no clip.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/content/Asset.h"
#include "engine/core/Handle.h"

namespace Engine {

class AudioClipAsset final : public Asset {
    ENGINE_OBJECT_TYPE(AudioClipAsset, "Engine.AudioClipAsset", Asset)
public:
    // An empty asset (content loading fills it).
    AudioClipAsset() = default;
    // An asset holding a clip made in code; it has no file.
    explicit AudioClipAsset(std::shared_ptr<AudioClip> clip);

    // The WAV file relative to the content folder; empty for a clip made in code.
    const std::string& GetFile() const { return _file; }
    // The clip, read from the file on the first call; none when there is no readable file.
    Handle<AudioClip> GetClip() const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::string _file;
    mutable std::shared_ptr<AudioClip> _clip;
    mutable bool _loadTried = false;
};

} // namespace Engine
