#pragma once
// The designer-made description of one item: its label, price, pooled template, hold pose, throw
// settings and damage record. It also carries run-time state for the whole process (the loaded asset
// is kept): the time of its last counted use and its stock record.
#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "framework/pool/PoolTemplateSource.h"
#include "game/common/DamageInfoItem.h"
#include "game/item/ItemData.h"
#include "game/item/ItemType.h"
#include "game/price/Price.h"

namespace Engine {
class SceneObject;
class Sprite;
class TemplateAsset;
} // namespace Engine

namespace Game {

class ItemConfig final : public Engine::Asset {
    ENGINE_OBJECT_TYPE(ItemConfig, "Game.ItemConfig", Engine::Asset)
public:
    // The time of the last counted use before any use: far enough back that nothing cools down.
    static constexpr float s_neverUsedTime = -1000.0f;

    ItemConfig();
    ~ItemConfig() override;

    // The picture in the item-selection bar; may be null.
    Engine::Sprite* Icon() const { return _icon.Get(); }
    // The label; also the key of the stock record.
    const std::string& Name() const { return _name; }
    const Game::Price& Price() const { return _price; }
    // Seconds after a counted use during which the bar offers no new use.
    float CooldownDuration() const { return _cooldownDuration; }
    // Units one purchase adds to the stock.
    int CountPerPurchase() const { return _countPerPurchase; }
    // The pooled template (a template asset, else a scene object set in code); null when none.
    VxFramework::PoolTemplateSource Template() const;
    // Seconds after a use during which the using hand prepares no new item.
    float UseDuration() const { return _useDuration; }
    ItemType Type() const { return _type; }
    // The designer damage record; items take copies of it.
    const DamageInfoItem& DamageInfo() const { return _damageInfo; }
    // The hold pose, local to the hand's item root (degrees, scene units).
    Engine::Vector3 IdleEulerAngle() const { return _idleEulerAngle; }
    Engine::Vector3 IdlePosition() const { return _idlePosition; }
    // Whether the player's aiming preview shows while the item is held.
    bool ThrowTrajectory() const { return _throwTrajectory; }
    // Launch speed of throws and bullets, and of the preview.
    float ThrowSpeed() const { return _throwSpeed; }
    // Added to the launch speed of throws only.
    float ThrowSpeedExtra() const { return _throwSpeedExtra; }
    // Local rotation of the aiming frame relative to the item (degrees).
    Engine::Vector3 ThrowEulerAngle() const { return _throwEulerAngle; }
    // Game-clock time of the last counted use; s_neverUsedTime before any.
    float UseTime() const { return _useTime; }
    // The stock record of Name(), fetched from ItemDataBlock on first call and kept.
    ItemData& Data();

    // Starts the cooldown (UseTime = now) and, unless the item is free, spends one unit (never
    // below 0).
    void Use();

    // For configurations made in code: set the designer fields.
    void SetName(std::string name) { _name = std::move(name); }
    void SetPrice(const Game::Price& price) { _price = price; }
    void SetTemplate(Engine::SceneObject* templateObject);
    void SetTemplate(Engine::TemplateAsset* templateAsset);
    void SetUseDuration(float seconds) { _useDuration = seconds; }
    void SetType(ItemType type) { _type = type; }
    void SetDamageInfo(const DamageInfoItem& damageInfo) { _damageInfo = damageInfo; }
    void SetIdlePose(const Engine::Vector3& eulerAngle, const Engine::Vector3& position);
    void SetThrowSpeeds(float speed, float extra) {
        _throwSpeed = speed;
        _throwSpeedExtra = extra;
    }

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::Sprite> _icon;
    std::string _name;
    Game::Price _price;
    float _cooldownDuration = 3.0f;
    int _countPerPurchase = 3;
    Engine::Handle<Engine::TemplateAsset> _template;
    Engine::Handle<Engine::SceneObject> _templateObject;
    float _useDuration = 0.0f;
    ItemType _type = ItemType::None;
    DamageInfoItem _damageInfo;
    Engine::Vector3 _idleEulerAngle{0.0f};
    Engine::Vector3 _idlePosition{0.0f};
    bool _throwTrajectory = true;
    float _throwSpeed = 20.0f;
    float _throwSpeedExtra = 0.0f;
    Engine::Vector3 _throwEulerAngle{-8.0f, -1.5f, 0.0f};

    std::shared_ptr<ItemData> _data;
    float _useTime = s_neverUsedTime;
};

} // namespace Game
