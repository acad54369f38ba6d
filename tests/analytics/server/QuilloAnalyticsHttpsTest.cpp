/*
 * Offers the client an HTTPS endpoint whose certificate fits the address and the date but is
 * signed only by itself, and checks that no request gets through. SelfSignedIdentity builds the
 * key and the certificate in memory, and UntrustedHttpsEndpoint serves them on its own thread and
 * counts the requests that arrive. The test then expects failed attempts, a count of zero, and the
 * record still queued.
 */
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>

#include "AnalyticsClientFixture.h"

namespace AnalyticsClientTesting {
namespace {

// A key and a certificate for 127.0.0.1 that this test signs itself, so no authority vouches for
// it.
class SelfSignedIdentity {
public:
    SelfSignedIdentity() : key_(EVP_EC_gen("P-256")), certificate_(X509_new()) {
        // The field counts from zero, so 2 means X.509 version 3, the version that allows the
        // extension added below.
        X509_set_version(certificate_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
        // Valid from a minute ago until an hour from now, so the dates give no ground for a
        // refusal.
        X509_gmtime_adj(X509_getm_notBefore(certificate_), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate_), 60 * 60);
        X509_set_pubkey(certificate_, key_);
        // The name belongs to the certificate and is not freed here. Using it as the issuer as
        // well is what makes the certificate self-issued.
        X509_NAME* name = X509_get_subject_name(certificate_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate_, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate_, certificate_, nullptr, nullptr, 0);
        // Clients compare the host they connect to with this entry. As it matches, missing trust
        // is the only thing left to object to. X509_add_ext adds a copy, so the extension is freed
        // here.
        if (X509_EXTENSION* altName =
                X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1")) {
            X509_add_ext(certificate_, altName, -1);
            X509_EXTENSION_free(altName);
        }
        // Signing comes last because the signature covers all the fields set above.
        X509_sign(certificate_, key_, EVP_sha256());
    }
    ~SelfSignedIdentity() {
        X509_free(certificate_);
        EVP_PKEY_free(key_);
    }
    // A copy would free the same key and certificate a second time.
    SelfSignedIdentity(const SelfSignedIdentity&) = delete;
    SelfSignedIdentity& operator=(const SelfSignedIdentity&) = delete;

    X509* Certificate() const { return certificate_; }
    EVP_PKEY* Key() const { return key_; }

private:
    EVP_PKEY* key_;
    X509* certificate_;
};

// An HTTPS endpoint on loopback that would accept anything that reached it.
class UntrustedHttpsEndpoint {
public:
    UntrustedHttpsEndpoint() : server_(identity_.Certificate(), identity_.Key()) {
        server_.Put(R"(/.*)", [this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            response.set_content(R"({"status":"ok","error":null})", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();  // a stop before this would be lost
    }
    ~UntrustedHttpsEndpoint() {
        // The thread has to end before the members go: requests_ is declared last, so it is
        // destroyed first, and a handler could still be counting in it.
        server_.stop();
        thread_.join();
    }

    bool Valid() const { return server_.is_valid() && port_ > 0; }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/events"; }
    int Requests() const { return requests_; }

private:
    // Declared before server_, because the server is constructed from this certificate and key.
    SelfSignedIdentity identity_;
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int> requests_{0};
};

using QuilloAnalyticsHttpsTest = AnalyticsClientTest;

TEST_F(QuilloAnalyticsHttpsTest, AnEndpointWhoseCertificateNobodyVouchesForGetsNothing) {
    UntrustedHttpsEndpoint endpoint;
    ASSERT_TRUE(endpoint.Valid());
    Configure(endpoint.Url(), kApiKey, 1.0);
    Log("LEVEL_START", {Quillo::Analytics::EventParam("level", 1)});
    // Waiting for a second failure shows that a retry is refused just like the first attempt.
    ASSERT_TRUE(RunUntil([&] { return client_->RetryCount() >= 2 && !client_->IsSending(); }));

    EXPECT_EQ(endpoint.Requests(), 0) << "the body and the key never left the handshake";
    ASSERT_EQ(client_->SendDataList().size(), 1u);
    EXPECT_EQ(client_->SendDataList()[0].EventData.EventName, "LEVEL_START");
    // A server that could not be reached would also leave the request count at zero; this shows
    // that the certificate was the cause.
    EXPECT_TRUE(log_.Contains("certificate"));
}

}  // namespace
}  // namespace AnalyticsClientTesting
