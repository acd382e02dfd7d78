#pragma once
// The engine layer's registration function: registers the engine types content files may name
// (Engine.Transform, whose entry addresses an object's own transform, and Engine.TemplateAsset).
// Each layer has one such function, called once at boot before content loads; calling it again
// changes nothing.
namespace Engine {

void RegisterEngineTypes();

} // namespace Engine
