#pragma once
// The scene's stack of views (one container per scene, not kept across scene loads). Pushing a
// view instantiates it under the container, blocks the view below and opens the new one; a view
// that closes is taken off the stack at its close start and destroyed at its close end, which
// reveals the view below when the closed one was on top. The container's transform is also the
// parent of HUDs and toasts.
#include <memory>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/ScriptSingleton.h"

namespace VxFramework {

class View;

class ViewContainer final : public ScriptSingleton<ViewContainer> {
    ENGINE_OBJECT_TYPE(ViewContainer, "VxFramework.View.ViewContainer", ScriptBase)
public:
    // Instantiates the template as the container's last child and opens its view; null (logged)
    // while an asynchronous push is loading or when the template holds no View.
    View* Push(Engine::SceneObject& viewTemplate);
    // Loads the view asset, instantiates it and opens it; null (logged) at once while another push
    // is loading. A cancelled or failed load releases its handle, clears the loading state and
    // reaches the awaiter (cancellation silently, a failure as an exception); the stack is unchanged.
    Engine::Task<View*> PushAsync(Engine::AssetReference viewAsset,
                                  Engine::CancellationToken cancelToken = {});
    // Blocks the top view, stacks the view and starts its open.
    void OpenView(View& view);

    // The top of the stack, or null when empty.
    View* GetTopView() const;
    // Removes the top entry (nothing when empty).
    void PopTopView();
    // Blocks the top view, if any.
    void BlockTopView();
    // Reveals the top view, if any.
    void RevealTopView();
    // True unless an asynchronous push is loading.
    bool CanPushNewView() const { return !_isTransiting; }
    // The views from the bottom to the top.
    std::vector<View*> GetViews() const;

protected:
    bool PersistAcrossScenes() const override { return false; }

private:
    // Whether the view was the top entry when the stack dropped it.
    struct StackRemoval {
        bool WasTop = false;
    };

    View* TakeView(Engine::SceneObject& instance);
    void RemoveClosing(View& view, StackRemoval& removal);
    void FinishClose(View& view, const StackRemoval& removal);

    std::vector<Engine::Handle<View>> _views;
    bool _isTransiting = false;
};

} // namespace VxFramework
