/*
 * Shows the object when an item-use event on the static bus carries an item of the configured
 * kind, then hides it again through a delayed call that each matching use restarts.
 */
#include "game/level/MapItemActive.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/VirtualTweens.h"
#include "framework/core/StaticBus.h"
#include "game/common/EventItemUse.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"

namespace Game {

void MapItemActive::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_config", _config);
    Engine::VisitField(visitor, "_activeDuration", _activeDuration);
}

void MapItemActive::OnCreated() {
    VxFramework::StaticBus<EventItemUse>::Subscribe<&MapItemActive::OnItemUse>(this);
}

void MapItemActive::OnBegin() {
    GetSceneObject().SetActive(false);
}

void MapItemActive::OnDestroyed() {
    VxFramework::StaticBus<EventItemUse>::Unsubscribe<&MapItemActive::OnItemUse>(this);
    // The delayed call captures this, so a pending one must not outlive the component.
    _tween.Kill();
}

void MapItemActive::OnItemUse(const EventItemUse* event) {
    const Item* item = event != nullptr ? event->GetItem() : nullptr;
    if (item == nullptr || item->Config() == nullptr || item->Config() != _config.Get()) {
        return;
    }
    GetSceneObject().SetActive(true);
    // Killing the pending hide first restarts the wait: with a duration of 3, uses at 0 and 2
    // seconds hide the object at 5, not at 3.
    _tween.Kill();
    _tween = Engine::VirtualTweens::DelayedCall(*this, _activeDuration,
                                                [this] { GetSceneObject().SetActive(false); });
}

} // namespace Game
