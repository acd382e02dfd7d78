/*
 * Fills the type registry with the engine's own types, so that ContentContext::FindType can find
 * them by name. It has to run before content that names one of them is read, or the name is
 * reported as unknown. Some types are registered here directly and others through a function for
 * their subsystem.
 */
#include "engine/content/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/Camera.h"
#include "engine/camera_rig/CameraBrain.h"
#include "engine/camera_rig/ImpulseListener.h"
#include "engine/camera_rig/ImpulseSource.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/content/TemplateAsset.h"
#include "engine/content/TemplateSpawner.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/InputActionAsset.h"
#include "engine/nav/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinRenderer.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui_effects/ScratchSurface.h"
#include "engine/ui_effects/UiEffect.h"
#include "engine/ui_effects/UiEffectPreset.h"

namespace Engine {

// A new type that content should name needs an entry here or in one of the subsystem functions,
// unless a context receives it through AddKnownType. Registration only lets the name resolve: the
// hierarchy reader still refuses a component entry whose type is not a component or has no Create.
void RegisterEngineTypes() {
    TypeRegistry::Register(Transform::StaticType());
    TypeRegistry::Register(AudioSource::StaticType());
    TypeRegistry::Register(AudioListener::StaticType());
    TypeRegistry::Register(TemplateAsset::StaticType());
    TypeRegistry::Register(TemplateSpawner::StaticType());
    TypeRegistry::Register(Rigidbody2D::StaticType());
    TypeRegistry::Register(Camera::StaticType());
    TypeRegistry::Register(Animator::StaticType());
    TypeRegistry::Register(AnimatorController::StaticType());
    TypeRegistry::Register(Mesh::StaticType());
    TypeRegistry::Register(MeshRenderer::StaticType());
    TypeRegistry::Register(SkinRenderer::StaticType());
    TypeRegistry::Register(LineRenderer::StaticType());
    TypeRegistry::Register(OutlineHighlight::StaticType());
    TypeRegistry::Register(ParticleSystem::StaticType());
    TypeRegistry::Register(InputActionAsset::StaticType());
    TypeRegistry::Register(VirtualCamera::StaticType());
    TypeRegistry::Register(CameraBrain::StaticType());
    TypeRegistry::Register(ImpulseSource::StaticType());
    TypeRegistry::Register(ImpulseListener::StaticType());
    TypeRegistry::Register(UiEffect::StaticType());
    TypeRegistry::Register(UiEffectPreset::StaticType());
    TypeRegistry::Register(ScratchSurface::StaticType());
    // The order of registration does not decide which type a short name finds, because FindType
    // goes through the whole registry and refuses a short name that two types share.
    RegisterAudioTypes();
    RegisterNavigationTypes();
    RegisterPhysicsTypes();
    RegisterUiTypes();
}

} // namespace Engine
