#pragma once
// Chooses the scene's music when it begins: its track (continued, not restarted, when it is already
// playing) or silence when none is set.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

class BgmStarter final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BgmStarter, "Game.BgmStarter", Engine::Component)
public:
    // The scene's track; none means silence.
    VxFramework::AudioConfig* Bgm() const { return _bgm.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;

private:
    Engine::Handle<VxFramework::AudioConfig> _bgm;
};

} // namespace Game
