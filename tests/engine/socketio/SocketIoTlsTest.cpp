/*
 * Checks which server certificates the client accepts over TLS. The fixture writes a self-signed
 * certificate into a temporary folder, starts the peer with it and removes the folder at the end.
 * One attempt connects with a given host name and CA file and turns the outcome into text, which
 * the test compares. Nothing is mocked: the handshake runs between the client and the Node.js
 * peer.
 */
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "engine/log/Log.h"
#include "engine/socketio/SocketIoClient.h"
#include "engine/threading/MainThreadQueue.h"
#include "tests/engine/socketio/SocketIoPeer.h"

namespace {

using Json = nlohmann::ordered_json;

// Writes a self-signed certificate for the address 127.0.0.1 and its key into the folder.
void WriteSelfSignedCertificate(const std::filesystem::path& certificateFile,
                                const std::filesystem::path& keyFile) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from a minute ago, so a small clock difference does not make it not yet valid, until
    // an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("socket test"), -1, -1, 0);
    // Issuer and subject are the same name, which with the certificate's own key as signer makes
    // it self-signed.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // The address goes into the subject alternative name as an IP entry; the common name "socket
    // test" matches no host used here. X509_add_ext stores a copy, so the extension is freed right
    // after.
    X509_EXTENSION* altName = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, altName, -1);
    X509_EXTENSION_free(altName);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate, key, EVP_sha256());
    FILE* out = std::fopen(certificateFile.c_str(), "w");
    PEM_write_X509(out, certificate);
    std::fclose(out);
    out = std::fopen(keyFile.c_str(), "w");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

class SocketIoTlsTest : public ::testing::Test {
protected:
    static std::filesystem::path Folder() {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("socketio_tls_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        WriteSelfSignedCertificate(folder / "cert.pem", folder / "key.pem");
        return folder;
    }

    SocketIoTlsTest() { Engine::Log::SetEchoToStandardError(false); }
    ~SocketIoTlsTest() override { std::filesystem::remove_all(_folder); }

    // Connects once (no reconnection); the first error text, or "connected".
    std::string Attempt(const std::string& host, const std::string& caFile) {
        Engine::SocketIoSettings settings;
        // With reconnection off, one failure is final, so a single error text remains. An empty
        // result means ten seconds passed without an outcome.
        settings.Reconnection = false;
        settings.CaFile = caFile;
        Engine::SocketIoClient client(_peer.Address(host), _queue, settings);
        std::string outcome;
        client.On(Engine::SocketIoBuiltInEvent::Error, [&](const Engine::SocketIoEvent& event) {
            outcome = event.Arguments.at(0).get<std::string>();
        });
        client.On(Engine::SocketIoBuiltInEvent::Connect,
                  [&](const Engine::SocketIoEvent&) { outcome = "connected"; });
        client.Open();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (outcome.empty() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            _queue->RunPending();
        }
        return outcome;
    }

    // Initialised before _peer, whose server is given both files at its start; swapping the two
    // members would start it without them.
    std::filesystem::path _folder = Folder();
    SocketIoPeer _peer{(_folder / "cert.pem").string(), (_folder / "key.pem").string()};
    std::shared_ptr<Engine::MainThreadQueue> _queue = std::make_shared<Engine::MainThreadQueue>();
    Engine::LogCapture _capture;
};

TEST_F(SocketIoTlsTest, OnlyATrustedCertificateForTheHostIsAccepted) {
    EXPECT_NE(Attempt("127.0.0.1", "").find("TLS handshake failed"), std::string::npos)
        << "not in the system store";
    EXPECT_EQ(Attempt("127.0.0.1", (_folder / "cert.pem").string()), "connected");
    // Same server and CA file, but "localhost" is not in the certificate, so trust in the issuer
    // alone is not enough.
    EXPECT_NE(Attempt("localhost", (_folder / "cert.pem").string()), "connected")
        << "the certificate names 127.0.0.1 only";
}

} // namespace
