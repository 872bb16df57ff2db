#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace engine {

/// Serves every GET and POST of a server on a free port of this machine, from a thread of its own, from construction
/// until destruction. One request a connection, so that a test sees each request as it was sent.
class ServingThread {
public:
    ServingThread(httplib::Server& server, const httplib::Server::Handler& handler) : server(server) {
        server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~ServingThread() {
        server.stop();
        thread.join();
    }
    ServingThread(const ServingThread&) = delete;
    ServingThread& operator=(const ServingThread&) = delete;

    int Port() const { return port; }
    std::string Url(const std::string& path = "") const {
        return (dynamic_cast<httplib::SSLServer*>(&server) ? "https" : "http") + std::string("://127.0.0.1:") +
               std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port = 0;
    std::thread thread;
};

}  // namespace engine
