#pragma once
// The home screen's map list: on its first frame one item per catalogue entry, in index order, made
// from the item template under the root; a tap on an open item stores that map as the current one,
// clears its run counters, loads the first gameplay scene behind the loading screen and asks for an
// interstitial while that screen runs. The list is built once per visit, so lock states follow the
// progress only when the scene loads again.
// Content fields: "_root" (transform the items go under), "_itemTemplate" (template holding a
// MapSelectionItem), "_itemStep" (offset added to item i's anchored position i times, since the
// items keep the template's local placement; 0 leaves the placing to the root).
#include <vector>

#include "engine/content/TemplateAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace Engine {
class Transform;
}

namespace Game {

class EventMapSelectionSelect;
class MapSelectionItem;

class MapSelection final : public Engine::Component {
    ENGINE_OBJECT_TYPE(MapSelection, "Game.MapSelection", Engine::Component)
public:
    // The items made, in index order; empty before the first frame.
    const std::vector<Engine::Handle<MapSelectionItem>>& Items() const { return _items; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void BuildList();
    void StaticBus_MapSelectionSelect(const EventMapSelectionSelect* event);

    Engine::Handle<Engine::Transform> _root;
    Engine::Handle<Engine::TemplateAsset> _itemTemplate;
    Engine::Vector2 _itemStep{0.0f, 0.0f};
    std::vector<Engine::Handle<MapSelectionItem>> _items;
};

} // namespace Game
