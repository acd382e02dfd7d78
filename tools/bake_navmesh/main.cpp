// Bakes the navigation meshes of a content folder, writing "<asset path>.navmesh" beside each
// NavMeshData asset (NavMeshBaker::BakeAsset):
//   bake_navmesh CONTENT_FOLDER [ASSET_PATH...]
// Without asset paths, every NavMeshData asset of the folder is baked. The output depends only on
// the sources and the settings, so running it again gives the same files.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/content/ContentContext.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/JsonFile.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavigationTypes.h"

namespace {

// Recognises an asset by its "type" field, accepting the full or the short type name. The context
// is quiet because the folder search tries every .json file, and those that are unreadable or of
// another type are simply passed over.
bool IsNavMeshAsset(const std::filesystem::path& file) {
    Engine::ContentContext context(file.string());
    context.SetQuiet(true);
    const auto document = Engine::JsonFile::Read(file.string(), context, false);
    if (!document || !document->is_object()) {
        return false;
    }
    const auto type = document->find("type");
    // The checks run in this order so that a missing field is not dereferenced.
    return type != document->end() && type->is_string() &&
           (*type == Engine::NavMeshData::StaticType().FullName ||
            *type == Engine::NavMeshData::StaticType().ShortName);
}

// Content paths ("scenes/Phase1.NavMesh") of every NavMeshData asset under the folder, sorted.
std::vector<std::string> FindNavMeshAssets(const std::filesystem::path& folder) {
    std::vector<std::string> assets;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path& file = it->path();
        // The cheap tests on the file come first, so only .json files are opened and parsed.
        if (it->is_regular_file(error) && file.extension() == ".json" && IsNavMeshAsset(file)) {
            std::filesystem::path relative = std::filesystem::relative(file, folder, error);
            // Removes just the last extension: "scenes/Phase1.NavMesh.json" becomes
            // "scenes/Phase1.NavMesh".
            relative.replace_extension();
            assets.push_back(relative.generic_string());
        }
    }
    // Directory order is unspecified; sorting keeps the baking order and the printed report the
    // same between runs.
    std::sort(assets.begin(), assets.end());
    return assets;
}

} // namespace

// Returns 2 for a missing argument or a path that is not a folder, 1 if at least one asset failed,
// and 0 if all were baked or none were found.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CONTENT_FOLDER [ASSET_PATH...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "bake_navmesh: '%s' is not a folder\n", folder.c_str());
        return 2;
    }
    Engine::World world;
    // The baker is given only asset paths, so the content folder has to be set, and the types
    // registered, before the first bake.
    Engine::Application::SetDataPath(folder.string());
    Engine::RegisterEngineTypes();
    Engine::RegisterNavigationTypes();

    // With only the folder given, argc is 2 and this range is empty, which selects the search.
    std::vector<std::string> assets(argv + 2, argv + argc);
    if (assets.empty()) {
        assets = FindNavMeshAssets(folder);
        if (assets.empty()) {
            std::printf("no navigation mesh assets under %s\n", folder.c_str());
            return 0;
        }
    }
    int failures = 0;
    for (const std::string& asset : assets) {
        // A failure is counted and the loop goes on, so one bad asset does not keep the others
        // from being baked.
        if (!Engine::NavMeshBaker::BakeAsset(asset)) {
            std::fprintf(stderr, "bake_navmesh: %s: not baked\n", asset.c_str());
            ++failures;
            continue;
        }
        const std::string file = Engine::NavMeshData::BakedFilePath(asset);
        // The file is read back from disk, so the polygon count reported is that of the written
        // result.
        const auto baked = Engine::NavMeshData::LoadBaked(file);
        std::printf("%-40s %6zu polygons %8ju bytes\n", file.c_str(), baked ? baked->GetPolygons().size() : 0,
                    static_cast<std::uintmax_t>(std::filesystem::file_size(file, error)));
    }
    return failures == 0 ? 0 : 1;
}
