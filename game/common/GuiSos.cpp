/*
 * Gives static access to the catalogue asset. Each accessor looks up the instance on every call
 * and handles its absence, so callers need to check just the result.
 */
#include "game/common/GuiSos.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

Engine::TemplateAsset* GuiSos::NotificationTemplate() {
    const GuiSos* sos = Instance();
    return sos != nullptr ? sos->_notificationTemplate.Get() : nullptr;
}

const std::vector<Engine::Handle<VxFramework::AudioConfig>>& GuiSos::ButtonSfx() {
    // Static, so that the returned reference stays valid after the call when there is no
    // catalogue.
    static const std::vector<Engine::Handle<VxFramework::AudioConfig>> s_none;
    const GuiSos* sos = Instance();
    return sos != nullptr ? sos->_buttonSfx : s_none;
}

void GuiSos::VisitFields(Engine::FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    Engine::VisitField(visitor, "_notificationTemplate", _notificationTemplate);
    Engine::VisitField(visitor, "_buttonSfx", _buttonSfx);
}

} // namespace Game
