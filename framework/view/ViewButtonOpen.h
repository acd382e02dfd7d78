#pragma once
// A button that pushes a view, from a template object or from a loadable asset, then tells its
// listeners which view opened (null when the container refused the push).
#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "framework/core/CancelToken.h"
#include "framework/ui/GuiButton.h"

namespace VxFramework {

class View;

class ViewButtonOpen : public GuiButton {
    ENGINE_OBJECT_TYPE(ViewButtonOpen, "VxFramework.View.ViewButtonOpen", GuiButton)
public:
    // Raised after every click's push with the opened view, or null when the push was refused; not
    // raised when a load was cancelled or failed.
    Engine::Event<View*> EventViewOpened;

    // Switches between the template and the loadable asset, clearing the one no longer used.
    void ToggleAssetHandle();
    // The source a click pushes.
    void SetTemplate(Engine::SceneObject* viewTemplate) { _template = viewTemplate; }
    void SetAsset(Engine::AssetReference asset) { _asset = std::move(asset); }
    bool UsesAssetHandle() const { return _useAssetHandle; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The base click, then the push (a load abandons this button's previous one).
    void Button_OnClick() override;
    // Called after EventViewOpened with the same view; empty here.
    virtual void OnViewOpened(View* view) { (void)view; }
    // Abandons a pending load.
    void OnDestroyed() override;

private:
    Engine::Task<> PushFromAsset();
    void Opened(View* view);

    bool _useAssetHandle = false;
    Engine::AssetReference _asset;
    Engine::Handle<Engine::SceneObject> _template;
    CancelToken _cancelToken;
};

} // namespace VxFramework
