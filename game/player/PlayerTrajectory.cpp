/*
 * Every frame Tick reads the held item, places the preview on it, lets Trajectory simulate the
 * throw, and then uses the resulting hit for the line's colour and for what the boss is told. The
 * order matters, because Show simulates from the preview's transform and replaces the previous
 * hit. Items without a thrown path take an early exit that hides the line.
 */
#include "game/player/PlayerTrajectory.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "game/boss/Boss.h"
#include "game/character/CharacterItemContainer.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"
#include "game/player/Trajectory.h"

namespace Game {

// Switches the preview's whole object, whereas the Hide and Show calls in Tick switch only its
// line, so Tick cannot bring back an object deactivated here.
void PlayerTrajectory::SetPreviewEnabled(bool enabled) {
    if (Game::Trajectory* trajectory = _trajectory.Get()) {
        trajectory->GetSceneObject().SetActive(enabled);
    }
}

void PlayerTrajectory::Setup(Game::Trajectory* trajectory) {
    _trajectory = trajectory;
}

void PlayerTrajectory::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_trajectory", _trajectory);
}

void PlayerTrajectory::OnCreated() {
    ScriptBase::OnCreated();
    _itemContainer = GetSceneObject().GetComponentInChildren<CharacterItemContainer>(true);
}

void PlayerTrajectory::Tick() {
    ScriptBase::Tick();
    Game::Trajectory* trajectory = _trajectory.Get();
    if (trajectory == nullptr) {
        return;
    }
    const CharacterItemContainer* hand = _itemContainer.Get();
    Item* item = hand != nullptr ? hand->CurrentItem() : nullptr;
    const ItemConfig* config = item != nullptr ? item->Config() : nullptr;
    Boss* boss = Boss::Instance();
    // A null config stands for both an empty hand and an item without a config.
    if (config == nullptr || !config->ThrowTrajectory()) {
        trajectory->Hide();
        if (boss != nullptr) {
            // With no path to test, holding an item at all counts as aiming, and an empty hand
            // does not.
            boss->AimingByPlayer(item != nullptr);
        }
        return;
    }
    Engine::Transform& preview = trajectory->GetTransform();
    // The item is non-null here, since a config was read from it. The position is set in world
    // space, but the throw angle is relative to the preview's parent.
    preview.SetPosition(item->GetTransform().GetPosition());
    preview.SetLocalRotation(Engine::Quat::Euler(config->ThrowEulerAngle()));
    trajectory->Show(config->ThrowSpeed());
    const auto& hit = trajectory->Hit();
    const Engine::Collider* collider = hit ? hit->Collider.Get() : nullptr;
    if (collider == nullptr) {
        trajectory->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        return;
    }
    // Only the tag of the object that carries the collider is compared, not the tags of its
    // parents.
    const bool onTeacher = collider->GetSceneObject().GetTag() == "Enemy";
    trajectory->SetColor(onTeacher ? Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)
                                   : Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    if (boss != nullptr) {
        boss->AimingByPlayer(onTeacher);
    }
}

} // namespace Game
