/*
 * Keeps the world's navigation in step with this component: activation adds the mesh through Add,
 * deactivation removes it, and a data change while active does both in turn.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/internal/NavigationService.h"

namespace Engine {

// The old mesh leaves before the handle changes, so new data without a mesh leaves the surface out
// of navigation. An inactive surface only stores the handle for OnActivate.
void NavMeshSurface::SetNavMeshData(const Handle<NavMeshData>& data) {
    if (IsActiveAndEnabled()) {
        OnDeactivate();
        _navMeshData = data;
        Add();
        return;
    }
    _navMeshData = data;
}

bool NavMeshSurface::IsAdded() const {
    const NavInternal::NavigationService* service = NavInternal::NavigationService::Find(GetWorld());
    return service != nullptr && service->HasSurface(*this);
}

void NavMeshSurface::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_navMeshData", _navMeshData);
}

void NavMeshSurface::OnActivate() {
    Add();
}

// Also runs when Add put nothing in, so RemoveSurface has to accept a surface it does not hold.
void NavMeshSurface::OnDeactivate() {
    if (NavInternal::NavigationService* service = NavInternal::NavigationService::Find(GetWorld())) {
        service->RemoveSurface(*this);
    }
}

void NavMeshSurface::Add() {
    const NavMeshData* data = _navMeshData.Get();
    // Data without a mesh has logged why when it tried to read its baked file.
    if (data == nullptr || !data->HasMesh()) {
        return;
    }
    NavInternal::NavigationService::Of(GetWorld()).AddSurface(*this, *data);
}

} // namespace Engine
