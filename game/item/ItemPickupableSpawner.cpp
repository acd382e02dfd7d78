/*
 * Fills a box with pooled pickups and replaces each one as it is taken. OnBegin filters and
 * shuffles the template list, then calls Spawn once per wanted pickup; Spawn subscribes to the new
 * pickup, and the handler of that event calls Spawn again. _templateIndex walks the shuffled list
 * on both paths, so the first fill and the later replacements share one cycle.
 */
#include "game/item/ItemPickupableSpawner.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "framework/extensions/ExtensionsArray.h"
#include "framework/extensions/ExtensionsBounds.h"
#include "framework/extensions/ExtensionsTransform.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/item/ItemPickupable.h"

namespace Game {

void ItemPickupableSpawner::SetTemplates(std::vector<Engine::Handle<Engine::TemplateAsset>> templates) {
    _templates = std::move(templates);
    // A new list starts its own cycle instead of being entered at the old position.
    _templateIndex = 0;
}

void ItemPickupableSpawner::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_templates", _templates);
    Engine::VisitField(visitor, "_spawnCount", _spawnCount);
    if (visitor.BeginObject("_spawnBounds")) {
        Engine::VisitField(visitor, "center", _spawnBounds.Center);
        Engine::VisitField(visitor, "extents", _spawnBounds.Extents);
        visitor.EndObject();
    }
}

void ItemPickupableSpawner::OnBegin() {
    Component::OnBegin();
    const std::size_t before = _templates.size();
    // Done before any Spawn, which indexes the list without testing the handles: 5 entries with 2
    // dead leave 3, and the log reports 5 - 3 = 2.
    std::erase_if(_templates, [](const Engine::Handle<Engine::TemplateAsset>& t) { return !t.IsAlive(); });
    if (_templates.size() != before) {
        Engine::Log::Error("ItemPickupableSpawner '" + GetSceneObject().GetName() + "': " +
                           std::to_string(before - _templates.size()) + " missing template(s) left out");
    }
    if (_templates.empty()) {
        if (_spawnCount > 0) {
            Engine::Log::Error("ItemPickupableSpawner '" + GetSceneObject().GetName() +
                               "': no template, no pickups placed");
        }
        return;
    }
    VxFramework::ExtensionsArray::Shuffle(_templates);
    for (int i = 0; i < _spawnCount; ++i) {
        Spawn();
    }
}

void ItemPickupableSpawner::Spawn() {
    // With 3 templates the index runs 0, 1, 2; at 3 it wraps to 0 and the list is shuffled again,
    // so the fourth pickup opens a new cycle and may repeat the third one's template.
    if (static_cast<std::size_t>(_templateIndex) >= _templates.size()) {
        _templateIndex = 0;
        VxFramework::ExtensionsArray::Shuffle(_templates);
    }
    const Engine::Vector3 point = VxFramework::ExtensionsBounds::GetRandomPointInside(_spawnBounds);
    Engine::SceneObject& instance =
        VxFramework::PoolTemplateShared::Get(_templates[static_cast<std::size_t>(_templateIndex)]);
    if (ItemPickupable* pickup = instance.GetComponent<ItemPickupable>()) {
        pickup->EventPickUp().Add<&ItemPickupableSpawner::ItemPickupable_EventPickUp>(this);
    } else {
        Engine::Log::Error("ItemPickupableSpawner '" + GetSceneObject().GetName() + "': template '" +
                           instance.GetName() + "' has no ItemPickupable; it can never be taken");
    }
    Engine::Transform& transform = instance.GetTransform();
    transform.SetPosition(point);
    VxFramework::ExtensionsTransform::SetRotationY(transform, Engine::Random::Range(0.0f, 360.0f));
    ++_templateIndex;
}

void ItemPickupableSpawner::ItemPickupable_EventPickUp(ItemPickupable* pickup) {
    // The instance may leave the pool again and be subscribed anew in Spawn; without this removal,
    // taking it would then place two pickups.
    pickup->EventPickUp().Remove<&ItemPickupableSpawner::ItemPickupable_EventPickUp>(this);
    // Runs inside PickUp before its release, so the taken object is not yet back in the pool when
    // the replacement is fetched.
    Spawn();
}

} // namespace Game
