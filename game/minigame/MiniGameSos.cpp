#include "game/minigame/MiniGameSos.h"

#include <string>

#include "engine/content/FieldVisitor.h"

namespace Game {

Engine::AssetReference MiniGameSos::ViewStart() {
    const MiniGameSos* sos = Instance();
    return sos != nullptr ? Engine::AssetReference(sos->_viewStart.GetPath()) : Engine::AssetReference();
}

Engine::AssetReference MiniGameSos::ViewIntro() {
    const MiniGameSos* sos = Instance();
    return sos != nullptr ? Engine::AssetReference(sos->_viewIntro.GetPath()) : Engine::AssetReference();
}

const std::vector<MiniGameConfig>& MiniGameSos::Configs() {
    static const std::vector<MiniGameConfig> s_none;
    const MiniGameSos* sos = Instance();
    return sos != nullptr ? sos->_configs : s_none;
}

void MiniGameSos::VisitFields(Engine::FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    Engine::VisitField(visitor, "_viewStart", _viewStart);
    Engine::VisitField(visitor, "_viewIntro", _viewIntro);
    Engine::VisitField(visitor, "_configs", _configs);
    if (visitor.IsLoading()) {
        // The chain picks its mini-game by index with game time already paused: an empty catalogue
        // would leave the player stuck, so it is caught here, where the file is named.
        if (_configs.empty()) {
            visitor.ReportError("_configs", "expected at least one mini-game");
        }
        for (std::size_t i = 0; i < _configs.size(); ++i) {
            if (!_configs[i].View().HasPath()) {
                visitor.ReportError("_configs", "entry " + std::to_string(i) + " has no view");
            }
        }
    }
}

} // namespace Game
