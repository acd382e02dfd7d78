#pragma once
// The key of the SDK's encrypted preference entries, as a deployment setting: the content asset
// "QuorviaSdk/Quorvia.EncryptSettings" (field "_key"), overridden by the environment variable
// QUORVIA_SDK_PREF_KEY. Every build that reads stored entries must use the same key. The packaged
// asset ships empty; the key is never logged.
#include <optional>
#include <string>

#include "engine/content/Asset.h"

namespace Quorvia {

class EncryptSettings final : public Engine::Asset {
    ENGINE_OBJECT_TYPE(EncryptSettings, "Quorvia.EncryptSettings", Engine::Asset)
public:
    static constexpr const char* s_environmentVariable = "QUORVIA_SDK_PREF_KEY";

    // The configured key: the environment's when set and not empty, else the asset's when not
    // empty; none otherwise.
    static std::optional<std::string> ConfiguredKey();
    // "QuorviaSdk/Quorvia.EncryptSettings".
    static std::string ResourcePath();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    std::string _key;
};

} // namespace Quorvia
