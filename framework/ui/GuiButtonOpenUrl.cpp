/*
 * Passes the stored address to the platform after the base click; it is read at click time, so
 * SetUrl affects the next click.
 */
#include "framework/ui/GuiButtonOpenUrl.h"

#include "engine/content/FieldVisitor.h"
#include "engine/platform/OpenUrl.h"

namespace VxFramework {

void GuiButtonOpenUrl::VisitFields(Engine::FieldVisitor& visitor) {
    GuiButton::VisitFields(visitor);
    Engine::VisitField(visitor, "_strUrl", _strUrl);
}

void GuiButtonOpenUrl::Button_OnClick() {
    GuiButton::Button_OnClick();
    Engine::OpenUrl(_strUrl);
}

} // namespace VxFramework
