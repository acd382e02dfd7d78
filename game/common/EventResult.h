#pragma once
// A map's outcome was reached; it may be posted more than once per map (the result
// controller acts on the first until a revive).
#include "framework/core/IEvent.h"
#include "game/common/ResultType.h"

namespace Game {

class EventResult final : public VxFramework::IEvent {
public:
    // The payload of one post.
    explicit EventResult(ResultType type) : _type(type) {}

    // The outcome.
    ResultType GetType() const { return _type; }

private:
    ResultType _type;
};

} // namespace Game
