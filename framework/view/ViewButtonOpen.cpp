/*
 * Turns a click into a pushed view, at once from a template object or after an awaited asset load,
 * as _useAssetHandle decides. Both ways end in Opened, which informs the event's listeners before
 * the subclass hook. The load's wait hangs on _cancelToken, which a new click or the button's
 * destruction cancels.
 */
#include "framework/view/ViewButtonOpen.h"

#include "engine/content/FieldVisitor.h"
#include "engine/log/Log.h"
#include "framework/view/View.h"
#include "framework/view/ViewHelper.h"

namespace VxFramework {

void ViewButtonOpen::ToggleAssetHandle() {
    _useAssetHandle = !_useAssetHandle;
    if (_useAssetHandle) {
        _template = nullptr;
    } else {
        _asset = Engine::AssetReference();
    }
}

void ViewButtonOpen::Button_OnClick() {
    GuiButton::Button_OnClick();
    if (_useAssetHandle) {
        _cancelToken.Cancel();
        PushFromAsset().Forget();
        return;
    }
    Engine::SceneObject* original = _template.Get();
    if (original == nullptr) {
        Engine::Log::Error("ViewButtonOpen on " + GetSceneObject().GetName() + ": no view template is set");
        return;
    }
    Opened(ViewHelper::Push(*original));
}

Engine::Task<> ViewButtonOpen::PushFromAsset() {
    // A cancelled or failed load leaves by exception and skips Opened, while a refused push
    // returns null and still reaches it.
    View* view = co_await ViewHelper::PushAsync(_asset, _cancelToken.Token());
    Opened(view);
}

void ViewButtonOpen::Opened(View* view) {
    EventViewOpened.Raise(view);
    OnViewOpened(view);
}

void ViewButtonOpen::OnDestroyed() {
    _cancelToken.Cancel();
    GuiButton::OnDestroyed();
}

void ViewButtonOpen::VisitFields(Engine::FieldVisitor& visitor) {
    GuiButton::VisitFields(visitor);
    Engine::VisitField(visitor, "_useAssetHandle", _useAssetHandle);
    Engine::VisitField(visitor, "_asset", _asset);
    Engine::VisitField(visitor, "_template", _template);
}

} // namespace VxFramework
