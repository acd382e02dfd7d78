#pragma once
// A loaded scene: its name, build index and root objects in order. SceneHandle is the value passed
// around (notifications, queries); it stays comparable after the scene is unloaded.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

struct SceneHandle {
    std::uint32_t Id = 0;
    std::string Name;
    int BuildIndex = -1;

    bool IsValid() const { return Id != 0; }
    friend bool operator==(const SceneHandle& a, const SceneHandle& b) { return a.Id == b.Id; }
};

class Scene {
public:
    Scene(std::uint32_t id, std::string name, int buildIndex)
        : _id(id), _name(std::move(name)), _buildIndex(buildIndex) {}

    std::uint32_t GetId() const { return _id; }
    const std::string& GetName() const { return _name; }
    int GetBuildIndex() const { return _buildIndex; }
    SceneHandle GetHandle() const { return SceneHandle{_id, _name, _buildIndex}; }
    // True while the scene's objects are being torn down by a scene switch.
    bool IsUnloading() const { return _unloading; }
    const std::vector<SceneObject*>& GetRootObjects() const { return _roots; }

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;

    std::uint32_t _id;
    std::string _name;
    int _buildIndex;
    bool _unloading = false;
    std::vector<SceneObject*> _roots;
};

} // namespace Engine
