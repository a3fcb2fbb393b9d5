// serve with --tls-cert and --tls-key speaks TLS, and the game's client checks the certificate: a
// self-signed one is refused before anything is sent.
#include "Backends.h"
#include "ServerProcess.h"
#include "platform/http/HttpClient.h"

#include <httplib.h>

namespace {

using namespace servertest;

// Makes a throwaway self-signed certificate with the openssl command, starts the server process
// with it and calls it twice. The first client skips verification, which proves that the server
// really answers over TLS. Only then does the refusal by the game's own client show that the
// certificate was the obstacle and not a dead server.
TEST(TlsTest, TheServiceSpeaksTlsAndTheGameRefusesACertificateNobodyVouchesFor) {
    TempFile files;
    const std::string cert = files.Path("cert.pem");
    const std::string key = files.Path("key.pem");
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key + " -out " +
        cert + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "openssl could not make a certificate";
    ServerProcess process("sqlite:" + files.Path("saves.sqlite3"), {"--tls-cert", cert, "--tls-key", key});
    ASSERT_GT(process.Port(), 0);
    const std::string url = "https://127.0.0.1:" + std::to_string(process.Port()) + "/health";

    httplib::Client trusting(("https://127.0.0.1:" + std::to_string(process.Port())).c_str());
    trusting.enable_server_certificate_verification(false);
    const auto answered = trusting.Get("/health");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200);

    platform::HttpRequest request;
    request.method = "GET";
    request.url = url;
    const platform::HttpResult refused = platform::HttpClient::Perform(request);
    EXPECT_FALSE(refused.transportOk);
    // The error text must mention SSL, so a timeout or a refused connection cannot pass for a
    // certificate check.
    EXPECT_NE(refused.error.find("SSL"), std::string::npos) << refused.error;
}

}  // namespace
