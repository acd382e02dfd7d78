#pragma once
// Registers the sound service's types content files may name (VxFramework.Audio.AudioConfig) and the
// engine's audio types they refer to (Engine.AudioClipAsset). Call once at boot, before content
// loads; calling it again changes nothing.
namespace VxFramework {

void RegisterAudioTypes();

} // namespace VxFramework
