#pragma once
// Puts a baked navigation mesh into its world's navigation while the component is active, and takes
// it out when the component or its object is deactivated or destroyed. The mesh stays where it was
// baked (world space); the surface's own transform is not applied. Content:
// {"type": "Engine.NavMeshSurface", "fields": {"_navMeshData": {"asset": "scenes/Phase1.NavMesh"}}}.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {

class NavMeshData;

class NavMeshSurface final : public Component {
    ENGINE_OBJECT_TYPE(NavMeshSurface, "Engine.NavMeshSurface", Component)
public:
    const Handle<NavMeshData>& GetNavMeshData() const { return _navMeshData; }
    // Replaces the mesh; an active surface swaps it in the world's navigation at once. The world
    // keeps its own copy, so the data may go away while the surface is active.
    void SetNavMeshData(const Handle<NavMeshData>& data);
    // True while the mesh is part of the world's navigation. An active surface without a usable
    // mesh (none set, not baked, refused by the library) adds nothing; the data logs why.
    bool IsAdded() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Add();

    Handle<NavMeshData> _navMeshData;
};

} // namespace Engine
