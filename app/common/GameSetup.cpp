/*
 * Applies process-wide settings, wires a new world to the content, framework, game and publisher
 * layers, and boots its first scene. The three functions run in that order: the settings before
 * the world is made, then PrepareWorld, then BootWorld. The two service bridges are shared by the
 * whole process, while scenes, load hooks and preferences are attached to the world passed in.
 */
#include "app/common/GameSetup.h"

#include "app/common/AdsSdkBridge.h"
#include "app/common/AnalyticsSdkBridge.h"
#include "engine/app/Application.h"
#include "engine/app/RunOptions.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "framework/boot/FrameworkBoot.h"
#include "game/ads/AdsSdk.h"
#include "game/common/GameTypes.h"
#include "game/flow/AnalyticsSdk.h"
#include "publisher_sdk/core/SdkTypes.h"

namespace App {

void ApplyRunOptions(const Engine::RunOptions& options) {
    if (options.DataDirectory) {
        Engine::Application::SetPersistentDataPath(*options.DataDirectory);
    }
    if (options.ContentDirectory) {
        Engine::Application::SetDataPath(*options.ContentDirectory);
    }
    if (options.Seed) {
        Engine::Random::SetDeterministic(*options.Seed);
        // A seed fixes the clock as well as the random numbers, since a repeatable run needs both.
        Engine::Time::SetDeterministicClock(true);
    }
}

void PrepareWorld(Engine::World& world) {
    Engine::RegisterEngineTypes();
    VxFramework::RegisterFrameworkTypes();
    Game::RegisterGameTypes();
    Quorvia::RegisterSdkTypes();
    // Static because SetService receives its address: the bridge has to outlive this call, and a
    // later call hands over the same object.
    static AdsSdkBridge s_adsSdkBridge;
    Game::AdsSdk::SetService(&s_adsSdkBridge);
    static AnalyticsSdkBridge s_analyticsSdkBridge;
    Game::AnalyticsSdk::SetService(&s_analyticsSdkBridge);
    Engine::ContentScenes::Install(world);
    VxFramework::RegisterFrameworkLoadHooks(world);
    Game::RegisterGameLoadHooks(world);
    Engine::Preferences::AttachTo(world);
}

bool BootWorld(Engine::World& world, const Engine::RunOptions& options) {
    int firstScene = 0;
    if (options.Scene) {
        // A negative index means the name was not found. Returning before Boot leaves the world
        // without a started scene.
        firstScene = world.FindBuildIndex(*options.Scene);
        if (firstScene < 0) {
            Engine::Log::Error("--scene: the build list has no scene '" + *options.Scene + "'");
            return false;
        }
    }
    world.Boot(firstScene);
    return true;
}

} // namespace App
