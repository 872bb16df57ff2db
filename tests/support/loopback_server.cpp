/*
 * Runs an HTTP or HTTPS server inside the test's process and answers each request from a list that
 * the test fills. Handle has Record log the request and copy out the matching answer under the
 * mutex, then acts on the copy without the lock, so that a hanging handler blocks neither Serve
 * nor Requests. Hanging and endless answers watch the future `closing`, which the destructor
 * fulfils before the state goes, since stopping the server waits for its handlers. Over HTTPS the
 * state also makes a key and a certificate, and keeps the certificate in a temporary file for
 * clients to load.
 */
#include "support/loopback_server.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <list>
#include <mutex>
#include <stdexcept>

#include "support/serving_thread.h"

namespace engine {
namespace {

/// A key and a certificate for 127.0.0.1 that signs itself, valid for a day.
struct Identity {
    Identity() {
        if (!key || !certificate) throw std::runtime_error("No key or certificate for the HTTPS server");
        X509* made = certificate.get();
        // Versions count from zero: 2 means X.509 v3, which the extensions below need.
        X509_set_version(made, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
        // Starts a minute in the past, so that a clock that runs slightly behind still finds it
        // valid.
        X509_gmtime_adj(X509_getm_notBefore(made), -60);
        X509_gmtime_adj(X509_getm_notAfter(made), 24 * 3600);
        X509_set_pubkey(made, key.get());
        X509_NAME* name = X509_get_subject_name(made);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(made, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, made, made, nullptr, nullptr, 0);
        // Clients match an IP address against the alternative names, not the CN. CA:TRUE lets the
        // certificate act as its own trusted root.
        for (const auto& [nid, value] :
             {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, {NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(made, extension, -1);
            // X509_add_ext added a copy, so this one is still ours to free.
            X509_EXTENSION_free(extension);
        }
        // Signing comes last, because the signature covers everything set above.
        if (X509_sign(made, key.get(), EVP_sha256()) == 0) throw std::runtime_error("The certificate was not signed");
    }

    void WriteTo(const std::string& path) const {
        const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "w"), std::fclose);
        if (!file || PEM_write_X509(file.get(), certificate.get()) == 0) {
            throw std::runtime_error("Cannot write " + path);
        }
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

std::unique_ptr<httplib::Server> MakeServer(LoopbackServer::Scheme scheme, const Identity& identity) {
    if (scheme == LoopbackServer::Scheme::Http) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get());
}

}  // namespace

struct LoopbackServer::State {
    explicit State(Scheme scheme) : server(MakeServer(scheme, identity)) {
        if (scheme == Scheme::Https) {
            // The port is already bound here, and having it in the name keeps servers that run at
            // the same time from sharing a file.
            certificateFile = std::filesystem::temp_directory_path().string() + "/loopback-" +
                              std::to_string(serving.Port()) + ".pem";
            identity.WriteTo(certificateFile);
        }
    }
    ~State() {
        if (!certificateFile.empty()) std::remove(certificateFile.c_str());
    }

    // Logs the request even if no answer fits it. The newest answer is tried first and the first
    // fitting start wins, not the longest: after Serve("/a/b") and then Serve("/a"), a request for
    // /a/b gets the answer of "/a".
    Answer Record(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        Request& seen = requests.emplace_back(
            Request{request.method, request.target, request.get_header_value("Content-Type"), request.body, {}});
        for (const auto& [name, value] : request.headers) {
            std::string lower = name;
            for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            // A header sent more than once keeps one value, the last one met.
            seen.headers[lower] = value;
        }
        for (const auto& [pathStart, answer] : answers) {
            if (request.path.starts_with(pathStart)) return answer;
        }
        return {.status = 404};
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const Answer answer = Record(request);
        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        // set_redirect sets the status as well, so it is given the answer's own; one outside the
        // 3xx range, such as the default 200, becomes 302.
        if (!answer.redirectTo.empty()) response.set_redirect(answer.redirectTo, answer.status);
        // Once let go, the handler carries on and sets the body as for an ordinary answer.
        if (answer.fault == Fault::Hang) closing.wait();
        if (answer.fault == Fault::Endless) {
            // Sent in chunks until the client goes or the server closes.
            return response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                const std::string block(64 << 10, 'x');
                // The wait of zero seconds only asks whether the server is closing. A write that
                // fails because the client has gone ends the body too.
                return closing.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
                       sink.write(block.data(), block.size());
            });
        }
        if (answer.fault != Fault::CutOff) return response.set_content(answer.body, "text/plain");
        // One byte more is promised than ever comes.
        response.set_content_provider(answer.body.size() + 1, "text/plain",
                                      [answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          // For the body "abc" the length promised is 4; 3 bytes
                                          // go out, and returning false breaks the transfer off.
                                          // The answer is captured by value because this runs
                                          // after Handle has returned.
                                          sink.write(answer.body.data(), answer.body.size());
                                          return false;
                                      });
    }

    std::promise<void> close;
    std::shared_future<void> closing = close.get_future();
    // Guards answers and requests, which the server's threads and the test both use.
    std::mutex mutex;
    std::list<std::pair<std::string, Answer>> answers;
    std::vector<Request> requests;
    // Must stay before the server, which is built from its key and certificate.
    Identity identity;
    std::unique_ptr<httplib::Server> server;
    std::string certificateFile;
    // Last, so that it stops serving before anything a handler uses goes.
    ServingThread serving{*server, std::bind_front(&State::Handle, this)};
};

LoopbackServer::LoopbackServer(Scheme scheme) : state(std::make_unique<State>(scheme)) {}

// A handler that hangs is let go first.
LoopbackServer::~LoopbackServer() { state->close.set_value(); }

std::string LoopbackServer::Url(const std::string& path) const { return state->serving.Url(path); }

std::string LoopbackServer::CertificateFile() const { return state->certificateFile; }

void LoopbackServer::Serve(const std::string& pathStart, Answer answer) {
    const std::lock_guard lock(state->mutex);
    state->answers.emplace_front(pathStart, std::move(answer));
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

}  // namespace engine
