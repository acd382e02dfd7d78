#pragma once
// Remembers the item uses the teacher saw: an item used while the teacher is calm (Teach, Suspect,
// Patrol, LookBackward) by a character standing in its view cone is listed until that item is used
// again, when it is judged afresh (a pooled item changes hands). The player's and the bots' items
// are treated alike. Hears EventItemUse from its creation to its destruction; needs the Boss (and
// through it the view cone) on its own object.
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/ScriptBase.h"
#include "game/boss/IBossCharacterUseItemCatcher.h"

namespace Game {

class Boss;
class EventItemUse;

class BossCharacterUseItemCatcher final : public VxFramework::ScriptBase,
                                          public IBossCharacterUseItemCatcher {
    ENGINE_OBJECT_TYPE(BossCharacterUseItemCatcher, "Game.BossCharacterUseItemCatcher",
                       VxFramework::ScriptBase)
public:
    // True when the list holds this very item; false for null.
    bool IsThisCharacterUse(const Item* item) const override;

protected:
    // Finds the teacher and starts hearing item uses.
    void OnCreated() override;
    // Stops hearing item uses.
    void OnDestroyed() override;

private:
    void EventItemUse_Posted(const EventItemUse* event);

    Engine::Handle<Boss> _boss;
    std::vector<Engine::Handle<Item>> _items;
};

} // namespace Game
