/*
 * The static accessors go through Require to the registered instance and return what its camera
 * handles resolve to. A missing manager throws while an unset camera comes back as null, so
 * callers have to handle the two cases separately.
 */
#include "game/common/CameraManager.h"

#include <stdexcept>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/content/FieldVisitor.h"

namespace Game {

Engine::Camera* CameraManager::Main() {
    return Require("Main")._main.Get();
}

Engine::Camera* CameraManager::GUI() {
    return Require("GUI")._gui.Get();
}

void CameraManager::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptSingleton::VisitFields(visitor);
    Engine::VisitField(visitor, "_main", _main);
    Engine::VisitField(visitor, "_gui", _gui);
}

CameraManager& CameraManager::Require(std::string_view accessor) {
    CameraManager* instance = Instance();
    if (instance == nullptr) {
        // The accessor's name tells which call failed, for example "CameraManager::Main".
        throw std::logic_error("CameraManager::" + std::string(accessor) +
                               " needs a CameraManager in the active scenes, and there is none");
    }
    return *instance;
}

} // namespace Game
