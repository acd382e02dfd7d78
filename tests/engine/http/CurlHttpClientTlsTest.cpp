/*
 * Checks that CurlHttpClient verifies HTTPS servers: an unknown certificate is refused, one listed
 * in CaFile is accepted, and a host name the certificate does not carry is refused. A certificate
 * and key are generated with OpenSSL and written to a temporary folder, from which an httplib TLS
 * server loads them. Fetch() then requests a page from that server with the settings under test.
 */
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <httplib.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "engine/http/CurlHttpClient.h"
#include "engine/threading/MainThreadQueue.h"

namespace {

using namespace std::chrono_literals;

// A self-signed certificate for 127.0.0.1, made for the test run (a private authority of its own).
class TestCertificate {
public:
    explicit TestCertificate(const std::filesystem::path& folder)
        : _certificate(folder / "cert.pem"), _key(folder / "key.pem") {
        EVP_PKEY* key = EVP_RSA_gen(2048);
        X509* cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from a minute ago, so that a small clock difference does not make it "not yet
        // valid", until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        // The returned name belongs to the certificate: adding an entry changes the certificate
        // directly, and the name must not be freed here.
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer equal to subject, together with signing by its own key below, makes the
        // certificate self-signed.
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        // The alternative name lets the host check match the literal IP address. CA:TRUE marks the
        // certificate as an authority, so it can act as its own trust root in CaFile.
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(cert, extension, -1);
            // X509_add_ext stores a copy, so this one remains ours to free.
            X509_EXTENSION_free(extension);
        }
        // The signature covers all the fields set above, so any change to the certificate has to
        // come before this call.
        X509_sign(cert, key, EVP_sha256());
        FILE* certFile = std::fopen(_certificate.c_str(), "w");
        PEM_write_X509(certFile, cert);
        std::fclose(certFile);
        FILE* keyFile = std::fopen(_key.c_str(), "w");
        // The null cipher writes the key unencrypted, so the server can load it without a
        // passphrase.
        PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(keyFile);
        X509_free(cert);
        EVP_PKEY_free(key);
    }

    std::string CertificateFile() const { return _certificate.string(); }
    std::string KeyFile() const { return _key.string(); }

private:
    std::filesystem::path _certificate;
    std::filesystem::path _key;
};

class CurlHttpClientTlsTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, and each needs the one before: the certificate
    // writes into the folder, and the server reads the certificate's files. The comma expression
    // creates the folder, then passes it on. The process id keeps test processes running at the
    // same time in separate folders.
    CurlHttpClientTlsTest()
        : _folder(std::filesystem::temp_directory_path() / ("http_tls_" + std::to_string(::getpid()))),
          _certificate((std::filesystem::create_directories(_folder), _folder)),
          _server(_certificate.CertificateFile().c_str(), _certificate.KeyFile().c_str()) {
        // One request per connection, so stop() does not wait for an idle client.
        _server.set_keep_alive_max_count(1);
        _server.Get(".*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("secure", "text/plain");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // The destructor's stop() must find a running loop, or the join after it could hang.
        while (!_server.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~CurlHttpClientTlsTest() override {
        _server.stop();
        _thread.join();
        std::filesystem::remove_all(_folder);
    }

    // Builds a new queue and client for each call, so trust given in one fetch cannot carry over
    // into the next. The optional is empty if nothing arrived within 15 seconds; a refused
    // certificate instead gives a response whose Outcome is Failed.
    std::optional<Engine::HttpResponse> Fetch(Engine::CurlHttpClientSettings settings,
                                              const std::string& host) {
        auto queue = std::make_shared<Engine::MainThreadQueue>();
        Engine::CurlHttpClient client(queue, settings);
        std::optional<Engine::HttpResponse> result;
        client.Get({"https://" + host + ":" + std::to_string(_port) + "/", {}},
                   [&result](const Engine::HttpResponse& response) { result = response; });
        const auto limit = std::chrono::steady_clock::now() + 15s;
        while (!result && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(1ms);
            queue->RunPending();
        }
        return result;
    }

    std::filesystem::path _folder;
    TestCertificate _certificate;
    httplib::SSLServer _server;
    int _port = 0;
    std::thread _thread;
};

TEST_F(CurlHttpClientTlsTest, AnUntrustedCertificateIsRefusedAndATrustedOneAccepted) {
    // Default settings do not know the generated authority, so the handshake has to fail.
    const auto untrusted = Fetch({}, "127.0.0.1");
    ASSERT_TRUE(untrusted);
    EXPECT_EQ(untrusted->Outcome, Engine::HttpOutcome::Failed);

    Engine::CurlHttpClientSettings trusting;
    trusting.CaFile = _certificate.CertificateFile();
    const auto trusted = Fetch(trusting, "127.0.0.1");
    ASSERT_TRUE(trusted);
    EXPECT_TRUE(trusted->IsSuccess());
    EXPECT_EQ(trusted->Body, "secure");

    // The certificate names 127.0.0.1, not "localhost": the host check fails the request.
    const auto wrongName = Fetch(trusting, "localhost");
    ASSERT_TRUE(wrongName);
    EXPECT_EQ(wrongName->Outcome, Engine::HttpOutcome::Failed);
}

} // namespace
