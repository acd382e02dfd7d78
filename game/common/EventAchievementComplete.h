#pragma once
// An achievement reached its goal.
#include "engine/core/Handle.h"
#include "framework/core/IEvent.h"

namespace Game {

class AchievementConfig;

class EventAchievementComplete final : public VxFramework::IEvent {
public:
    // The payload of one post.
    explicit EventAchievementComplete(Engine::Handle<AchievementConfig> config) : _config(config) {}

    // The completed achievement; null if its asset was unloaded.
    AchievementConfig* GetConfig() const { return _config.Get(); }

private:
    Engine::Handle<AchievementConfig> _config;
};

} // namespace Game
