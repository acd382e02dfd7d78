#pragma once
// A designer-made configuration asset packaged under "ConfigAssetSingleton/<full type name>" and
// loaded on first use, then cached for as long as it stays loaded. A missing asset gives none, is
// logged with its path at every miss (callers that need it would otherwise fail far from the cause)
// and is looked for again at the next access.
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/Resources.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace VxFramework {

template <class T>
class ConfigAssetSingleton : public Engine::Asset {
public:
    static constexpr const char* s_rootFolderName = "ConfigAssetSingleton";

    static T* Instance() {
        Engine::Handle<T>& instance = CachedInstance();
        if (!instance) {
            instance = Engine::Resources::Load<T>(ResourcePath());
            if (!instance) {
                Engine::Log::Error("the configuration asset " + ResourcePath() +
                                   " is missing from the content");
            }
        }
        return instance.Get();
    }

    // "ConfigAssetSingleton/Namespace.Type".
    static std::string ResourcePath() {
        return Engine::Format("{0}/{1}", s_rootFolderName, T::StaticType().FullName);
    }

private:
    static Engine::Handle<T>& CachedInstance() {
        static Engine::Handle<T> s_instance;
        return s_instance;
    }
};

} // namespace VxFramework
