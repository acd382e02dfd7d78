#pragma once
// The process-wide start-up object's script: a persistent singleton made from MasterSos's template
// by the after-first-scene load hook. At its first frame it fixes the frame budget of the whole
// game: 60 frames per second, vertical sync off.
#include "framework/core/ScriptSingleton.h"

namespace Engine {
class World;
}

namespace Game {

class MasterInit final : public VxFramework::ScriptSingleton<MasterInit> {
    ENGINE_OBJECT_TYPE(MasterInit, "Game.MasterInit", VxFramework::ScriptBase)
public:
    // Frames per second set at the first frame.
    static constexpr int s_targetFrameRate = 60;

    // Start-up hook: makes the start-up object from MasterSos's template at the scene root. A
    // missing asset or template is a content error: logged, and the engine's frame defaults stay.
    static void StartupInit();
    // Adds StartupInit to the world's after-first-scene load hooks; call once per world, before Boot.
    static void RegisterLoadHooks(Engine::World& world);

protected:
    bool PersistAcrossScenes() const override { return true; }
    // The base first, then the target frame rate and no vertical sync.
    void OnBegin() override;
};

} // namespace Game
