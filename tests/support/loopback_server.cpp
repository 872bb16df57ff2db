#include "support/loopback_server.h"

#include <httplib.h>

#include <future>

namespace engine {

struct LoopbackServer::State {
    Answer Record(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        for (const auto& [pathStart, answer] : answers) {
            if (request.path.starts_with(pathStart)) return answer;
        }
        return {.status = 404};
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const Answer answer = Record(request);
        response.status = answer.status;
        if (!answer.redirectTo.empty()) response.set_redirect(answer.redirectTo);
        if (answer.fault == Fault::Hang) closing.wait();
        if (answer.fault != Fault::CutOff) return response.set_content(answer.body, "text/plain");
        // One byte more is promised than ever comes.
        response.set_content_provider(answer.body.size() + 1, "text/plain",
                                      [answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(answer.body.data(), answer.body.size());
                                          return false;
                                      });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> close;
    std::shared_future<void> closing = close.get_future();
    std::mutex mutex;
    std::list<std::pair<std::string, Answer>> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto handle = std::bind_front(&State::Handle, state.get());
    state->server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    state->close.set_value();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::Serve(const std::string& pathStart, Answer answer) {
    const std::lock_guard lock(state->mutex);
    state->answers.emplace_front(pathStart, std::move(answer));
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

}  // namespace engine
