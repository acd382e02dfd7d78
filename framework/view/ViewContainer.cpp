/*
 * Keeps a stack of views, the last entry on top, and ties each view's life to its close events. A
 * push creates the instance under the container, blocks the current top, then opens the new view
 * and stacks it. When a view starts to close it leaves the stack; when the close ends it is
 * destroyed and, if it was the top, the view below is revealed. An asset push holds _isTransiting
 * during its load, and other pushes are refused meanwhile, not queued.
 */
#include "framework/view/ViewContainer.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/content/TemplateAsset.h"
#include "engine/log/Log.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/LinkedCancellationSource.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "framework/view/View.h"

namespace VxFramework {

View* ViewContainer::Push(Engine::SceneObject& viewTemplate) {
    if (_isTransiting) {
        Engine::Log::Warning("ViewContainer: push of '" + viewTemplate.GetName() +
                             "' refused while another view is loading");
        return nullptr;
    }
    // Null here means the template held no View; TakeView has then already logged it and destroyed
    // the instance.
    View* view = TakeView(ExtensionsSceneObject::Create(viewTemplate, TransformCached(), false));
    if (view != nullptr) {
        OpenView(*view);
    }
    return view;
}

Engine::Task<View*> ViewContainer::PushAsync(Engine::AssetReference viewAsset,
                                             Engine::CancellationToken cancelToken) {
    if (_isTransiting) {
        Engine::Log::Warning("ViewContainer: push of '" + viewAsset.GetPath() +
                             "' refused while another view is loading");
        co_return nullptr;
    }
    // Set before the load is awaited, so that pushes arriving in between see it; cleared on return
    // and in the catch block.
    _isTransiting = true;
    // The wait also ends when the container goes with its scene.
    const Engine::LinkedCancellationSource linked(cancelToken, Engine::GetCancellationTokenOnDestroy(*this));
    const Engine::AsyncOperationHandle<Engine::TemplateAsset> handle =
        Engine::AssetLoader::Of(GetWorld()).LoadAssetAsync<Engine::TemplateAsset>(viewAsset.GetPath());
    View* view = nullptr;
    try {
        const Engine::TemplateAsset* loaded = co_await handle.Wait(linked.GetToken());
        if (loaded == nullptr) {
            throw std::runtime_error("the view asset '" + viewAsset.GetPath() +
                                     "' did not load: " + handle.GetError());
        }
        view = TakeView(ExtensionsSceneObject::Create(*loaded, TransformCached(), false));
        if (view == nullptr) {
            throw std::runtime_error("the view asset '" + viewAsset.GetPath() + "' holds no View");
        }
        // Captured by value, so the listener can release the asset long after this coroutine has
        // ended. From here on the release belongs to the view's close, which is why the catch
        // block releases only while view is null.
        const Engine::AsyncOperationHandle<> untyped = handle;
        view->OnCloseEnd().AddListener(
            Engine::Delegate<>::From([untyped] { Engine::AssetLoader::Release(untyped); }));
        OpenView(*view);
    } catch (...) {
        _isTransiting = false;
        if (view == nullptr) {
            // Released before it is carried out, a load makes nothing; after, it drops its count.
            Engine::AssetLoader::Release(handle);
        }
        throw;
    }
    _isTransiting = false;
    co_return view;
}

void ViewContainer::OpenView(View& view) {
    // Must come before the new view is stacked, or the new view would be the top and block itself.
    BlockTopView();
    // Carries WasTop from the close's start to its end, when the view is no longer on the stack to
    // ask. It is shared because both listeners outlive this method.
    auto removal = std::make_shared<StackRemoval>();
    // The listeners hold a handle instead of a pointer, so a view that is already gone is skipped.
    Engine::Handle<View> handle(&view);
    view.OnCloseStart().AddListener(Engine::Delegate<>::From(
        [this, handle, removal] {
            if (View* closing = handle.Get()) {
                RemoveClosing(*closing, *removal);
            }
        },
        nullptr, this));
    view.OnCloseEnd().AddListener(Engine::Delegate<>::From(
        [this, handle, removal] {
            if (View* closed = handle.Get()) {
                FinishClose(*closed, *removal);
            }
        },
        nullptr, this));
    view.Open();
    _views.emplace_back(&view);
}

View* ViewContainer::GetTopView() const {
    // Entries whose view was destroyed elsewhere may remain in the stack. With A, B and a dead C
    // this returns B.
    for (auto it = _views.rbegin(); it != _views.rend(); ++it) {
        if (View* view = it->Get()) {
            return view;
        }
    }
    return nullptr;
}

// Drops the last entry only, even a dead one; the view is neither closed nor destroyed, and the
// one below is not revealed.
void ViewContainer::PopTopView() {
    if (!_views.empty()) {
        _views.pop_back();
    }
}

void ViewContainer::BlockTopView() {
    if (View* top = GetTopView()) {
        top->Block();
    }
}

void ViewContainer::RevealTopView() {
    if (View* top = GetTopView()) {
        top->Reveal();
    }
}

// Live views from bottom to top, with dead entries left out.
std::vector<View*> ViewContainer::GetViews() const {
    std::vector<View*> views;
    for (const Engine::Handle<View>& handle : _views) {
        if (View* view = handle.Get()) {
            views.push_back(view);
        }
    }
    return views;
}

View* ViewContainer::TakeView(Engine::SceneObject& instance) {
    View* view = instance.GetComponent<View>();
    if (view == nullptr) {
        Engine::Log::Error("ViewContainer: '" + instance.GetName() + "' holds no View");
        GetWorld().Destroy(instance);
        return nullptr;
    }
    // Kept inactive until ProcessOpen activates it, so it does not show before its opening starts.
    instance.SetActive(false);
    return view;
}

void ViewContainer::RemoveClosing(View& view, StackRemoval& removal) {
    // Only the closing view leaves the stack; a second close of it changes nothing.
    const auto found = std::find_if(_views.begin(), _views.end(), [&view](const Engine::Handle<View>& entry) {
        return entry.Get() == &view;
    });
    if (found == _views.end()) {
        return;
    }
    // Must be worked out before the erase, after which the view below would be the top. With A, B
    // and C stacked, closing B gives false and C is left alone; closing C gives true and B is
    // revealed later.
    removal.WasTop = &view == GetTopView();
    _views.erase(found);
}

void ViewContainer::FinishClose(View& view, const StackRemoval& removal) {
    GetWorld().Destroy(view.SceneObjectCached());
    // The reveal waits for the end of the close, so the view below stays blocked while the closing
    // one is still animating.
    if (removal.WasTop) {
        RevealTopView();
    }
}

} // namespace VxFramework
