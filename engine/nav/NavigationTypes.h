#pragma once
// Registers the navigation types content files may name (Engine.NavMeshSource,
// Engine.NavMeshSurface, Engine.NavMeshAgent, Engine.NavMeshData). Call once at boot beside
// RegisterEngineTypes, before content loads; calling it again changes nothing.
namespace Engine {

void RegisterNavigationTypes();

} // namespace Engine
