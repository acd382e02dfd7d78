#pragma once
// The packaged-resources loader. An asset path names "<Application::DataPath()>/<path>.json":
// {"type": "Game.MapSos", "fields": {...}}, or a template {"objects": [one root]}. Each path is
// loaded once and cached: later loads give the same object. A missing file gives null without a
// log (callers decide) and is looked for again at the next load; a file that exists but cannot make
// the asset is a content error (logged) and gives null. A new world starts with an empty cache, as a
// fresh process would.
#include <string>
#include <string_view>

#include "engine/content/Asset.h"

namespace Engine {

struct TypeInfo;

class Resources {
public:
    // The asset at path if it is a type (or derived); null otherwise. A file without "type" makes a
    // type (or a template when it holds "objects").
    static Asset* Load(std::string_view path, const TypeInfo& type);
    // The asset at path, of any asset type.
    static Asset* Load(std::string_view path);
    template <class T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(Load(path, T::StaticType()));
    }
    // The file an asset path reads.
    static std::string FilePath(std::string_view path);
    // Loaded assets, for inspection and tests.
    static std::size_t LoadedCount();
};

} // namespace Engine
