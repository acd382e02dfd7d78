#pragma once
// A cell of the achievement list: icon, frame, texts, progress fill, and either the skip button (not
// completed) or the completed mark. The skip asks for a rewarded advertisement at Achivement_Skip;
// once watched, the achievement is completed (not claimed: its coins come with its pop-up) and the
// cell refreshes. A reward that arrives after the cell is gone still completes the achievement.
// Content fields: "_icon", "_iconFrame", "_progress" (Image; the progress fill amount), "_title",
// "_description" (Text), "_objSkip" (object carrying a Button), "_objCompleted" (object),
// "_frameComplete", "_frameInProgress", "_frameIncomplete" (sprites).
#include "engine/core/Handle.h"
#include "game/achievement/AchievementScrollListData.h"
#include "game/common/ScrollListCell.h"

namespace Engine {
class Image;
class SceneObject;
class Sprite;
class Text;
} // namespace Engine

namespace Game {

class AchievementConfig;

class AchievementScrollListCell final : public ScrollListCell<AchievementScrollListData> {
    ENGINE_OBJECT_TYPE(AchievementScrollListCell, "Game.AchievementScrollListCell",
                       ScrollListCell<AchievementScrollListData>)
public:
    // The achievement shown; null before the first content.
    AchievementConfig* Config() const { return _config.Get(); }
    // Shows the item's achievement.
    void UpdateContent(const AchievementScrollListData& item) override;
    // Shows the achievement's texts, picture, progress, frame and skip or completed mark.
    void Refresh();
    // Asks for the rewarded advertisement that completes the achievement, as a tap on skip does.
    void Skip();

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Binds the button on _objSkip to Skip.
    void OnBegin() override;

private:
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Image> _iconFrame;
    Engine::Handle<Engine::Text> _title;
    Engine::Handle<Engine::Text> _description;
    Engine::Handle<Engine::Image> _progress;
    Engine::Handle<Engine::SceneObject> _objSkip;
    Engine::Handle<Engine::SceneObject> _objCompleted;
    Engine::Handle<Engine::Sprite> _frameComplete;
    Engine::Handle<Engine::Sprite> _frameInProgress;
    Engine::Handle<Engine::Sprite> _frameIncomplete;
    Engine::Handle<AchievementConfig> _config;
};

} // namespace Game
