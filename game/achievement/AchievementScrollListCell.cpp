/*
 * Draws one achievement in a list cell and handles its skip button. UpdateContent stores the
 * item's config handle, and Refresh redraws the cell from that config and its saved record. The
 * cell keeps no copy of the progress, so it shows a changed record only after another Refresh.
 * Skip hands a callback to the advertisement helper; an earned reward goes through
 * AchievementHelper::Complete, so listeners hear of it as of a completion by progress.
 */
#include "game/achievement/AchievementScrollListCell.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/achievement/AchievementConfig.h"
#include "game/achievement/AchievementData.h"
#include "game/achievement/AchievementHelper.h"
#include "game/ads/AdsHelper.h"

namespace Game {

void AchievementScrollListCell::VisitFields(Engine::FieldVisitor& visitor) {
    ScrollListCell::VisitFields(visitor);
    Engine::VisitField(visitor, "_icon", _icon);
    Engine::VisitField(visitor, "_iconFrame", _iconFrame);
    Engine::VisitField(visitor, "_title", _title);
    Engine::VisitField(visitor, "_description", _description);
    Engine::VisitField(visitor, "_progress", _progress);
    Engine::VisitField(visitor, "_objSkip", _objSkip);
    Engine::VisitField(visitor, "_objCompleted", _objCompleted);
    Engine::VisitField(visitor, "_frameComplete", _frameComplete);
    Engine::VisitField(visitor, "_frameInProgress", _frameInProgress);
    Engine::VisitField(visitor, "_frameIncomplete", _frameIncomplete);
}

void AchievementScrollListCell::OnBegin() {
    ScrollListCell::OnBegin();
    Engine::SceneObject* skip = _objSkip.Get();
    Engine::Button* button = skip != nullptr ? skip->GetComponent<Engine::Button>() : nullptr;
    // Without a button only the skip is lost; the cell still shows its content.
    if (button == nullptr) {
        Engine::Log::Error("AchievementScrollListCell on " + GetSceneObject().GetName() +
                           ": _objSkip carries no button");
        return;
    }
    // Bound here and not in UpdateContent, which would add another listener with each new item.
    // Skip reads _config at the tap, so one binding serves whichever achievement is shown.
    button->GetOnClick().AddListener(Engine::Delegate<>::Bind<&AchievementScrollListCell::Skip>(this));
}

void AchievementScrollListCell::UpdateContent(const AchievementScrollListData& item) {
    ScrollListCell::UpdateContent(item);
    // Must be set before Refresh, which reads it.
    _config = item.Config;
    Refresh();
}

void AchievementScrollListCell::Refresh() {
    const AchievementConfig* config = _config.Get();
    // With no achievement, or one whose asset is gone, the widgets keep what they showed before.
    if (config == nullptr) {
        return;
    }
    const AchievementData& data = config->Data();
    if (Engine::Image* icon = _icon.Get()) {
        icon->SetSprite(config->Icon());
    }
    if (Engine::Text* title = _title.Get()) {
        title->SetText(config->Title());
    }
    if (Engine::Text* description = _description.Get()) {
        description->SetText(config->Description());
    }
    if (Engine::Image* progress = _progress.Get()) {
        // Progress 2 of 5 fills 0.4; the casts matter, as integer division would give 0. A
        // completed achievement is full whatever its Progress, since a skip leaves that number
        // unchanged.
        progress->SetFillAmount(data.IsCompleted ? 1.0f
                                                 : static_cast<float>(data.Progress) /
                                                       static_cast<float>(config->ProgressGoal()));
    }
    if (Engine::Image* frame = _iconFrame.Get()) {
        // Completion is tested first, so an achievement skipped at Progress 0 still gets the
        // complete frame. Zero and negative progress both count as not started.
        Engine::Sprite* sprite = data.IsCompleted     ? _frameComplete.Get()
                                 : data.Progress <= 0 ? _frameIncomplete.Get()
                                                      : _frameInProgress.Get();
        frame->SetSprite(sprite);
    }
    if (Engine::SceneObject* skip = _objSkip.Get()) {
        // Set in both directions here and below, so a cell given another item does not keep the
        // previous one's state.
        skip->SetActive(!data.IsCompleted);
    }
    if (Engine::SceneObject* completed = _objCompleted.Get()) {
        completed->SetActive(data.IsCompleted);
    }
}

void AchievementScrollListCell::Skip() {
    // The callback keeps this copy, so the reward goes to the achievement that was tapped even if
    // the cell shows another one by then.
    const Engine::Handle<AchievementConfig> config = _config;
    if (!config) {
        return;
    }
    // A handle instead of a bare this, because the advertisement may end after the cell is
    // destroyed.
    const Engine::Handle<AchievementScrollListCell> self(this);
    AdsHelper::ShowRewarded(
        [config, self](bool earned) {
            AchievementConfig* live = config.Get();
            // An advertisement that earned nothing leaves the record as it was.
            if (!earned || live == nullptr) {
                return;
            }
            AchievementHelper::Complete(*live);
            // Looked up only after Complete, whose event makes the list close its view and may
            // take this cell with it.
            if (AchievementScrollListCell* cell = self.Get()) {
                cell->Refresh();
            }
        },
        AdsPlacement::Achivement_Skip);
}

} // namespace Game
