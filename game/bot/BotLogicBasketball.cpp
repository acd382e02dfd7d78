/*
 * Gathers the bots below its object when it begins and starts an endless repeating delayed call,
 * each firing of which sends one random bot to throw. The tween is the only clock, and its
 * callback captures this, so it is killed on destruction.
 */
#include "game/bot/BotLogicBasketball.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/VirtualTweens.h"
#include "framework/extensions/ExtensionsArray.h"
#include "framework/extensions/ExtensionsVector.h"
#include "game/bot/Bot.h"

namespace Game {

void BotLogicBasketball::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_intervalRange", _intervalRange);
}

void BotLogicBasketball::OnBegin() {
    _bots.clear();
    for (Bot* bot : GetSceneObject().GetComponentsInChildren<Bot>()) {
        _bots.emplace_back(bot);
    }
    // Ends a loop left from an earlier begin, so two never run side by side.
    _tween.Kill();
    _interval = VxFramework::ExtensionsVector2::RandomWithin(_intervalRange);
    // -1 repeats without end; a draw of 7 from (5, 10) fires at 7, 14 and 21 seconds.
    _tween = Engine::VirtualTweens::DelayedCall(*this, _interval, [this] {
                 SendOneBot();
             }).SetLoops(-1, Engine::LoopType::Restart);
}

void BotLogicBasketball::OnDestroyed() {
    _tween.Kill();
}

void BotLogicBasketball::SendOneBot() {
    std::vector<Bot*> eligible;
    for (const Engine::Handle<Bot>& handle : _bots) {
        if (Bot* bot = handle.Get(); bot != nullptr && bot->CurrentState() != Bot::State::UseItem) {
            eligible.push_back(bot);
        }
    }
    if (eligible.empty()) {
        return;
    }
    VxFramework::ExtensionsArray::GetRandom(eligible)->Basketball();
}

} // namespace Game
