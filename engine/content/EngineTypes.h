#pragma once
// The engine layer's registration function: registers every engine type content files may name
// (Engine.Transform, whose entry addresses an object's own transform, templates, cameras, audio,
// animation, rendering data, input, virtual cameras, navigation and the UI toolkit).
// Each layer has one such function, called once at boot before content loads; calling it again
// changes nothing.
namespace Engine {

void RegisterEngineTypes();

} // namespace Engine
