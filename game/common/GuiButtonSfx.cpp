/*
 * Answers a press with at most one sound, choosing the list anew on each press and keeping no
 * playback state of its own.
 */
#include "game/common/GuiButtonSfx.h"

#include "engine/content/FieldVisitor.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/extensions/ExtensionsArray.h"
#include "game/common/GuiSos.h"

namespace Game {

void GuiButtonSfx::OnPointerDown(Engine::PointerEventData& eventData) {
    (void)eventData;
    // A non-empty override replaces the shared list entirely; the two are never mixed.
    const std::vector<Engine::Handle<VxFramework::AudioConfig>>& sounds =
        _sfxOverride.empty() ? GuiSos::ButtonSfx() : _sfxOverride;
    // Both lists empty is content without click sounds, not a failure.
    if (sounds.empty()) {
        return;
    }
    // The picked handle may resolve to null; that press then stays silent instead of trying
    // another entry.
    if (VxFramework::AudioConfig* config = VxFramework::ExtensionsArray::GetRandom(sounds).Get()) {
        VxFramework::AudioManager::Play(config);
    }
}

void GuiButtonSfx::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_sfxOverride", _sfxOverride);
}

} // namespace Game
