#pragma once
// The writing visitor: writes visited fields into a JSON object, in the format the loading visitor
// reads (so a written object read back gives the same values). Used for dumps, inspection and
// copying. Quaternions are written as [x, y, z, w], enumerations by member name (undeclared values
// as numbers), references through a reference writer.
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/FieldVisitor.h"

namespace Engine {

class JsonFieldWriter final : public FieldVisitor {
public:
    // The JSON form of a reference to a live object (never called for none, which is written null).
    using ReferenceWriter = std::function<nlohmann::json(const Object& target)>;

    // Writes into target (made an object if it is not one); references through referenceWriter, by
    // default DefaultReference.
    explicit JsonFieldWriter(nlohmann::json& target, ReferenceWriter referenceWriter = {});

    // {"asset": "path"} for a loaded asset, else {"object": <engine id>} (meaningful to copies only).
    static nlohmann::json DefaultReference(const Object& target);

    bool IsLoading() const override { return false; }
    void Field(std::string_view name, bool& value) override { Put(name, value); }
    void Field(std::string_view name, std::int32_t& value) override { Put(name, value); }
    void Field(std::string_view name, std::int64_t& value) override { Put(name, value); }
    void Field(std::string_view name, float& value) override { Put(name, value); }
    void Field(std::string_view name, double& value) override { Put(name, value); }
    void Field(std::string_view name, std::string& value) override { Put(name, value); }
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

private:
    // Stores value under name in the current object, or appends it to the current array; returns it.
    nlohmann::json& Put(std::string_view name, nlohmann::json value);
    nlohmann::json ReferenceJson(const Object* target) const;

    ReferenceWriter _referenceWriter;
    std::vector<nlohmann::json*> _frames;
};

} // namespace Engine
