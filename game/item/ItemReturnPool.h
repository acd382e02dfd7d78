#pragma once
// Sends its item back to the shared pool some seconds of game time after a use and after the first
// hit (the hit restarts the wait). One pending return at a time; it belongs to the item's current
// life, so it is dropped when the item is deactivated.
// Content fields: "_afterUse" (true), "_afterUseDelay" (3), "_afterCollide" (true),
// "_afterCollideDelay" (3).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Game {

class Item;

class ItemReturnPool final : public Engine::Component {
    ENGINE_OBJECT_TYPE(ItemReturnPool, "Game.ItemReturnPool", Engine::Component)
public:
    // Drops the pending return, then gives the item's object back to the shared pool after delay
    // seconds of game time (waiting while the game is paused), or at once when delay <= 0.
    void ReturnPool(float delay);
    // True while a delayed return is pending.
    bool IsReturnPending() const { return _tween.IsActive(); }

    // For templates assembled in code.
    void SetAfterUse(bool enabled, float delay) {
        _afterUse = enabled;
        _afterUseDelay = delay;
    }
    void SetAfterCollide(bool enabled, float delay) {
        _afterCollide = enabled;
        _afterCollideDelay = delay;
    }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Binds Use and Collide here rather than at the first frame, so an item taken and used within
    // the frame of its creation still goes back.
    void OnCreated() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    void OnUse(Engine::Vector3 direction);
    void OnCollide(Engine::Collider* other, Engine::Vector3 point);
    void Release();

    bool _afterUse = true;
    float _afterUseDelay = 3.0f;
    bool _afterCollide = true;
    float _afterCollideDelay = 3.0f;
    Engine::TweenHandle _tween;
    Engine::Handle<Item> _item;
};

} // namespace Game
