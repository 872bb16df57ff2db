#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A snapshot service on a free port of this machine: one user, one session token, archives kept in memory.
class SnapshotService {
public:
    struct Request {
        std::string method;
        std::string target;
        std::string username;
        std::string password;
    };

    SnapshotService(std::string username, std::string password);
    ~SnapshotService();

    std::string Url() const;
    std::string Token() const;
    std::vector<Request> Requests() const;
    std::vector<std::string> Names() const;
    /// The next download of any snapshot gets this body and content type instead.
    void ServeDownload(std::string body, std::string contentType);
    /// The next reply of the path that starts so gets this body, sent as JSON.
    void ServeReply(std::string pathStart, std::string body);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
