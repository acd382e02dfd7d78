/*
 * Looks up the preference key text, first in the process environment and then in the settings
 * asset. Nothing is cached here, so each call to ConfiguredKey repeats the lookup.
 */
#include "publisher_sdk/prefs/EncryptSettings.h"

#include <cstdlib>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Resources.h"
#include "engine/text/Format.h"
#include "publisher_sdk/core/QuorviaConfig.h"

namespace Quorvia {

std::optional<std::string> EncryptSettings::ConfiguredKey() {
    // A variable that is set but empty counts as unset and falls through to the asset.
    if (const char* fromEnvironment = std::getenv(s_environmentVariable);
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return std::string(fromEnvironment);
    }
    const EncryptSettings* settings = Engine::Resources::Load<EncryptSettings>(ResourcePath());
    if (settings != nullptr && !settings->_key.empty()) {
        return settings->_key;
    }
    return std::nullopt;
}

std::string EncryptSettings::ResourcePath() {
    return Engine::Format("{0}/{1}", QuorviaConfig::s_resourcesFolder, StaticType().FullName);
}

// The name given here ties the asset's stored field to _key.
void EncryptSettings::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "_key", _key);
}

} // namespace Quorvia
