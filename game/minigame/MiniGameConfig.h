#pragma once
// One entry of the mini-game catalogue: the title the intro view shows and the mini-game's view.
// Content fields "_title" (text) and "_view" (asset reference to a view template carrying a MiniGame).
#include <string>
#include <utility>

#include "engine/assets/AssetReference.h"

namespace Engine {
class FieldVisitor;
}

namespace Game {

class MiniGameConfig {
public:
    // An entry with no title and no view.
    MiniGameConfig() = default;
    // An entry showing the title before the view.
    MiniGameConfig(std::string title, Engine::AssetReference view)
        : _title(std::move(title)), _view(std::move(view)) {}

    // The title shown on the intro view.
    const std::string& Title() const { return _title; }
    // The mini-game's view template; none when unset.
    const Engine::AssetReference& View() const { return _view; }

    void VisitFields(Engine::FieldVisitor& visitor);

private:
    std::string _title;
    Engine::AssetReference _view;
};

} // namespace Game
