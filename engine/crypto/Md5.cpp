#include "engine/crypto/Md5.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace Engine {

Md5Digest ComputeMd5(std::span<const std::uint8_t> bytes) {
    Md5Digest digest{};
    unsigned int length = 0;
    // Fails only when the library cannot provide MD5 at all: a broken installation, not bad input.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        throw std::runtime_error("MD5 is not available from the crypto library");
    }
    return digest;
}

Md5Digest ComputeMd5(std::string_view text) {
    return ComputeMd5(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace Engine
