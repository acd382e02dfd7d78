#pragma once
// The HUD's row of hearts, built once at begin for the player's heart count then, and kept in step
// with it: the topmost heart just lost fades out (with the take-damage animation), other lost
// hearts vanish at once and gained hearts appear at once.
// Content fields: "_itemTemplate" (one heart, a PlayerGuiHeartItem at its root), "_container"
// (parent of the hearts), "_takeDamageAnimation" (an AnimationSequence), "_itemSpacing" (UI units
// between the hearts' anchored positions along x; 0 keeps every heart at the template's placement).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
class TemplateAsset;
class Transform;
} // namespace Engine

namespace VxFramework {
class AnimationSequence;
}

namespace Game {

class Player;
class PlayerGuiHeartItem;

class PlayerGuiHeart final : public Engine::Component {
    ENGINE_OBJECT_TYPE(PlayerGuiHeart, "Game.PlayerGuiHeart", Engine::Component)
public:
    // The hearts of the row, first (leftmost) first.
    const std::vector<Engine::Handle<PlayerGuiHeartItem>>& Items() const { return _items; }
    // The count the row shows.
    int LastHeartCount() const { return _lastHeartCount; }

    // For rows assembled in code, before begin.
    void Setup(Engine::SceneObject* itemTemplate, Engine::Transform* container,
               VxFramework::AnimationSequence* takeDamageAnimation);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void Build(int heartCount);
    void UpdateRow(int heartCount);
    void HeartCount_EventValueChanged(int heartCount);

    Engine::Handle<Engine::TemplateAsset> _itemTemplate;
    Engine::Handle<Engine::SceneObject> _itemTemplateObject;
    Engine::Handle<Engine::Transform> _container;
    Engine::Handle<VxFramework::AnimationSequence> _takeDamageAnimation;
    float _itemSpacing = 0.0f;

    std::vector<Engine::Handle<PlayerGuiHeartItem>> _items;
    int _lastHeartCount = 0;
    Engine::Handle<Player> _player;
};

} // namespace Game
