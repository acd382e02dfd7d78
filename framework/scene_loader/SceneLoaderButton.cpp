/*
 * Turns a click into a scene change: the click handler picks load or reload from the configured
 * behaviour, and a load picks the name or the build index from the scene type. Both paths end in
 * SceneLoaderHelper, which brings up the loading screen when needed.
 */
#include "framework/scene_loader/SceneLoaderButton.h"

#include <utility>

#include "engine/content/FieldVisitor.h"
#include "framework/scene_loader/SceneLoaderHelper.h"

namespace VxFramework {

void SceneLoaderButton::Button_OnClick() {
    GuiButton::Button_OnClick();
    switch (_behaviour) {
    case Behaviour::Load:
        LoadScene();
        break;
    case Behaviour::Reload:
        SceneLoaderHelper::Reload();
        break;
    }
}

// Public, so code can call it without a click; it then loads the configured scene even when the
// behaviour is Reload.
void SceneLoaderButton::LoadScene() {
    switch (_sceneType) {
    case SceneType::String:
        SceneLoaderHelper::Load(_sceneName);
        break;
    case SceneType::BuildIndex:
        SceneLoaderHelper::Load(_sceneBuildIndex);
        break;
    }
}

void SceneLoaderButton::Configure(Behaviour behaviour, SceneType sceneType, std::int32_t sceneBuildIndex,
                                  std::string sceneName) {
    _behaviour = behaviour;
    _sceneType = sceneType;
    _sceneBuildIndex = sceneBuildIndex;
    _sceneName = std::move(sceneName);
}

void SceneLoaderButton::VisitFields(Engine::FieldVisitor& visitor) {
    GuiButton::VisitFields(visitor);
    Engine::VisitField(visitor, "_behaviour", _behaviour);
    Engine::VisitField(visitor, "_sceneType", _sceneType);
    Engine::VisitField(visitor, "_sceneBuildIndex", _sceneBuildIndex);
    Engine::VisitField(visitor, "_sceneName", _sceneName);
}

} // namespace VxFramework
