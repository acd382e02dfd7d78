#pragma once
// The loading visitor: reads visited fields from a JSON object. A missing field keeps its current
// value; a value of the wrong kind is a content error naming the file and the field path
// ("objects[2].components[0].fields._speed: expected a number") and the field keeps its value.
// Formats: vectors [x, y, z]; quaternions [x, y, z, w] or {"euler": [x, y, z]} (degrees, applied
// Z, X, Y); enumerations by member name or number; references through the context.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/FieldVisitor.h"

namespace Engine {

class ContentContext;

class JsonFieldReader final : public FieldVisitor {
public:
    // node: the JSON object holding the fields; path: its place in the file ("objects[0]", empty at
    // the top). A strict reader warns about fields of the file no visitor asked for (a typo, a
    // removed field): nested records at their end, the node itself at Finish.
    JsonFieldReader(const nlohmann::json& node, std::string path, ContentContext& context,
                    bool strict = false);

    // Ends the visit (warns about unasked fields of the node when strict).
    void Finish();
    // The node and path of the innermost record or array being visited.
    const nlohmann::json& CurrentNode() const { return *_frames.back().Node; }
    const std::string& CurrentPath() const { return _frames.back().Path; }

    bool IsLoading() const override { return true; }
    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, std::int32_t& value) override;
    void Field(std::string_view name, std::int64_t& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, double& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, glm::vec2& value) override;
    void Field(std::string_view name, glm::vec3& value) override;
    void Field(std::string_view name, glm::vec4& value) override;
    void Field(std::string_view name, glm::quat& value) override;
    void Field(std::string_view name, glm::ivec2& value) override;
    void Field(std::string_view name, glm::ivec3& value) override;
    void Field(std::string_view name, Variant& value) override;
    void EnumField(std::string_view name, std::int64_t& value, const EnumInfo& info) override;
    void Reference(std::string_view name, ReferenceSlot& slot) override;
    bool BeginObject(std::string_view name) override;
    void EndObject() override;
    bool BeginArray(std::string_view name, std::size_t& count) override;
    void EndArray() override;
    void ReportError(std::string_view name, std::string_view message) override;

private:
    struct Frame {
        const nlohmann::json* Node;
        std::string Path;
        std::size_t NextIndex = 0;
        std::vector<std::string> Asked;
    };

    // The value for name in the current frame (the next element in an array), or null when the
    // source has none; path receives its place in the file.
    const nlohmann::json* Locate(std::string_view name, std::string& path);
    std::string ChildPath(std::string_view name) const;
    void WarnUnasked(const Frame& frame);
    template <class T>
    void ReadInteger(std::string_view name, T& value);
    template <class Vector>
    void ReadVector(std::string_view name, Vector& value, bool integers);

    ContentContext& _context;
    bool _strict;
    std::vector<Frame> _frames;
};

} // namespace Engine
