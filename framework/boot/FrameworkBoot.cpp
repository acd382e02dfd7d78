/*
 * Connects the framework to the engine at boot, in two independent steps. RegisterFrameworkTypes
 * fills the process-wide type registry, and adds one named action for views to the action
 * registry, so that content can refer to them. RegisterFrameworkLoadHooks works on a single world
 * instead and only stores callbacks, which the world runs later around its first scene. Types
 * therefore belong to the run, while hooks belong to the world they were added to.
 */
#include "framework/boot/FrameworkBoot.h"

#include "engine/content/ActionRegistry.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "framework/animation_sequence/AnimationSequence.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioTypes.h"
#include "framework/collect/VxCollect.h"
#include "framework/collect/VxCollectConfig.h"
#include "framework/collect/VxCollectDestination.h"
#include "framework/collect/VxCollectItem.h"
#include "framework/pool/PoolTemplateShared.h"
#include "framework/scene_loader/SceneLoader.h"
#include "framework/scene_loader/SceneLoaderButton.h"
#include "framework/scene_loader/SceneLoaderSos.h"
#include "framework/ui/GuiButton.h"
#include "framework/ui/GuiButtonOpenUrl.h"
#include "framework/ui/GuiGraphicScale.h"
#include "framework/ui/GuiSafeArea.h"
#include "framework/ui/GuiText.h"
#include "framework/ui/SceneObjectAutoDestruct.h"
#include "framework/ui/SpriteViewAnimated.h"
#include "framework/view/View.h"
#include "framework/view/ViewButtonOpen.h"
#include "framework/view/ViewContainer.h"
#include "framework/view/ViewExtraBackground.h"
#include "framework/view/ViewTransitionEntity.h"

namespace VxFramework {

// A framework class that content files name needs its line here; defining its StaticType alone
// does not put it in the registry.
void RegisterFrameworkTypes() {
    // This call covers the engine's audio types as well, so they have no line of their own below.
    RegisterAudioTypes();
    Engine::TypeRegistry::Register(AnimationSequence::StaticType());
    Engine::TypeRegistry::Register(VxCollect::StaticType());
    Engine::TypeRegistry::Register(VxCollectConfig::StaticType());
    Engine::TypeRegistry::Register(VxCollectDestination::StaticType());
    Engine::TypeRegistry::Register(VxCollectItem::StaticType());
    Engine::TypeRegistry::Register(GuiButton::StaticType());
    Engine::TypeRegistry::Register(GuiButtonOpenUrl::StaticType());
    Engine::TypeRegistry::Register(GuiGraphicScale::StaticType());
    Engine::TypeRegistry::Register(GuiSafeArea::StaticType());
    Engine::TypeRegistry::Register(GuiText::StaticType());
    Engine::TypeRegistry::Register(SceneObjectAutoDestruct::StaticType());
    Engine::TypeRegistry::Register(SpriteViewAnimated::StaticType());
    Engine::TypeRegistry::Register(SceneLoader::StaticType());
    Engine::TypeRegistry::Register(SceneLoaderButton::StaticType());
    Engine::TypeRegistry::Register(SceneLoaderSos::StaticType());
    Engine::TypeRegistry::Register(View::StaticType());
    // Designers close a view from its own events (a loading screen when it completes).
    Engine::ActionRegistry::Register<View>(
        "Close", [](View& target, const Engine::ActionArgument&) { target.Close(); });
    Engine::TypeRegistry::Register(ViewButtonOpen::StaticType());
    Engine::TypeRegistry::Register(ViewContainer::StaticType());
    Engine::TypeRegistry::Register(ViewExtraBackground::StaticType());
    Engine::TypeRegistry::Register(ViewTransitionEntity::StaticType());
}

// Nothing is initialised during this call.
void RegisterFrameworkLoadHooks(Engine::World& world) {
    // The shared pool is set up ahead of the first scene so that objects in that scene can already
    // take instances from it.
    world.AddLoadHook(Engine::LoadHookPhase::BeforeFirstScene, [] { PoolTemplateShared::Init(); });
    AudioManager::RegisterLoadHooks(world);
}

} // namespace VxFramework
