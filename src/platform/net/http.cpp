#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <list>
#include <mutex>
#include <thread>

#include "platform/core/application.h"
#include "platform/core/text.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLargestBody = 64 << 20;
/// How long a quitting program waits for its last posts.
constexpr std::chrono::milliseconds kQuitGrace(500);

struct Transfer {
    void Configure();
    void Finish(CURLcode result);

    HttpRequest request;
    std::shared_ptr<std::atomic<bool>> cancelled;
    std::function<void(const HttpResponse&)> onDone;
    HttpResponse response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
};

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

void Transfer::Configure() {
    handle.reset(curl_easy_init());
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    if (request.body) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    }
    for (const auto& [name, value] : request.headers) {
        headerLines.reset(curl_slist_append(headerLines.release(), (name + ": " + value).c_str()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerLines.get());
}

void Transfer::Finish(CURLcode result) {
    if (!onDone) return;
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle.get(), CURLH_HEADER, -1, header));) {
        response.headers[ToLower(header->name)] = header->value;
    }
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
        response.error = fmt::format("HTTP status {}", status);
    }
    Application::Post([done = std::exchange(onDone, {}), answer = std::move(response)] { done(answer); });
}

/// One thread drives all transfers. It starts with the first, so a game without servers never has it.
class Client {
public:
    void Add(Transfer transfer) {
        const std::lock_guard lock(mutex);
        if (quitAt) return;
        if (!multi) {
            multi = curl_multi_init();
            curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 4L);
            thread = std::thread(&Client::Serve, this);
        }
        arriving.push_back(std::move(transfer));
        curl_multi_wakeup(multi);
    }

    void Quit() {
        {
            const std::lock_guard lock(mutex);
            quitAt = Clock::now() + kQuitGrace;
            if (!multi) return;
            curl_multi_wakeup(multi);
        }
        thread.join();
        while (!running.empty()) Drop(running.begin());
        curl_multi_cleanup(std::exchange(multi, nullptr));
    }

private:
    void Serve() {
        while (Admit()) {
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                const auto transfer =
                    std::ranges::find(running, message->easy_handle, [](Transfer& t) { return t.handle.get(); });
                transfer->Finish(message->data.result);
                Drop(transfer);
            }
            for (auto next = running.begin(); next != running.end();) {
                if (const auto transfer = next++; transfer->cancelled && *transfer->cancelled) Drop(transfer);
            }
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    }

    /// Starts the new transfers; false when it is time to stop.
    bool Admit() {
        const std::lock_guard lock(mutex);
        for (Transfer& transfer : arriving) {
            transfer.Configure();
            curl_multi_add_handle(multi, transfer.handle.get());
        }
        running.splice(running.end(), arriving);
        const auto isPost = [](const Transfer& transfer) { return transfer.request.body.has_value(); };
        return !quitAt || (Clock::now() < *quitAt && std::ranges::any_of(running, isPost));
    }

    void Drop(std::list<Transfer>::iterator transfer) {
        curl_multi_remove_handle(multi, transfer->handle.get());
        running.erase(transfer);
    }

    std::mutex mutex;
    std::list<Transfer> arriving;
    std::optional<Clock::time_point> quitAt;
    std::list<Transfer> running;
    CURLM* multi = nullptr;
    std::thread thread;
};

Client& TheClient() {
    [[clang::no_destroy]] static Client client;
    return client;
}

const PhaseHook quitAtShutdown(Phase::Shutdown, [] { TheClient().Quit(); }, 200);

}  // namespace

HttpCall Http::Send(HttpRequest request, Owner owner, std::function<void(const HttpResponse&)> onDone) {
    HttpCall call;
    call.cancelled = std::make_shared<std::atomic<bool>>(false);
    Transfer transfer;
    transfer.request = std::move(request);
    transfer.cancelled = call.cancelled;
    transfer.onDone = [owner, cancelled = call.cancelled, onDone = std::move(onDone)](const HttpResponse& response) {
        if (owner.id.IsAlive() && !*cancelled) onDone(response);
    };
    TheClient().Add(std::move(transfer));
    return call;
}

void Http::Send(HttpRequest request) {
    Transfer transfer;
    transfer.request = std::move(request);
    TheClient().Add(std::move(transfer));
}

}  // namespace engine
