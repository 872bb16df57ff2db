#pragma once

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
    };
    enum class Fault { None, CutOff, Hang };
    struct Answer {
        std::string body = {};
        int status = 200;
        Fault fault = Fault::None;
        std::string redirectTo = {};
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    /// For every path that starts so; the latest call counts.
    void Serve(const std::string& pathStart, Answer answer);
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
