/*
 * Fills the achievement screen from the catalogue and holds game time paused for as long as the
 * list lives. OnCreated and OnDestroyed mirror each other, so each pause and subscription is
 * undone once. OnBegin builds the entries and writes both counts a single time; a completion does
 * not update them but closes the surrounding view.
 */
#include "game/achievement/AchievementScrollList.h"

#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "framework/core/StaticBus.h"
#include "framework/view/View.h"
#include "game/achievement/AchievementConfig.h"
#include "game/achievement/AchievementHelper.h"
#include "game/achievement/AchievementSos.h"
#include "game/common/EventAchievementComplete.h"
#include "game/common/GameTimeScale.h"

namespace Game {

void AchievementScrollList::VisitFields(Engine::FieldVisitor& visitor) {
    ScrollList::VisitFields(visitor);
    Engine::VisitField(visitor, "_txtProgressCurrent", _txtProgressCurrent);
    Engine::VisitField(visitor, "_txtProgressTotal", _txtProgressTotal);
}

void AchievementScrollList::OnCreated() {
    ScrollList::OnCreated();
    VxFramework::StaticBus<EventAchievementComplete>::Subscribe<
        &AchievementScrollList::OnAchievementComplete>(this);
    GameTimeScale::Pause();
}

void AchievementScrollList::OnDestroyed() {
    VxFramework::StaticBus<EventAchievementComplete>::Unsubscribe<
        &AchievementScrollList::OnAchievementComplete>(this);
    // Pairs with the Pause in OnCreated; without it game time would stay stopped after the screen
    // closes.
    GameTimeScale::Resume();
    ScrollList::OnDestroyed();
}

void AchievementScrollList::OnBegin() {
    ScrollList::OnBegin();
    const std::vector<AchievementConfig*> configs = AchievementSos::Configs();
    std::vector<AchievementScrollListData> items;
    items.reserve(configs.size());
    for (std::size_t i = 0; i < configs.size(); ++i) {
        // The index is the catalogue position: three achievements give entries 0, 1 and 2.
        items.emplace_back(static_cast<int>(i), configs[i]);
    }
    UpdateContents(std::move(items));
    JumpTo(0);
    if (Engine::Text* current = _txtProgressCurrent.Get()) {
        current->SetText(std::to_string(AchievementHelper::GetCompletedCount()));
    }
    if (Engine::Text* total = _txtProgressTotal.Get()) {
        total->SetText(std::to_string(configs.size()));
    }
}

void AchievementScrollList::OnAchievementComplete(const EventAchievementComplete*) {
    // The view is searched for among the parents; a list placed outside a view simply stays open.
    if (VxFramework::View* view = GetSceneObject().GetComponentInParent<VxFramework::View>()) {
        view->Close();
    }
}

} // namespace Game
