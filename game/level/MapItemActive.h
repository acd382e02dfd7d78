#pragma once
// A prop of a map that shows for a while whenever an item of its kind is used, by anyone: hidden at
// rest (from its first frame), shown at each matching use and hidden again activeDuration seconds of
// scaled game time after the last one (a paused game keeps it shown). Author it active: it hides
// itself, and an object that never became active hears nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace Game {

class EventItemUse;
class ItemConfig;

class MapItemActive final : public Engine::Component {
    ENGINE_OBJECT_TYPE(MapItemActive, "Game.MapItemActive", Engine::Component)
public:
    // The item kind whose use shows the prop (compared by identity).
    ItemConfig* Config() const { return _config.Get(); }
    // Seconds the prop stays shown after a use.
    float ActiveDuration() const { return _activeDuration; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void OnItemUse(const EventItemUse* event);

    Engine::Handle<ItemConfig> _config;
    float _activeDuration = 0.0f;
    Engine::TweenHandle _tween;
};

} // namespace Game
