#pragma once
// The scene's bot director, one per scene and not kept across scenes: the base of the phase-1 and
// phase-2 directors, which share this one registration. Instance reaches the current director (the
// tutorial switches its enabled flag); a second director in the same scene destroys its own object,
// bots included.
#include "framework/core/ScriptSingleton.h"

namespace Game {

class BotLogic : public VxFramework::ScriptSingleton<BotLogic> {
    ENGINE_OBJECT_TYPE(BotLogic, "Game.BotLogic", VxFramework::ScriptSingleton<BotLogic>)

protected:
    bool PersistAcrossScenes() const override { return false; }
};

} // namespace Game
