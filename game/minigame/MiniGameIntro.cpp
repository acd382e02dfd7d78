/*
 * Hands the config's title to the text component and skips this when the handle is empty, so a
 * view without a title text still works.
 */
#include "game/minigame/MiniGameIntro.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/minigame/MiniGameConfig.h"

namespace Game {

void MiniGameIntro::Construct(const MiniGameConfig& config) {
    if (Engine::Text* text = _txtTitle.Get()) {
        text->SetText(config.Title());
    }
}

void MiniGameIntro::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_txtTitle", _txtTitle);
}

} // namespace Game
