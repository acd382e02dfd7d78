/*
 * Creates the start-up object once the first scene has loaded, then lets that object set the frame
 * pacing at its own first frame. Control runs from the load hook through StartupInit to OnBegin,
 * provided the template carries this script.
 */
#include "game/flow/MasterInit.h"

#include "engine/app/Application.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "game/flow/MasterSos.h"

namespace Game {

void MasterInit::StartupInit() {
    const Engine::TemplateAsset* initTemplate = MasterSos::InitTemplate();
    if (initTemplate == nullptr) {
        Engine::Log::Error("MasterInit: no start-up template is set in MasterSos; the engine's frame rate "
                           "defaults apply");
        return;
    }
    VxFramework::ExtensionsSceneObject::Create(*initTemplate);
}

void MasterInit::RegisterLoadHooks(Engine::World& world) {
    // The lambda captures nothing, so the hook depends on no object's lifetime.
    world.AddLoadHook(Engine::LoadHookPhase::AfterFirstScene, [] { StartupInit(); });
}

void MasterInit::OnBegin() {
    ScriptSingleton::OnBegin();
    Engine::Application::SetTargetFrameRate(s_targetFrameRate);
    Engine::Application::SetVSyncCount(0);
}

} // namespace Game
