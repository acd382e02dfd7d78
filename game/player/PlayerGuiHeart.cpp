/*
 * Creates one heart per point of the player's heart count at begin, then follows the count's
 * change event. HeartCount_EventValueChanged plays the damage animation on a drop and passes the
 * count to UpdateRow, which compares it with _lastHeartCount to pick the heart that fades. Only
 * Build fills _items, so a count above the starting one adds no hearts.
 */
#include "game/player/PlayerGuiHeart.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation_sequence/AnimationSequence.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "game/player/Player.h"
#include "game/player/PlayerGuiHeartItem.h"

namespace Game {

void PlayerGuiHeart::Setup(Engine::SceneObject* itemTemplate, Engine::Transform* container,
                           VxFramework::AnimationSequence* takeDamageAnimation) {
    // Build prefers the asset over the object, so the asset must be cleared for the object given
    // here to be used.
    _itemTemplate = nullptr;
    _itemTemplateObject = itemTemplate;
    _container = container;
    _takeDamageAnimation = takeDamageAnimation;
}

void PlayerGuiHeart::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_itemTemplate", _itemTemplate);
    Engine::VisitField(visitor, "_container", _container);
    Engine::VisitField(visitor, "_takeDamageAnimation", _takeDamageAnimation);
    Engine::VisitField(visitor, "_itemSpacing", _itemSpacing);
}

void PlayerGuiHeart::OnBegin() {
    Player* player = Player::Instance();
    if (player == nullptr) {
        Engine::Log::Error("the hearts row '" + GetSceneObject().GetName() + "' found no player");
        return;
    }
    // Kept so that OnDestroyed removes the listener from this same player, or skips it if the
    // player is already gone.
    _player = player;
    // Built before subscribing, so the items and _lastHeartCount are in place when the first
    // change arrives.
    Build(player->HeartCount().GetValue());
    player->HeartCount().EventValueChanged.Add(
        Engine::Delegate<int>::Bind<&PlayerGuiHeart::HeartCount_EventValueChanged>(this));
}

void PlayerGuiHeart::OnDestroyed() {
    if (Player* player = _player.Get()) {
        player->HeartCount().EventValueChanged.Remove(
            Engine::Delegate<int>::Bind<&PlayerGuiHeart::HeartCount_EventValueChanged>(this));
    }
}

void PlayerGuiHeart::Build(int heartCount) {
    Engine::Transform* container = _container.Get();
    const Engine::TemplateAsset* asset = _itemTemplate.Get();
    Engine::SceneObject* object = _itemTemplateObject.Get();
    _items.clear();
    // Set before the check below, so a row that cannot be built still tracks the count and can
    // play the damage animation.
    _lastHeartCount = heartCount;
    if (container == nullptr || (asset == nullptr && object == nullptr)) {
        Engine::Log::Error("the hearts row '" + GetSceneObject().GetName() +
                           "' needs a container and a heart template");
        return;
    }
    // A copy of the list: destruction is deferred, but the children may be re-parented meanwhile.
    const std::vector<Engine::Transform*> children = container->GetChildren();
    // Whatever the container already holds is removed, leaving only the hearts made here.
    for (Engine::Transform* child : children) {
        GetWorld().Destroy(child->GetSceneObject());
    }
    for (int i = 0; i < heartCount; ++i) {
        Engine::SceneObject& heart = asset != nullptr
                                         ? VxFramework::ExtensionsSceneObject::Create(*asset, *container)
                                         : VxFramework::ExtensionsSceneObject::Create(*object, *container);
        // The engine has no layout group: the row lays its hearts out itself.
        if (auto* rect = heart.GetComponent<Engine::RectTransform>();
            rect != nullptr && _itemSpacing != 0.0f) {
            // The offset adds to the template's own position: with x at 10 and a spacing of 40,
            // the hearts sit at 10, 50 and 90.
            rect->SetAnchoredPosition(rect->GetAnchoredPosition() +
                                      Engine::Vector2(_itemSpacing * static_cast<float>(i), 0.0f));
        }
        PlayerGuiHeartItem* item = heart.GetComponent<PlayerGuiHeartItem>();
        if (item == nullptr) {
            Engine::Log::Error("the heart template '" + heart.GetName() + "' has no PlayerGuiHeartItem");
            continue;
        }
        item->SetFull(true);
        _items.emplace_back(item);
    }
}

void PlayerGuiHeart::HeartCount_EventValueChanged(int heartCount) {
    // Compared before UpdateRow overwrites _lastHeartCount; a gain or an equal count plays
    // nothing.
    if (heartCount < _lastHeartCount) {
        if (VxFramework::AnimationSequence* animation = _takeDamageAnimation.Get()) {
            animation->Restart();
            animation->Play();
        }
    }
    UpdateRow(heartCount);
}

void PlayerGuiHeart::UpdateRow(int heartCount) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        PlayerGuiHeartItem* item = _items[i].Get();
        if (item == nullptr) {
            continue;
        }
        const int index = static_cast<int>(i);
        // Only the last heart of the old count may fade. Going from 3 to 1, index 0 stays full,
        // index 1 is hidden at once (1 + 1 is not 3) and index 2 fades. A further loss during that
        // fade cuts it short, as index 2 then takes the SetFull branch.
        if (index < heartCount || index + 1 != _lastHeartCount) {
            item->SetFull(index < heartCount);
        } else {
            item->FadeOut();
        }
    }
    // Updated last, because the loop needs the old count.
    _lastHeartCount = heartCount;
}

} // namespace Game
