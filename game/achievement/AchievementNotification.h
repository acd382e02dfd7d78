#pragma once
// The pop-up that announces completed achievements and pays their coins. It hides its own object on
// its first frame (author it active), queues every completed, unclaimed achievement in catalogue
// order and schedules a pop-up; later completions are queued and schedule one only while no pop-up
// shows or waits. A pop-up, _delay game seconds after scheduling, takes the next unclaimed entry,
// fills the texts and icon and restarts the animation sequence on its object (which must show the
// object and hide it again); _rewardDelay game seconds later it marks the reward claimed and flies
// its coins from _objCoin. A result (win or loss) cancels both waits and hides the pop-up: an unpaid
// reward stays unclaimed and comes back in the next scene.
// Content fields: "_txtTitle", "_txtDescription", "_txtCoinReward" (Text), "_imgIcon" (Image),
// "_objCoin" (object), "_delay", "_rewardDelay" (seconds, default 1). Designer events may call the
// action "ShowAchievementWithDelay" (bound to the end of the pop-up animation it shows the queue one
// after another).
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Image;
class SceneObject;
class Text;
} // namespace Engine

namespace VxFramework {
class AnimationSequence;
}

namespace Game {

class AchievementConfig;
class EventAchievementComplete;
class EventResultStarted;

class AchievementNotification final : public Engine::Component {
    ENGINE_OBJECT_TYPE(AchievementNotification, "Game.AchievementNotification", Engine::Component)
public:
    // Registers the designer action "ShowAchievementWithDelay".
    static void RegisterActions();

    // Kills a scheduled pop-up and schedules the next one _delay game seconds from now.
    void ShowAchievementWithDelay();
    // Entries waiting to be shown, oldest first.
    std::size_t QueuedCount() const { return _configs.size(); }
    // True while a pop-up is scheduled.
    bool IsShowScheduled() const { return _tween.IsActive(); }
    // True while a reward waits to be paid.
    bool IsRewardPending() const { return _tweenReward.IsActive(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void OnAchievementComplete(const EventAchievementComplete* event);
    void OnResultStarted(const EventResultStarted* event);
    void ShowAchievement();
    void Claim(AchievementConfig& config);

    Engine::Handle<Engine::Text> _txtTitle;
    Engine::Handle<Engine::Text> _txtDescription;
    Engine::Handle<Engine::Text> _txtCoinReward;
    Engine::Handle<Engine::Image> _imgIcon;
    Engine::Handle<Engine::SceneObject> _objCoin;
    float _delay = 1.0f;
    float _rewardDelay = 1.0f;

    Engine::Handle<VxFramework::AnimationSequence> _animationSequence;
    Engine::TweenHandle _tween;
    Engine::TweenHandle _tweenReward;
    std::deque<Engine::Handle<AchievementConfig>> _configs;
};

} // namespace Game
