#include "support/loopback_server.h"

#include "support/serving_thread.h"

#include <functional>
#include <future>
#include <list>
#include <mutex>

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

    std::promise<void> close;
    std::shared_future<void> closing = close.get_future();
    std::mutex mutex;
    std::list<std::pair<std::string, Answer>> answers;
    std::vector<Request> requests;
    httplib::Server server;
    // Last, so that it stops serving before anything a handler uses goes.
    ServingThread serving{server, std::bind_front(&State::Handle, this)};
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {}

// A handler that hangs is let go first.
LoopbackServer::~LoopbackServer() { state->close.set_value(); }

std::string LoopbackServer::Url(const std::string& path) const { return state->serving.Url(path); }

void LoopbackServer::Serve(const std::string& pathStart, Answer answer) {
    const std::lock_guard lock(state->mutex);
    state->answers.emplace_front(pathStart, std::move(answer));
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

}  // namespace engine
