#pragma once
// The basketball bot director: on its first frame it draws one period from _intervalRange and from
// then on, every period of game time (the same period for the whole scene), sends one bot, drawn
// uniformly among the bots under its object that are not using an item, into Basketball. When no
// bot is eligible that call does nothing.
// Content fields: "_intervalRange" ((5, 10) seconds).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Game {

class Bot;

class BotLogicBasketball final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BotLogicBasketball, "Game.BotLogicBasketball", Engine::Component)
public:
    // The bots gathered on the first frame (active ones on this object and below).
    const std::vector<Engine::Handle<Bot>>& Bots() const { return _bots; }
    // The period drawn on the first frame, in seconds; 0 before.
    float Interval() const { return _interval; }

    // For directors assembled in code, before the first frame.
    void SetIntervalRange(const Engine::Vector2& range) { _intervalRange = range; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void SendOneBot();

    Engine::Vector2 _intervalRange{5.0f, 10.0f};
    std::vector<Engine::Handle<Bot>> _bots;
    float _interval = 0.0f;
    Engine::Tween _tween;
};

} // namespace Game
