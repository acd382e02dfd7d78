/*
 * Turns the teacher's anger number into the bar's fill, face and background. Construct must come
 * first: it sets the range, shows the starting value and then subscribes to later changes, which
 * are passed on as animated moves. UpdateVisuals receives the value to display, derives the mood
 * from its share of the range, and switches the sprite and mood objects to match. The portrait is
 * set once in Construct and does not depend on the mood.
 */
#include "game/boss/BossGuiAngerBar.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/level/MapConfig.h"
#include "game/level/MapSos.h"

namespace Game {

namespace {

// Mood objects are optional content, so an empty handle is skipped.
void SetActive(const Engine::Handle<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* live = object.Get()) {
        live->SetActive(active);
    }
}

} // namespace

BossGuiAngerBar::Mood BossGuiAngerBar::MoodOf(float value, float min, float max) {
    // A maximum anger of 0 would otherwise divide 0 by 0; the result fails each comparison below
    // and would end as Crazy.
    if (min == max) {
        return Mood::Happy;
    }
    const float normalized = std::min((value - min) / (max - min), 1.0f);
    if (normalized <= 0.25f) {
        return Mood::Happy;
    }
    if (normalized <= 0.5f) {
        return Mood::Annoyed;
    }
    if (normalized <= 0.75f) {
        return Mood::Furious;
    }
    return Mood::Crazy;
}

void BossGuiAngerBar::Construct(VxFramework::DataValue<int>& anger, int angerMax) {
    // The range goes in before the value because the mood is a share of that range.
    SetRange(0.0f, static_cast<float>(angerMax));
    SetValue(static_cast<float>(anger.GetValue()));
    anger.EventValueChanged.Add(Engine::Delegate<int>::Bind<&BossGuiAngerBar::Anger_EventValueChanged>(this));
    SetIcon();
}

void BossGuiAngerBar::UpdateVisuals(float value) {
    GuiFillBar::UpdateVisuals(value);
    // Stored before the sprite and objects are chosen, since the lines below all read it.
    _mood = MoodOf(value, MinValue, MaxValue);
    if (Engine::Image* fill = ImgFill()) {
        fill->SetSprite(_mood == Mood::Furious || _mood == Mood::Crazy ? _fillSpriteAngry.Get()
                                                                       : _fillSpriteHappy.Get());
    }
    // Each object is switched explicitly on or off, so whatever the previous mood lit goes dark.
    // Happy and Annoyed have no background of their own.
    SetActive(_objBgFurious, _mood == Mood::Furious);
    SetActive(_objBgCrazy, _mood == Mood::Crazy);
    SetActive(_objHappy, _mood == Mood::Happy);
    SetActive(_objAnnoyed, _mood == Mood::Annoyed);
    SetActive(_objFurious, _mood == Mood::Furious);
    SetActive(_objCrazy, _mood == Mood::Crazy);
}

void BossGuiAngerBar::SetParts(const Parts& parts) {
    _fillSpriteHappy = parts.FillSpriteHappy;
    _fillSpriteAngry = parts.FillSpriteAngry;
    _objBgFurious = parts.BgFurious;
    _objBgCrazy = parts.BgCrazy;
    _objHappy = parts.Happy;
    _objAnnoyed = parts.Annoyed;
    _objFurious = parts.Furious;
    _objCrazy = parts.Crazy;
    _imgIcon = parts.Icon;
}

void BossGuiAngerBar::VisitFields(Engine::FieldVisitor& visitor) {
    GuiFillBar::VisitFields(visitor);
    VisitField(visitor, "_fillSpriteHappy", _fillSpriteHappy);
    VisitField(visitor, "_fillSpriteAngry", _fillSpriteAngry);
    VisitField(visitor, "_objBgFurious", _objBgFurious);
    VisitField(visitor, "_objBgCrazy", _objBgCrazy);
    VisitField(visitor, "_objHappy", _objHappy);
    VisitField(visitor, "_objAnnoyed", _objAnnoyed);
    VisitField(visitor, "_objFurious", _objFurious);
    VisitField(visitor, "_objCrazy", _objCrazy);
    VisitField(visitor, "_imgIcon", _imgIcon);
}

void BossGuiAngerBar::Anger_EventValueChanged(int anger) {
    SetValueWithAnimation(static_cast<float>(anger));
}

void BossGuiAngerBar::SetIcon() {
    Engine::Image* icon = _imgIcon.Get();
    if (icon == nullptr) {
        return;
    }
    const MapConfig* map = nullptr;
    try {
        map = MapSos::ConfigCurrent();
    } catch (const std::out_of_range&) {
        // No catalogue (a test bed, a scene opened on its own): the portrait keeps its template sprite.
        Engine::Log::Warning("BossGuiAngerBar on '" + GetSceneObject().GetName() +
                             "': no current map, the boss icon is left as it is");
        return;
    }
    // A null map also keeps the template sprite, but without a warning.
    if (map == nullptr) {
        return;
    }
    icon->SetSprite(map->BossIcon());
    // Must follow SetSprite, because the size is taken from the sprite now set.
    icon->SetNativeSize();
}

} // namespace Game
