#pragma once
// Fits its object's rectangle to the screen's safe area by setting the anchors (the offsets are left
// alone), on activation and, with _refreshOnUpdate, on every frame the safe area, the screen size or
// the orientation changed. An axis that does not conform spans the whole screen. A screen without
// area, or anchors that would be negative, leave the previous anchors.
#include <optional>

#include "engine/camera/Screen.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace VxFramework {

class GuiSafeArea final : public Engine::Component {
    ENGINE_OBJECT_TYPE(GuiSafeArea, "VxFramework.GuiSafeArea", Engine::Component)
public:
    // Follow the safe area horizontally, respectively vertically (default true).
    bool GetConformX() const { return _conformX; }
    void SetConformX(bool conform) { _conformX = conform; }
    bool GetConformY() const { return _conformY; }
    void SetConformY(bool conform) { _conformY = conform; }
    // Check the screen every frame (default false).
    bool GetRefreshOnUpdate() const { return _refreshOnUpdate; }
    void SetRefreshOnUpdate(bool refresh) { _refreshOnUpdate = refresh; }
    // Re-fits the rectangle when the safe area, the screen size or the orientation changed since the
    // last call.
    void Refresh();
    // The rectangle fitted, added when the object has none.
    Engine::RectTransform& Panel();
    unsigned FrameCallbacks() const override { return FrameCallback; }
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnFrame() override;

private:
    bool _conformX = true;
    bool _conformY = true;
    bool _refreshOnUpdate = false;
    bool _logging = false;
    Engine::Handle<Engine::RectTransform> _panel;
    Engine::Rect _lastSafeArea;
    Engine::Vector2Int _lastScreenSize{0};
    // Empty until the first refresh, so that the first one always fits.
    std::optional<Engine::ScreenOrientation> _lastOrientation;
};

} // namespace VxFramework
