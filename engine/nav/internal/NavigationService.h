#pragma once
// The navigation of one world: the meshes of its active NavMeshSurfaces (in the order they were
// added) and its active agents (in activation order, the order they update in). Made on first use
// for a world and dropped when the next world is made. Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/nav/internal/NavMeshInstance.h"

namespace Engine {

class NavMeshAgent;
class NavMeshData;
class NavMeshSurface;
class World;

namespace NavInternal {

struct Placement {
    NavMeshInstance* Mesh = nullptr;
    MeshPoint Point;
};

class NavigationService {
public:
    static NavigationService& Of(World& world);
    static NavigationService* Find(const World& world);

    ~NavigationService();
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    // Adds the surface's mesh; detached agents over it attach. False (logged) when the library
    // refuses the mesh. A surface already added is replaced.
    bool AddSurface(const NavMeshSurface& surface, const NavMeshData& data);
    // Removes the surface's mesh; its agents detach and attach to another mesh under them if any.
    void RemoveSurface(const NavMeshSurface& surface);
    bool HasSurface(const NavMeshSurface& surface) const;
    int MeshCount() const { return static_cast<int>(_surfaces.size()); }

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);

    // The nearest mesh point within horizontalRange of point (at any height over each mesh); with
    // several meshes the nearest in space, the earlier added on ties.
    std::optional<Placement> FindPlacement(const glm::vec3& point, float horizontalRange) const;
    std::vector<NavMeshInstance*> Meshes() const;

private:
    struct Surface {
        ObjectId Id = 0;
        std::unique_ptr<NavMeshInstance> Mesh;
    };

    explicit NavigationService(World& world);
    void Update();

    World* _world;
    std::vector<Surface> _surfaces;
    std::vector<NavMeshAgent*> _agents;
};

} // namespace NavInternal
} // namespace Engine
