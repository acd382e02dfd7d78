/*
 * Encrypts and decrypts whole byte buffers through OpenSSL's EVP interface. Both public methods
 * share one helper that runs init, update and final in that order. They differ in reporting a
 * failed run: encryption throws, decryption returns none; a cipher that cannot be set up throws
 * from either.
 */
#include "engine/crypto/TripleDes.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace Engine {
namespace {

// Lets the smart pointer free the context on every way out of Run, the throw and the early returns
// included.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

constexpr int s_blockSize = 8;

// Runs the whole input through the cipher; false when the final block is rejected (bad padding).
bool Run(const TripleDesKey& key, std::span<const std::uint8_t> input, bool encrypt,
         std::vector<std::uint8_t>& output) {
    CipherContext context(EVP_CIPHER_CTX_new());
    // ECB takes no IV, hence the null. EVP applies PKCS7 padding by default, and nothing here
    // turns it off.
    if (!context || EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr,
                                      encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("two-key TripleDES is not available from the crypto library");
    }
    // Padding adds at most one block: 8 plain bytes encrypt to 16.
    output.resize(input.size() + s_blockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        return false;
    }
    int finalWritten = 0;
    // Final writes straight after the update's output; when decrypting, it checks and strips the
    // padding.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        return false;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return true;
}

} // namespace

std::vector<std::uint8_t> TripleDes::EncryptEcb(const TripleDesKey& key,
                                                std::span<const std::uint8_t> plain) {
    std::vector<std::uint8_t> cipher;
    if (!Run(key, plain, true, cipher)) {
        throw std::runtime_error("TripleDES encryption failed");
    }
    return cipher;
}

std::optional<std::vector<std::uint8_t>> TripleDes::DecryptEcb(const TripleDesKey& key,
                                                               std::span<const std::uint8_t> cipher) {
    // Empty input is refused too, because padding makes even an empty plain text one block long.
    if (cipher.empty() || cipher.size() % s_blockSize != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> plain;
    if (!Run(key, cipher, false, plain)) {
        return std::nullopt;
    }
    return plain;
}

} // namespace Engine
