/*
 * Passes the StaticType of four navigation classes to TypeRegistry; a further type that content
 * files should name needs its own line here.
 */
#include "engine/nav/NavigationTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"

namespace Engine {

void RegisterNavigationTypes() {
    TypeRegistry::Register(NavMeshSource::StaticType());
    TypeRegistry::Register(NavMeshSurface::StaticType());
    TypeRegistry::Register(NavMeshAgent::StaticType());
    TypeRegistry::Register(NavMeshData::StaticType());
}

} // namespace Engine
