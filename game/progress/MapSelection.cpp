/*
 * Fills the home screen's list with one item per catalogue entry and turns a posted selection into
 * a started run. The items do not call this component: a tapped one posts its map index on the
 * static bus, and the handler here stores it, resets that map's counters and starts the scene
 * load. The subscription is held from creation to destruction, while the list itself is made in
 * OnBegin.
 */
#include "game/progress/MapSelection.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/StaticBus.h"
#include "framework/scene_loader/SceneLoaderHelper.h"
#include "game/ads/AdsHelper.h"
#include "game/common/EventMapSelectionSelect.h"
#include "game/common/GameConstant.h"
#include "game/level/MapSos.h"
#include "game/progress/MapDataBlock.h"
#include "game/progress/MapSelectionItem.h"

namespace Game {

void MapSelection::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_root", _root);
    Engine::VisitField(visitor, "_itemTemplate", _itemTemplate);
    Engine::VisitField(visitor, "_itemStep", _itemStep);
}

void MapSelection::OnCreated() {
    VxFramework::StaticBus<EventMapSelectionSelect>::Subscribe<&MapSelection::StaticBus_MapSelectionSelect>(
        this);
}

void MapSelection::OnBegin() {
    BuildList();
}

// Pairs with OnCreated; without it the bus would keep a handler bound to a destroyed component.
void MapSelection::OnDestroyed() {
    VxFramework::StaticBus<EventMapSelectionSelect>::Unsubscribe<&MapSelection::StaticBus_MapSelectionSelect>(
        this);
}

void MapSelection::BuildList() {
    const Engine::TemplateAsset* itemTemplate = _itemTemplate.Get();
    if (itemTemplate == nullptr) {
        Engine::Log::Error("MapSelection: no item template is set; the map list stays empty");
        return;
    }
    Engine::Transform* root = _root.Get();
    const int count = static_cast<int>(MapSos::Configs().size());
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject& object = Engine::Instantiate(*itemTemplate, root, false);
        // The offset is added to the position the template gave the copy: with a step of (0,
        // -120), item 0 stays put and item 2 moves by (0, -240).
        if (Engine::RectTransform* rect = Engine::RectTransform::Of(object.GetTransform())) {
            rect->SetAnchoredPosition(rect->GetAnchoredPosition() + _itemStep * static_cast<float>(i));
        }
        MapSelectionItem* item = object.GetComponent<MapSelectionItem>();
        // All entries share one template, so the first failure ends the loop. The copy just made
        // is destroyed so that it does not stay under the root.
        if (item == nullptr) {
            Engine::Log::Error("MapSelection: the item template holds no MapSelectionItem");
            GetWorld().Destroy(object);
            return;
        }
        item->Construct(i);
        _items.emplace_back(item);
    }
}

void MapSelection::StaticBus_MapSelectionSelect(const EventMapSelectionSelect* event) {
    // The index must be stored first, because Get(-1) finds the current map through it. After
    // index 3 is stored, Get(-1) returns record 3; in the other order the previously chosen map
    // would lose its counters.
    MapDataBlock::SetIndex(event->GetIndex());
    MapDataBlock::Get(-1).StartPlay();
    VxFramework::SceneLoaderHelper::Load(GameConstant::SceneGameplayPhase1);
    AdsHelper::ShowInterstitial(AdsPlacement::Map_Selection_Play);
}

} // namespace Game
