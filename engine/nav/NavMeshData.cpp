/*
 * Keeps a baked mesh in memory, moves it to and from its file, and reads the file of a content
 * asset on first use. Mesh bytes pass CheckMeshData before they are stored, whether they come from
 * code or from disk. HasMesh is the gate that the other queries and SaveBaked go through: it
 * triggers the one load attempt, which _loadTried records. Create sets that flag itself, so a mesh
 * made in code never looks for a file.
 */
#include "engine/nav/NavMeshData.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/app/Application.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Resources.h"
#include "engine/files/DurableFile.h"
#include "engine/log/Log.h"
#include "engine/nav/internal/NavMeshFile.h"
#include "engine/nav/internal/NavMeshTile.h"

namespace Engine {
namespace {

// None means the file could not be opened or read; an empty file gives an empty vector instead.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    // The extra parentheses around the first argument stop the line from being parsed as a
    // function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                    std::istreambuf_iterator<char>());
    if (stream.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// The decoded file, or none with the reason.
std::optional<NavInternal::BakedFile> ReadBakedFile(const std::string& file, std::string& error) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(file);
    if (!bytes) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::optional<NavInternal::BakedFile> baked = NavInternal::DecodeBakedFile(*bytes, error);
    if (!baked) {
        return std::nullopt;
    }
    // An empty result means the mesh data is usable, so error ends up empty on success and holds
    // the reason otherwise.
    error = NavInternal::CheckMeshData(baked->MeshData);
    if (!error.empty()) {
        return std::nullopt;
    }
    return baked;
}

} // namespace

NavMeshData::~NavMeshData() = default;

std::shared_ptr<NavMeshData> NavMeshData::Create(std::string_view name, const NavMeshBuildSettings& settings,
                                                 std::vector<std::uint8_t> meshData,
                                                 std::uint64_t sourceHash) {
    // Checked before the object is made, so callers get null and never an asset holding unusable
    // data.
    const std::string fault = NavInternal::CheckMeshData(meshData);
    if (!fault.empty()) {
        Log::Error("NavMeshData '" + std::string(name) + "': " + fault);
        return nullptr;
    }
    auto data = std::make_shared<NavMeshData>();
    data->SetName(name);
    data->_settings = settings;
    data->_meshData = std::move(meshData);
    data->_sourceHash = sourceHash;
    data->_loadTried = true;
    return data;
}

std::shared_ptr<NavMeshData> NavMeshData::LoadBaked(const std::string& file) {
    std::string error;
    std::optional<NavInternal::BakedFile> baked = ReadBakedFile(file, error);
    if (!baked) {
        Log::Error(file + ": " + error);
        return nullptr;
    }
    // The asset is named after the file without folder or extension: "nav/Phase1.navmesh" gives
    // "Phase1".
    return Create(std::filesystem::path(file).stem().string(), baked->Settings, std::move(baked->MeshData),
                  baked->SourceHash);
}

bool NavMeshData::SaveBaked(const std::string& file) const {
    if (!HasMesh()) {
        Log::Error(file + ": NavMeshData '" + GetName() + "' has no mesh to save");
        return false;
    }
    const std::vector<std::uint8_t> bytes = NavInternal::EncodeBakedFile({_settings, _sourceHash, _meshData});
    const DurableWriteResult result = DurableFile::Write(file, bytes);
    if (!result.Succeeded()) {
        Log::Error(file + ": cannot be written: " + result.Error);
        return false;
    }
    // The file itself has been written by now, so a folder problem is only logged and the save
    // still counts as done.
    if (!result.FolderWarning.empty()) {
        Log::Warning(file + ": " + result.FolderWarning);
    }
    return true;
}

std::string NavMeshData::BakedFilePath(std::string_view assetPath) {
    return Application::DataPath() + "/" + std::string(assetPath) + ".navmesh";
}

// Chains one hash through the source bytes and then each setting, so the order of the list is part
// of the result. Reordering or adding a setting changes the hash, and files baked before would
// then draw the warning in LoadFromContent.
std::uint64_t NavMeshData::SourceHash(std::string_view sourceBytes, const NavMeshBuildSettings& settings) {
    std::uint64_t hash =
        NavInternal::Fnv1a({reinterpret_cast<const std::uint8_t*>(sourceBytes.data()), sourceBytes.size()});
    for (const float value : {settings.AgentRadius, settings.AgentHeight, settings.AgentMaxClimb,
                              settings.AgentMaxSlope, settings.CellSize, settings.CellHeight}) {
        hash = NavInternal::Fnv1a({reinterpret_cast<const std::uint8_t*>(&value), sizeof(value)}, hash);
    }
    return hash;
}

bool NavMeshData::HasMesh() const {
    if (!_loadTried) {
        LoadFromContent();
    }
    return !_meshData.empty();
}

const std::vector<std::uint8_t>& NavMeshData::GetMeshData() const {
    // Called only for its loading; without a mesh the empty vector is already the right answer.
    HasMesh();
    return _meshData;
}

std::vector<std::vector<glm::vec3>> NavMeshData::GetPolygons() const {
    if (!HasMesh()) {
        return {};
    }
    return NavInternal::MeshPolygons(_meshData);
}

// Only the recipe is visited; the mesh data and its hash come from the baked file.
void NavMeshData::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "_source", _source);
    VisitField(visitor, "_settings", _settings);
}

void NavMeshData::LoadFromContent() const {
    // Set before anything can fail, so a missing or damaged file is logged once and not again at
    // every query.
    _loadTried = true;
    if (GetPath().empty()) {
        return;
    }
    const std::string file = BakedFilePath(GetPath());
    std::string error;
    std::optional<NavInternal::BakedFile> baked = ReadBakedFile(file, error);
    if (!baked) {
        Log::Error(file + ": " + error + "; run bake_navmesh for '" + GetPath() + "'");
        return;
    }
    // The mesh is in place before the source is compared, so the early returns below still leave
    // it usable. The settings stored in the file are not copied: _settings stays the recipe's,
    // which is what lets the hash show a changed setting.
    _meshData = std::move(baked->MeshData);
    _sourceHash = baked->SourceHash;
    if (_source.empty()) {
        return;
    }
    const std::optional<std::vector<std::uint8_t>> source = ReadBytes(Resources::FilePath(_source));
    // Without a readable source there is nothing to compare, so the mesh is used with no warning.
    if (!source) {
        return;
    }
    const std::string_view sourceText(reinterpret_cast<const char*>(source->data()), source->size());
    // Changing agentRadius in the recipe from 0.5 to 0.6, for example, alters the hash and brings
    // up this warning until the next bake.
    if (SourceHash(sourceText, _settings) != _sourceHash) {
        Log::Warning(file + ": baked from another version of '" + _source +
                     "' or other settings; run bake_navmesh for '" + GetPath() + "'");
    }
}

} // namespace Engine
