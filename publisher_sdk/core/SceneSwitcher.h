#pragma once
// The SDK's own scene switcher: loads scenes by name asynchronously and remembers the previous one.
// The last one created is INSTANCE.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class AsyncOperation;
}

namespace Quorvia {

class SceneSwitcher final : public Engine::Component {
    ENGINE_OBJECT_TYPE(SceneSwitcher, "Quorvia.SceneSwitcher", Engine::Component)
public:
    static constexpr const char* s_splashScene = "Splash";

    // The last created instance; null once it is destroyed.
    static SceneSwitcher* INSTANCE();

    // Remembers the current scene as the old one and starts loading the named scene.
    void ChangeScene(const std::string& scene);
    // Goes back to the old scene, or to "Splash" when the old scene is the current one.
    void BackScene();
    // Loads the current scene again; the names and the change flag stay as they are.
    void ReloadScene();

    const std::string& OldScene() const { return _oldScene; }
    const std::string& CurrentScene() const { return _currentScene; }
    // True from ChangeScene until its load has completed.
    bool IsChangeScene() const { return _isChangeScene; }

    unsigned FrameCallbacks() const override { return PhysicsStepCallback; }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    void StartChange(const std::string& scene);
    void PollChange();

    std::string _oldScene = s_splashScene;
    std::string _currentScene = s_splashScene;
    bool _isChangeScene = false;
    std::shared_ptr<Engine::AsyncOperation> _operation;
};

} // namespace Quorvia
