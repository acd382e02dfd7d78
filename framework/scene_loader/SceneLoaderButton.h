#pragma once
// A ready-made button that loads a scene (by name or build index) or reloads the active one behind
// the loading screen.
#include <cstdint>
#include <string>

#include "engine/core/Enum.h"
#include "framework/ui/GuiButton.h"

namespace VxFramework {

class SceneLoaderButton final : public GuiButton {
    ENGINE_OBJECT_TYPE(SceneLoaderButton, "VxFramework.SceneLoader.SceneLoaderButton", GuiButton)
public:
    enum class Behaviour { Reload = 0, Load = 1 };
    enum class SceneType { BuildIndex = 0, String = 1 };

    // Loads by name or by build index, as the scene type says; another value does nothing.
    void LoadScene();

    // What a click does and which scene it names.
    void Configure(Behaviour behaviour, SceneType sceneType, std::int32_t sceneBuildIndex,
                   std::string sceneName);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The base click, then a load or a reload as the behaviour says.
    void Button_OnClick() override;

private:
    Behaviour _behaviour = Behaviour::Reload;
    SceneType _sceneType = SceneType::BuildIndex;
    std::int32_t _sceneBuildIndex = 0;
    std::string _sceneName;
};

} // namespace VxFramework

ENGINE_ENUM(VxFramework::SceneLoaderButton::Behaviour, "Behaviour",
            "VxFramework.SceneLoader.SceneLoaderButton.Behaviour", {{"Reload", 0}, {"Load", 1}})
ENGINE_ENUM(VxFramework::SceneLoaderButton::SceneType, "SceneType",
            "VxFramework.SceneLoader.SceneLoaderButton.SceneType", {{"BuildIndex", 0}, {"String", 1}})
