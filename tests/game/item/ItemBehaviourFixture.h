#pragma once
// Item templates assembled in code with one behaviour and the return-to-pool companion, pooled
// instances built for a holder as a hand builds them, hits raised as the physics would raise them,
// and recording targets for damage and for the bus posts the behaviours make.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/EngineTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/StaticBus.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/common/DamageInfoItem.h"
#include "game/common/GameTypes.h"
#include "game/common/IDamageable.h"
#include "game/item/EventItemAchievement.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemReturnPool.h"
#include "tests/game/boss/BossFixture.h"

namespace ItemBehaviourRig {

// Records every hit it takes (the record's type as it was at the call).
class DamageProbe final : public Engine::Component, public Game::IDamageable {
    ENGINE_OBJECT_TYPE(DamageProbe, "Tests.ItemDamageProbe", Engine::Component)
public:
    void TakeDamage(const Game::DamageInfo* info) override {
        Types.push_back(info != nullptr ? info->Type : Game::DamageType::Normal);
        Counts.push_back(info != nullptr ? info->Count : -1);
    }
    std::vector<Game::DamageType> Types;
    std::vector<int> Counts;
};

} // namespace ItemBehaviourRig

class ItemBehaviourFixture : public BossFixture {
protected:
    ItemBehaviourFixture() {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        _config = std::make_unique<Game::ItemConfig>();
        _config->SetName("Test Item");
        Game::DamageInfoItem damage;
        damage.Type = Game::DamageType::Normal;
        damage.Count = 2;
        damage.CoinReward = 1;
        _config->SetDamageInfo(damage);
        VxFramework::StaticBus<Game::EventItemAchievement>::Subscribe(
            Engine::Delegate<const Game::EventItemAchievement*>::From(
                [this](const Game::EventItemAchievement* e) { _achievements.push_back(e->Type()); }, this));
    }

    // An inactive template: a body without gravity, a box collider, the item, the behaviour set up by
    // setup, and the return-to-pool companion.
    template <class Behaviour>
    Engine::SceneObject& MakeTemplate(const std::function<void(Behaviour&)>& setup = {}) {
        Engine::SceneObject& object = GetWorld().CreateObject("ItemTemplate");
        object.SetActive(false);
        object.AddComponent<Engine::Rigidbody>().SetUseGravity(false);
        object.AddComponent<Engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        object.AddComponent<Game::Item>();
        Behaviour& behaviour = object.AddComponent<Behaviour>();
        if (setup) {
            setup(behaviour);
        }
        object.AddComponent<Game::ItemReturnPool>();
        return object;
    }

    // A pooled instance of the template built for owner (the player by default) and put in a hand.
    Game::Item& Take(Engine::SceneObject& templateObject, Game::Character* owner = nullptr) {
        _config->SetTemplate(&templateObject);
        Engine::SceneObject& instance = VxFramework::PoolTemplateShared::Get(&templateObject);
        Game::Item& item = *instance.GetComponent<Game::Item>();
        item.Construct(_config.get(), owner != nullptr ? owner : _player);
        item.Idle();
        return item;
    }

    // A static collider, with a damage probe when asked, at position.
    Engine::Collider& MakeTarget(const std::string& name, const Engine::Vector3& position, bool damageable,
                                 Engine::Transform* parent = nullptr) {
        Engine::SceneObject& object = GetWorld().CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        Engine::Collider& collider = object.AddComponent<Engine::BoxCollider>();
        if (damageable) {
            object.AddComponent<ItemBehaviourRig::DamageProbe>();
        }
        return collider;
    }

    static ItemBehaviourRig::DamageProbe& Probe(Engine::Collider& collider) {
        return *collider.GetSceneObject().GetComponent<ItemBehaviourRig::DamageProbe>();
    }

    // A solid contact with other at the points, as the physics delivers it.
    static Engine::Collision Contact(Engine::Collider& other, std::vector<Engine::Vector3> points) {
        Engine::Collision collision;
        collision.Collider = &other;
        for (const Engine::Vector3& point : points) {
            Engine::ContactPoint contact;
            contact.Point = point;
            collision.Contacts.push_back(contact);
        }
        return collision;
    }

    // The teacher's own collider, tagged as the teacher's colliders are.
    Engine::Collider& BossCollider() {
        Engine::SceneObject& object = GetWorld().CreateObject("TeacherBody", &_boss->GetTransform());
        object.SetTag(std::string(Game::GameConstant::TagEnemy));
        return object.AddComponent<Engine::BoxCollider>();
    }

    static bool IsActive(const Game::Item& item) { return item.GetSceneObject().IsActiveInHierarchy(); }

    std::unique_ptr<Game::ItemConfig> _config;
    std::vector<Game::ItemAchievementType> _achievements;
};
