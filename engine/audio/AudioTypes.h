#pragma once
// Registers the audio types content files may name (Engine.AudioClipAsset). Call once at boot beside
// RegisterEngineTypes, before content loads; calling it again changes nothing.
namespace Engine {

void RegisterAudioTypes();

} // namespace Engine
