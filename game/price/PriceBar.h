#pragma once
// The on-screen counter of one balance: shows it in plain decimal and counts to it over real time
// (so it runs while the game is paused) whenever it changes.
// Content fields: "_txtCount" (Text), "_updateDuration" (s, 0.7; 0 or less shows changes at once),
// "_type" (PriceType, Free; the coin counter sets Coin).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "framework/data/DataValue.h"
#include "game/price/PriceType.h"

namespace Engine {
class Text;
}

namespace Game {

class PriceBar final : public Engine::Component {
    ENGINE_OBJECT_TYPE(PriceBar, "Game.PriceBar", Engine::Component)
public:
    // The balance shown: the one listened to since creation, else the block's entry of the type.
    VxFramework::DataValue<int>& Value();
    // Which balance this counts.
    PriceType Type() const { return _type; }
    // The number shown now; it lags the balance while counting or while coins fly.
    int CurrentValue() const { return _currentValue; }

    // Stops any count and shows the number at once.
    void UpdateValue(int value);
    // Counts from the number shown to the balance over the update duration (at once when it is 0 or
    // less), replacing any count under way.
    void UpdateValueWithAnimation();

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Listens to the balance's changes.
    void OnCreated() override;
    // Shows the balance.
    void OnBegin() override;
    // Stops listening and counting.
    void OnDestroyed() override;

private:
    void Value_EventValueChanged(int value);
    void Show();

    Engine::Handle<Engine::Text> _txtCount;
    float _updateDuration = 0.7f;
    PriceType _type = PriceType::Free;
    Engine::TweenHandle _tween;
    int _currentValue = 0;
    std::shared_ptr<VxFramework::DataValue<int>> _value;
};

} // namespace Game
