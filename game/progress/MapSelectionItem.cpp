/*
 * Shows one catalogue entry and decides whether a tap may start its map. Construct has to run
 * before the entry is of use: it stores the index, fills in the pictures and title and works out
 * the lock, which Button_OnClick later only reads. A tap on an open entry goes out on the static
 * bus, so the entry needs no link to whatever reacts to it.
 */
#include "game/progress/MapSelectionItem.h"

#include <stdexcept>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui_effects/UiEffect.h"
#include "framework/core/StaticBus.h"
#include "game/common/EventMapSelectionSelect.h"
#include "game/common/GuiNotificationTextHelper.h"
#include "game/level/MapConfig.h"
#include "game/level/MapSos.h"
#include "game/progress/MapDataBlock.h"

namespace Game {

void MapSelectionItem::VisitFields(Engine::FieldVisitor& visitor) {
    GuiButton::VisitFields(visitor);
    Engine::VisitField(visitor, "_imgThumbnail", _imgThumbnail);
    Engine::VisitField(visitor, "_imgFrame", _imgFrame);
    Engine::VisitField(visitor, "_imgTitle", _imgTitle);
    Engine::VisitField(visitor, "_txtTitle", _txtTitle);
    Engine::VisitField(visitor, "_objLocked", _objLocked);
    Engine::VisitField(visitor, "_index", _index);
}

void MapSelectionItem::Construct(int index) {
    const auto& configs = MapSos::Configs();
    // The sign is tested before the cast because the catalogue size is unsigned. With five
    // entries, 0 to 4 pass, while -1 and 5 throw before any member is changed.
    if (index < 0 || static_cast<std::size_t>(index) >= configs.size()) {
        throw std::out_of_range("MapSelectionItem::Construct: index " + std::to_string(index) +
                                " is outside the map catalogue");
    }
    _index = index;
    // An empty catalogue slot leaves the template's own pictures and title in place; the lock is
    // still decided below. Each widget is optional in the same way, and a missing one is skipped.
    if (const MapConfig* config = configs[static_cast<std::size_t>(index)].Get()) {
        if (Engine::Text* text = _txtTitle.Get()) {
            text->SetText(config->Title());
        }
        if (Engine::Image* image = _imgThumbnail.Get()) {
            image->SetSprite(config->MapThumbnail());
        }
        if (Engine::Image* image = _imgFrame.Get()) {
            image->SetSprite(config->MapFrame());
        }
        if (Engine::Image* image = _imgTitle.Get()) {
            image->SetSprite(config->MapTitle());
        }
    }
    // The record is asked for first so that every listed map has one, playable or not.
    const bool recordUnlocked = MapDataBlock::Get(index).IsUnlocked;
    // Both conditions must hold. With a playable count of 3, map 3 stays locked even if its record
    // is unlocked, and map 1 stays locked as long as its record is.
    _isLocked = !(recordUnlocked && index < MapSos::PlayableCount());
    if (_isLocked) {
        ApplyLockedLook(_imgTitle);
        ApplyLockedLook(_imgFrame);
    }
    if (Engine::SceneObject* overlay = _objLocked.Get()) {
        overlay->SetActive(_isLocked);
    }
}

void MapSelectionItem::Button_OnClick() {
    GuiButton::Button_OnClick();
    // The lock was fixed when Construct ran, so an unlock made since then does not open this
    // entry.
    if (_isLocked) {
        GuiNotificationTextHelper::Push(LockedMessage);
        return;
    }
    VxFramework::StaticBus<EventMapSelectionSelect>::Post(EventMapSelectionSelect(_index));
}

// An image that is unset, or whose object has no UiEffect, keeps its normal look; the overlay and
// the tap check do not depend on the effect.
void MapSelectionItem::ApplyLockedLook(const Engine::Handle<Engine::Image>& image) {
    Engine::Image* graphic = image.Get();
    if (graphic == nullptr) {
        return;
    }
    if (Engine::UiEffect* effect = graphic->GetSceneObject().GetComponent<Engine::UiEffect>()) {
        effect->LoadPreset(LockedPreset);
    }
}

} // namespace Game
