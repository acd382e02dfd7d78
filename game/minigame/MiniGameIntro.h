#pragma once
// The intro view's title: shows the name of the mini-game about to start.
// Content field: "_txtTitle" (text).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Text;
}

namespace Game {

class MiniGameConfig;

class MiniGameIntro final : public Engine::Component {
    ENGINE_OBJECT_TYPE(MiniGameIntro, "Game.MiniGameIntro", Engine::Component)
public:
    // Shows the config's title; nothing without a title text.
    void Construct(const MiniGameConfig& config);

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::Text> _txtTitle;
};

} // namespace Game
