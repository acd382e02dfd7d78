/*
 * Holds an item's designer values and the small state that changes in play. Use stamps the
 * cooldown clock and takes from the stock record, which Data fetches lazily by name and then
 * keeps. The template can come from an asset or a scene object, and the setters keep just one of
 * the two.
 */
#include "game/item/ItemConfig.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "game/item/ItemDataBlock.h"

namespace Game {

ItemConfig::ItemConfig() = default;
ItemConfig::~ItemConfig() = default;

VxFramework::PoolTemplateSource ItemConfig::Template() const {
    if (_template) {
        return _template;
    }
    if (_templateObject) {
        return _templateObject;
    }
    return nullptr;
}

ItemData& ItemConfig::Data() {
    if (!_data) {
        // The block hands out a shared record, so changes to Count here reach the stored data. The
        // key is read once: a later SetName does not switch records.
        _data = ItemDataBlock::Get(_name);
    }
    return *_data;
}

void ItemConfig::Use() {
    _useTime = Engine::Time::TimeSinceStart();
    // A free item still starts its cooldown, but its stock record is neither fetched nor changed.
    if (_price.IsFree()) {
        return;
    }
    ItemData& data = Data();
    // A stock of 3 becomes 2, and a stock of 0 stays 0.
    data.Count = std::max(data.Count - 1, 0);
}

void ItemConfig::SetTemplate(Engine::SceneObject* templateObject) {
    // Template() looks at the asset first, so one left in place would hide the new scene object.
    _template = nullptr;
    _templateObject = templateObject;
}

void ItemConfig::SetTemplate(Engine::TemplateAsset* templateAsset) {
    _templateObject = nullptr;
    _template = templateAsset;
}

void ItemConfig::SetIdlePose(const Engine::Vector3& eulerAngle, const Engine::Vector3& position) {
    _idleEulerAngle = eulerAngle;
    _idlePosition = position;
}

// _templateObject, _data and _useTime are not visited, so they stay run-time state outside the
// content fields.
void ItemConfig::VisitFields(Engine::FieldVisitor& visitor) {
    VisitField(visitor, "_icon", _icon);
    VisitField(visitor, "_name", _name);
    VisitField(visitor, "_price", _price);
    VisitField(visitor, "_cooldownDuration", _cooldownDuration);
    VisitField(visitor, "_countPerPurchase", _countPerPurchase);
    VisitField(visitor, "_template", _template);
    VisitField(visitor, "_useDuration", _useDuration);
    VisitField(visitor, "_type", _type);
    VisitField(visitor, "_damageInfo", _damageInfo);
    VisitField(visitor, "_idleEulerAngle", _idleEulerAngle);
    VisitField(visitor, "_idlePosition", _idlePosition);
    VisitField(visitor, "_throwTrajectory", _throwTrajectory);
    VisitField(visitor, "_throwSpeed", _throwSpeed);
    VisitField(visitor, "_throwSpeedExtra", _throwSpeedExtra);
    VisitField(visitor, "_throwEulerAngle", _throwEulerAngle);
}

} // namespace Game
