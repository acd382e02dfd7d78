#pragma once
// The cipher of the SDK's encrypted preference entries: Base64 (standard, padded) of two-key
// TripleDES in ECB mode with PKCS7 padding, keyed by the MD5 digest of the key text (UTF-8). The
// format is fixed by entries already stored on players' devices. It hides the entries from casual
// reading only: it is deterministic (equal texts give equal ciphers, which keeps entry keys stable),
// and anyone holding the key text can read them. Keep nothing here that needs real secrecy.
//
// The key text comes from EncryptSettings (or SetKey). Without one nothing is encrypted or
// decrypted, and that is logged as an error once per process.
#include <optional>
#include <string>
#include <string_view>

namespace Quorvia {

class EncryptUtils {
public:
    // The cipher text of the text; none when no key is configured.
    static std::optional<std::string> Encrypt(std::string_view text);
    // The plain text of a cipher text; none when no key is configured, or the cipher is not padded
    // Base64, not whole blocks, or does not decrypt with the key (wrong padding).
    static std::optional<std::string> Decrypt(std::string_view cipher);
    // True when the text is absent or empty.
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

    // True when a key is configured.
    static bool HasKey();
    // Replaces the configured key (tests, tools); none returns to EncryptSettings.
    static void SetKey(std::optional<std::string> key);
};

} // namespace Quorvia
