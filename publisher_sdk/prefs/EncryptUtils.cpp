/*
 * Encrypts and decrypts short texts with a key derived from the configured key text. Encrypt and
 * Decrypt both get their key from CipherKey, which prefers the override from SetKey to
 * EncryptSettings and reports a missing key through a shared flag. Failures come back as an empty
 * optional, not as an exception raised here.
 */
#include "publisher_sdk/prefs/EncryptUtils.h"

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ProcessStatics.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/TripleDes.h"
#include "engine/log/Log.h"
#include "publisher_sdk/prefs/EncryptSettings.h"

namespace Quorvia {
namespace {

struct KeyState {
    std::optional<std::string> Override;
    bool MissingReported = false;
};

KeyState& State() {
    static KeyState s_state;
    static const bool s_resetRegistered = [] {
        // Only the report flag is reset, so the error can be logged again afterwards; an override
        // stays in force.
        Engine::ProcessStatics::AddReset([] { s_state.MissingReported = false; });
        return true;
    }();
    (void)s_resetRegistered;
    return s_state;
}

std::optional<Engine::TripleDesKey> CipherKey() {
    KeyState& state = State();
    // An override that holds an empty text still wins over EncryptSettings, and so means no key at
    // all.
    const std::optional<std::string> key = state.Override ? state.Override : EncryptSettings::ConfiguredKey();
    if (!key || key->empty()) {
        if (!state.MissingReported) {
            state.MissingReported = true;
            Engine::Log::Error("the SDK's preference key is not configured (" +
                               EncryptSettings::ResourcePath() + " or " +
                               EncryptSettings::s_environmentVariable +
                               "); encrypted preferences are neither read nor written");
        }
        return std::nullopt;
    }
    // MD5 gives 16 bytes whatever the length of the key text, which is the size two-key TripleDES
    // takes.
    return Engine::ComputeMd5(*key);
}

// The span borrows the text's memory and must not outlive it.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

std::optional<std::string> EncryptUtils::Encrypt(std::string_view text) {
    const std::optional<Engine::TripleDesKey> key = CipherKey();
    if (!key) {
        return std::nullopt;
    }
    // Padding fills the last 8-byte block: the 11 bytes of "remote_pref" become 16, which Base64
    // writes as 24 characters.
    return Engine::EncodeBase64(Engine::TripleDes::EncryptEcb(*key, Bytes(text)));
}

std::optional<std::string> EncryptUtils::Decrypt(std::string_view cipher) {
    const std::optional<Engine::TripleDesKey> key = CipherKey();
    if (!key) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = Engine::DecodeBase64(cipher);
    if (!bytes) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> plain = Engine::TripleDes::DecryptEcb(*key, *bytes);
    if (!plain) {
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

// Repeats the lookup of CipherKey without its error log, so asking does not use up the single
// report.
bool EncryptUtils::HasKey() {
    const KeyState& state = State();
    const std::optional<std::string> key = state.Override ? state.Override : EncryptSettings::ConfiguredKey();
    return key && !key->empty();
}

// Set the key before a record is first used, because BasePref computes its encrypted entry name
// once and keeps it.
void EncryptUtils::SetKey(std::optional<std::string> key) {
    State().Override = std::move(key);
}

} // namespace Quorvia
