#pragma once
// A packaged asset: an engine object loaded from a content file by Resources and kept for the
// process (its identity and run-time state persist). Its stable name is its content path's stem
// ("ConfigAssetSingleton/Game.MapSos" is named "Game.MapSos"). Asset types register with
// ENGINE_OBJECT_TYPE, which gives them a factory (TypeInfo::CreateObject), and list their
// designer-set fields in VisitFields.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace Engine {

class ContentContext;
class FieldVisitor;

class Asset : public Object {
    ENGINE_OBJECT_TYPE(Asset, "Engine.Asset", Object)
public:
    ~Asset() override = default;

    // The content path it was loaded from, without ".json"; empty for an asset made in code.
    const std::string& GetPath() const { return _path; }
    // Designer-set fields (the file's "fields"), for loading and inspection.
    virtual void VisitFields(FieldVisitor& visitor);

protected:
    Asset() = default;
    // Reads the asset from its parsed file (the default reads "fields" through VisitFields). False
    // when the file cannot make this asset (the error is reported through the context).
    virtual bool Read(const nlohmann::json& document, ContentContext& context);

private:
    friend class Resources;

    std::string _path;
};

} // namespace Engine
