#pragma once
// A button that opens its web address ("_strUrl") in the desktop's browser when clicked. Only
// absolute http and https addresses are opened; others are refused and logged.
#include <string>

#include "framework/ui/GuiButton.h"

namespace VxFramework {

class GuiButtonOpenUrl : public GuiButton {
    ENGINE_OBJECT_TYPE(GuiButtonOpenUrl, "VxFramework.GuiButtonOpenUrl", GuiButton)
public:
    GuiButtonOpenUrl() = default;
    // A button made by code with its address.
    explicit GuiButtonOpenUrl(std::string url) : _strUrl(std::move(url)) {}
    // The address opened on click.
    const std::string& GetUrl() const { return _strUrl; }
    void SetUrl(std::string url) { _strUrl = std::move(url); }
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Asks the platform to open the address.
    void Button_OnClick() override;

private:
    std::string _strUrl;
};

} // namespace VxFramework
