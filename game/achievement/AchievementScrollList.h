#pragma once
// The achievement list screen's list: one entry per catalogue achievement, shown from the first,
// with the completed count and the catalogue length. Game time stands still while it exists. Any
// completion while it is shown (a skip included) closes the view that holds it.
// Content fields: those of ScrollList, "_txtProgressCurrent", "_txtProgressTotal" (Text).
#include "engine/core/Handle.h"
#include "game/achievement/AchievementScrollListData.h"
#include "game/common/ScrollList.h"

namespace Engine {
class Text;
}

namespace Game {

class EventAchievementComplete;

class AchievementScrollList final : public ScrollList<AchievementScrollListData> {
    ENGINE_OBJECT_TYPE(AchievementScrollList, "Game.AchievementScrollList",
                       ScrollList<AchievementScrollListData>)
public:
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Subscribes to completions and pauses game time.
    void OnCreated() override;
    // Fills the list, jumps to the first entry and shows the counts.
    void OnBegin() override;
    // Unsubscribes and resumes game time.
    void OnDestroyed() override;

private:
    void OnAchievementComplete(const EventAchievementComplete* event);

    Engine::Handle<Engine::Text> _txtProgressCurrent;
    Engine::Handle<Engine::Text> _txtProgressTotal;
};

} // namespace Game
