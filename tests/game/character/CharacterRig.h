#pragma once
// Characters and item templates assembled in code, the way their content templates wire them.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinRenderer.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterItemContainer.h"
#include "game/character/CharacterItemContainerAnimation.h"
#include "game/character/CharacterRenderer.h"
#include "game/character/CharacterSfx.h"
#include "game/character/CharacterVfx.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"

namespace CharacterRig {

// A controller with the ten character triggers and no transitions, so set triggers stay visible.
inline std::unique_ptr<Engine::AnimatorController> MakeSkinController() {
    auto controller = std::make_unique<Engine::AnimatorController>();
    std::vector<Engine::AnimatorParameter> parameters;
    for (const char* name : {"Idle_01", "Idle_02", "Hit", "Laugh", "Run", "Stun", "Item_Hold", "Item_Use",
                             "Scared", "Hit_Strong"}) {
        parameters.push_back({name, Engine::AnimatorParameterType::Trigger, Engine::Variant()});
    }
    controller->Define(std::move(parameters), {{"Idle", "Idle_01", 1.0f, true, 1.0f}}, {}, "Idle");
    return controller;
}

// A skin template: a skin renderer with two materials and its animator on a child (inactive when
// asked). It stays active so that copies are.
inline Engine::SceneObject& MakeSkinTemplate(Engine::World& world, Engine::AnimatorController& controller,
                                             bool rigActive = true) {
    Engine::SceneObject& skin = world.CreateObject("SkinTemplate");
    skin.AddComponent<Engine::SkinRenderer>().SetMaterials({{"Blue"}, {"Red"}});
    Engine::SceneObject& rig = world.CreateObject("Rig", &skin.GetTransform());
    rig.AddComponent<Engine::Animator>().SetController(&controller);
    rig.SetActive(rigActive);
    skin.GetTransform().SetPosition({0.0f, -100.0f, 0.0f});
    return skin;
}

// An inactive item template: a body, a box collider and the item script.
inline Engine::SceneObject& MakeItemTemplate(Engine::World& world, const std::string& name) {
    Engine::SceneObject& item = world.CreateObject(name);
    item.AddComponent<Engine::Rigidbody>();
    item.AddComponent<Engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    item.AddComponent<Game::Item>();
    item.SetActive(false);
    return item;
}

// A root with every companion and a hand (Hand/Root/ItemRoot with Start and End poses), built in one
// batch so that the fields are set before the creation callbacks.
inline Game::Character& MakeCharacter(Engine::World& world, const std::string& name,
                                      Engine::SceneObject* skinTemplate,
                                      const Engine::Vector3& position = {0.0f, 0.0f, 0.0f}) {
    Engine::SceneObject& root = world.CreateBatch([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& object = w.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<Engine::BoxCollider>();
        auto& character = object.AddComponent<Game::Character>();
        auto& renderer = object.AddComponent<Game::CharacterRenderer>();
        renderer.SetSkinTemplate(skinTemplate);
        auto& animator = object.AddComponent<Game::CharacterAnimator>();
        auto& sfx = object.AddComponent<Game::CharacterSfx>();
        auto& vfx = object.AddComponent<Game::CharacterVfx>();
        Engine::SceneObject& hand = w.CreateObject("Hand", &object.GetTransform());
        Engine::SceneObject& handRoot = w.CreateObject("Root", &hand.GetTransform());
        Engine::SceneObject& itemRoot = w.CreateObject("ItemRoot", &handRoot.GetTransform());
        Engine::SceneObject& start = w.CreateObject("Start", &hand.GetTransform());
        Engine::SceneObject& end = w.CreateObject("End", &hand.GetTransform());
        end.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        auto& container = hand.AddComponent<Game::CharacterItemContainer>();
        container.Setup(&handRoot.GetTransform(), &itemRoot.GetTransform(), nullptr);
        hand.AddComponent<Game::CharacterItemContainerAnimation>().Setup(
            &handRoot.GetTransform(), &start.GetTransform(), &end.GetTransform(), 0.3f);
        character.SetParts(&container, &renderer, &animator, &sfx, &vfx);
        return object;
    });
    return *root.GetComponent<Game::Character>();
}

} // namespace CharacterRig
