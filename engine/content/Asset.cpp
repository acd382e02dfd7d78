/*
 * Gives assets their default loading: the file's "fields" object is read through the type's
 * VisitFields, and a file without one is accepted as it is.
 */
#include "engine/content/Asset.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentContext.h"
#include "engine/content/JsonFieldReader.h"

namespace Engine {

void Asset::VisitFields(FieldVisitor& visitor) {
    (void)visitor;
}

bool Asset::Read(const nlohmann::json& document, ContentContext& context) {
    auto fields = document.find("fields");
    if (fields == document.end()) {
        return true;
    }
    if (!fields->is_object()) {
        // The error is reported, yet the read still succeeds and the fields keep their current
        // values.
        context.Error("fields", "expected an object");
        return true;
    }
    JsonFieldReader reader(*fields, "fields", context, true);
    VisitFields(reader);
    reader.Finish();
    return true;
}

} // namespace Engine
