/*
 * Resolves a config's clip through its asset handle and names the serialized fields for whichever
 * visitor walks them.
 */
#include "framework/audio/AudioConfig.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"

namespace VxFramework {

Engine::Handle<Engine::AudioClip> AudioConfig::GetClip() const {
    const Engine::AudioClipAsset* clip = _clip.Get();
    return clip != nullptr ? clip->GetClip() : Engine::Handle<Engine::AudioClip>();
}

void AudioConfig::VisitFields(Engine::FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    Engine::VisitField(visitor, "_clip", _clip);
    Engine::VisitField(visitor, "_type", _type);
    Engine::VisitField(visitor, "_volumeScale", _volumeScale);
    Engine::VisitField(visitor, "_is3D", _is3D);
    Engine::VisitField(visitor, "_distance", _distance);
    Engine::VisitField(visitor, "_pitchVariation", _pitchVariation);
    Engine::VisitField(visitor, "_pitchVariationRange", _pitchVariationRange);
    // Clamping happens while loading, so a visit that is not a load leaves the value untouched; a
    // stored 1.5 becomes 1.0 and -0.2 becomes 0.0.
    if (visitor.IsLoading()) {
        _volumeScale = std::clamp(_volumeScale, 0.0f, 1.0f);
    }
}

} // namespace VxFramework
