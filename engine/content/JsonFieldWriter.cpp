/*
 * Builds a JSON tree from visited fields in the forms JsonFieldReader reads back. A stack of
 * pointers marks the open nodes, and Put adds each value to the innermost one, appending in an
 * array and setting a key in an object. A Begin call adds an empty node and makes it the innermost
 * until its End call.
 */
#include "engine/content/JsonFieldWriter.h"

#include "engine/content/Asset.h"

namespace Engine {

JsonFieldWriter::JsonFieldWriter(nlohmann::json& target, ReferenceWriter referenceWriter)
    : _referenceWriter(std::move(referenceWriter)) {
    // A target that is already an object keeps its keys, and fields are added to them. It is held
    // by pointer and must outlive the writer.
    if (!target.is_object()) {
        target = nlohmann::json::object();
    }
    _frames.push_back(&target);
}

// An asset without a path cannot be named by one, so it is written by engine id like any other
// object, as {"object": 42}.
nlohmann::json JsonFieldWriter::DefaultReference(const Object& target) {
    if (const auto* asset = dynamic_cast<const Asset*>(&target);
        asset != nullptr && !asset->GetPath().empty()) {
        return {{"asset", asset->GetPath()}};
    }
    return {{"object", target.GetId()}};
}

// The returned reference may go on the stack: while a child is open only the child is written to,
// so its parent cannot grow and move it.
nlohmann::json& JsonFieldWriter::Put(std::string_view name, nlohmann::json value) {
    nlohmann::json& current = *_frames.back();
    if (current.is_array()) {
        current.push_back(std::move(value));
        return current.back();
    }
    // Writing the same name twice in one object keeps the last value.
    nlohmann::json& slot = current[std::string(name)];
    slot = std::move(value);
    return slot;
}

nlohmann::json JsonFieldWriter::ReferenceJson(const Object* target) const {
    if (target == nullptr) {
        return nullptr;
    }
    // A custom writer is never called with null, which is written as JSON null above.
    return _referenceWriter ? _referenceWriter(*target) : DefaultReference(*target);
}

void JsonFieldWriter::Field(std::string_view name, glm::vec2& value) {
    Put(name, {value.x, value.y});
}

void JsonFieldWriter::Field(std::string_view name, glm::vec3& value) {
    Put(name, {value.x, value.y, value.z});
}

void JsonFieldWriter::Field(std::string_view name, glm::vec4& value) {
    Put(name, {value.x, value.y, value.z, value.w});
}

void JsonFieldWriter::Field(std::string_view name, glm::quat& value) {
    // Written in x, y, z, w order, which the reader turns back into the w-first constructor order.
    Put(name, {value.x, value.y, value.z, value.w});
}

void JsonFieldWriter::Field(std::string_view name, glm::ivec2& value) {
    Put(name, {value.x, value.y});
}

void JsonFieldWriter::Field(std::string_view name, glm::ivec3& value) {
    Put(name, {value.x, value.y, value.z});
}

// Each kind gets its own JSON kind, because the reader picks the variant's kind from that alone.
void JsonFieldWriter::Field(std::string_view name, Variant& value) {
    switch (value.GetKind()) {
    case VariantKind::None:
        Put(name, nullptr);
        break;
    case VariantKind::Bool:
        Put(name, value.AsBool());
        break;
    case VariantKind::Int:
        Put(name, value.AsInt());
        break;
    case VariantKind::Float:
        Put(name, value.AsFloat());
        break;
    case VariantKind::String:
        Put(name, value.AsString());
        break;
    case VariantKind::Object:
        Put(name, ReferenceJson(value.AsObject()));
        break;
    }
}

void JsonFieldWriter::EnumField(std::string_view name, std::int64_t& value, const EnumInfo& info) {
    if (info.IsDefined(value)) {
        Put(name, info.ToString(value));
    } else {
        // A value without a defined member has no name to write; the reader accepts the plain
        // number.
        Put(name, value);
    }
}

void JsonFieldWriter::Reference(std::string_view name, ReferenceSlot& slot) {
    Put(name, ReferenceJson(slot.Get()));
}

bool JsonFieldWriter::BeginObject(std::string_view name) {
    _frames.push_back(&Put(name, nlohmann::json::object()));
    return true;
}

void JsonFieldWriter::EndObject() {
    _frames.pop_back();
}

bool JsonFieldWriter::BeginArray(std::string_view name, std::size_t& count) {
    (void)count;
    // The count is not stored: the array's length is the number of elements written before
    // EndArray.
    _frames.push_back(&Put(name, nlohmann::json::array()));
    return true;
}

void JsonFieldWriter::EndArray() {
    _frames.pop_back();
}

} // namespace Engine
