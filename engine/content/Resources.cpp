/*
 * Turns content paths into assets held in one process-wide cache, which owns them while callers
 * get plain pointers. A load looks in the cache first; on a miss it parses the file, settles which
 * type to create, makes the object, caches it and then lets it read its own fields. Errors go to a
 * context made for that file, and the caller gets null.
 */
#include "engine/content/Resources.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/content/ContentContext.h"
#include "engine/content/JsonFile.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/ProcessStatics.h"

namespace Engine {
namespace {

// The id is read and marked destroyed while the asset still exists; after the delete it could no
// longer be asked for.
struct AssetDeleter {
    void operator()(Asset* asset) const {
        ObjectRegistry::MarkDestroyed(asset->GetId());
        delete asset;
    }
};
using OwnedAsset = std::unique_ptr<Asset, AssetDeleter>;

// The reset is registered by the initializer of a function-local static, so it is added once, at
// first use, however often the cache is reached.
std::unordered_map<std::string, OwnedAsset>& Cache() {
    static std::unordered_map<std::string, OwnedAsset> s_cache;
    static const bool s_resetRegistered = [] {
        ProcessStatics::AddReset([] { s_cache.clear(); });
        return true;
    }();
    (void)s_resetRegistered;
    return s_cache;
}

// The stem of the content path: its last part ("ConfigAssetSingleton/Game.MapSos" -> "Game.MapSos").
std::string Stem(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A mismatch is logged and gives null but leaves the asset alone, so a cached asset requested as
// the wrong type stays cached for others.
Asset* CheckType(Asset* asset, const TypeInfo& type, ContentContext& context) {
    if (!asset->GetType().IsA(type)) {
        context.Error("type", "expected " + type.FullName + ", the file holds " + asset->GetType().FullName);
        return nullptr;
    }
    return asset;
}

// An explicit "type" wins, then "objects" means a template, then the requested type is used. Plain
// Asset is too general to create, so {"fields": {}} requested as Game.MapSos makes a Game.MapSos,
// while the same file loaded without a type is an error.
const TypeInfo* FileType(const nlohmann::json& document, const TypeInfo& requested, ContentContext& context) {
    auto typeName = document.find("type");
    if (typeName == document.end()) {
        if (document.contains("objects")) {
            return &TemplateAsset::StaticType();
        }
        if (&requested != &Asset::StaticType()) {
            return &requested;
        }
        context.Error("", "missing \"type\"");
        return nullptr;
    }
    if (!typeName->is_string()) {
        context.Error("type", "expected a type name");
        return nullptr;
    }
    // Comes before the lookup, so the context already knows the requested type when the name is
    // resolved.
    context.AddKnownType(requested);
    std::string error;
    const TypeInfo* type = context.FindType(typeName->get<std::string>(), error);
    if (type == nullptr) {
        context.Error("type", error);
        return nullptr;
    }
    if (!type->IsA(Asset::StaticType()) || !type->CreateObject) {
        context.Error("type", type->FullName + " is not an asset type that content can create");
        return nullptr;
    }
    return type;
}

} // namespace

std::string Resources::FilePath(std::string_view path) {
    return Application::DataPath() + "/" + std::string(path) + ".json";
}

Asset* Resources::Load(std::string_view path) {
    return Load(path, Asset::StaticType());
}

Asset* Resources::Load(std::string_view path, const TypeInfo& type) {
    auto& cache = Cache();
    const std::string key(path);
    const std::string file = FilePath(path);
    ContentContext context(file);
    if (auto cached = cache.find(key); cached != cache.end()) {
        return CheckType(cached->second.get(), type, context);
    }
    std::error_code ignored;
    // The error_code overload does not throw: a failed query, like a directory of that name,
    // counts as no file.
    if (!std::filesystem::is_regular_file(file, ignored)) {
        return nullptr;
    }
    std::optional<nlohmann::json> document = JsonFile::Read(file, context);
    if (!document) {
        return nullptr;
    }
    if (!document->is_object()) {
        context.Error("", "expected an object {\"type\": ..., \"fields\": {...}}");
        return nullptr;
    }
    for (const auto& item : document->items()) {
        if (item.key() != "type" && item.key() != "fields" && item.key() != "objects") {
            context.Warning(item.key(), "unknown key (not read)");
        }
    }
    const TypeInfo* fileType = FileType(*document, type, context);
    if (fileType == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Object> created = fileType->CreateObject();
    auto* asset = dynamic_cast<Asset*>(created.get());
    if (asset == nullptr) {
        context.Error("type", fileType->FullName + " is not an asset type");
        return nullptr;
    }
    // Ownership moves to the deleter that also marks the id. Without the release, two owners would
    // delete the same asset; on the failed cast above, the first owner still frees the object.
    created.release();
    OwnedAsset owned(asset);
    asset->_path = key;
    asset->SetName(Stem(key));
    // Checked before caching: a template file requested as Game.MapSos is destroyed here by its
    // owner and never enters the cache.
    if (CheckType(asset, type, context) == nullptr) {
        return nullptr;
    }
    // Cached before its fields are read, so assets that reference each other resolve to one object.
    cache.emplace(key, std::move(owned));
    // Reading may load further assets and grow the map. The raw pointer survives a rehash, but an
    // iterator would not, so a failed asset is erased by key, which also deletes it.
    if (!asset->Read(*document, context)) {
        cache.erase(key);
        return nullptr;
    }
    return asset;
}

std::size_t Resources::LoadedCount() {
    return Cache().size();
}

} // namespace Engine
