#pragma once
// Holds a PriceBar back while rewarded coins fly to it and lets it catch up coin by coin. Sits on the
// object of the PriceBar and of the VxCollectDestination the coins fly to; both are looked up on the
// first frame (a missing one is a content error, logged, and the counter behaves as a plain PriceBar).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace VxFramework {
class VxCollectDestination;
}

namespace Game {

class PriceBar;

class PriceBarCollect final : public Engine::Component {
    ENGINE_OBJECT_TYPE(PriceBarCollect, "Game.PriceBarCollect", Engine::Component)
public:
    // Coins in flight (of every burst under way) that the counter does not show yet.
    int Debt() const { return _debt; }

protected:
    // Finds the counter and the destination and listens to the destination.
    void OnBegin() override;
    // Stops listening.
    void OnDestroyed() override;

private:
    void Destination_EventCollectBegin(int valueCount, int spawnCount);
    void Destination_EventCollect(float progress);

    Engine::Handle<PriceBar> _priceBar;
    Engine::Handle<VxFramework::VxCollectDestination> _destination;
    int _debt = 0;
};

} // namespace Game
