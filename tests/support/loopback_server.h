#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A real HTTP server on a free port of this machine. It records every request, and answers 404 unless told otherwise.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path and the query, as they were sent.
        std::string target;
        std::string contentType;
        std::string body;
        /// By their names in lower case.
        std::map<std::string, std::string> headers;
    };
    /// A body that stops short of its length, a handler that waits until the server closes, and a body that never ends.
    enum class Fault { None, CutOff, Hang, Endless };
    struct Answer {
        std::string body = {};
        int status = 200;
        Fault fault = Fault::None;
        std::string redirectTo = {};
        std::vector<std::pair<std::string, std::string>> headers = {};
    };

    enum class Scheme { Http, Https };

    /// Over HTTPS it shows a certificate of its own for 127.0.0.1, which a client must be told to trust.
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    /// The PEM file of the HTTPS server's certificate; empty over HTTP.
    std::string CertificateFile() const;
    /// For every path that starts so; the latest call counts.
    void Serve(const std::string& pathStart, Answer answer);
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
