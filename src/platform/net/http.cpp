/*
 * Sends HTTP requests with libcurl and hands the answers back through Application::Post.
 * Http::Send wraps a request in a Transfer and gives it to the one Client, whose thread takes it
 * in through Admit and drives it with curl's multi interface. A finished transfer goes to
 * Redirected, which may start it again, and otherwise to Finish. New transfers, the quit time and
 * the trusted authorities pass between threads under a mutex, and cancellation through an atomic
 * flag. Quit gives running posts a short grace and then joins the thread.
 */
#include "platform/net/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <list>
#include <mutex>
#include <thread>

#include "platform/core/application.h"
#include "platform/core/text.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// The status line and headers of one answer.
constexpr std::size_t kLargestHeaders = 64 << 10;
constexpr int kMostRedirects = 8;
/// How long a quitting program waits for its last posts.
constexpr std::chrono::milliseconds kQuitGrace(500);

std::mutex authoritiesMutex;
std::string authorities;

/// What a redirect must keep: the scheme, the host and the port.
std::optional<std::array<std::string, 3>> OriginOf(const char* url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url, 0) != CURLUE_OK) return std::nullopt;
    std::array<std::string, 3> origin;
    const CURLUPart parts[] = {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT};
    for (std::size_t i = 0; i < origin.size(); ++i) {
        char* part = nullptr;
        // The scheme's usual port is filled in where the address names none, so an https address
        // with :443 and one without have the same origin.
        if (curl_url_get(parsed.get(), parts[i], &part, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
        origin[i] = ToLower(part);
        curl_free(part);
    }
    return origin;
}

/// The host of the address as curl reads it, in lower case, with an IPv6 address in brackets.
std::optional<std::string> HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    std::string text = ToLower(host);
    curl_free(host);
    return text;
}

// Curl keeps bare pointers into a configured transfer, as the callbacks' target and for the body
// to post. From Configure on it must therefore stay at its place in memory.
struct Transfer {
    void Configure();
    /// Whether the answer is a redirect that is followed; the transfer then needs configuring again.
    bool Redirected(CURLcode result);
    void Finish(CURLcode result);

    HttpRequest request;
    // Shared with the HttpCall; null for a request that was sent without a callback.
    std::shared_ptr<std::atomic<bool>> cancelled;
    std::function<void(const HttpResponse&)> onDone;
    HttpResponse response;
    std::size_t headerBytes = 0;
    int redirects = 0;
    /// Set when the transfer was stopped on our side, and says why.
    std::string refusal;
    // Declared before the handle and so destroyed after it, because curl needs the header lines
    // for as long as the handle may use them.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
};

// Curl aborts the transfer when this returns another number than count, and refusal keeps the real
// reason for Finish. The body never outgrows the limit, so the subtraction cannot wrap: with a
// limit of 10 and 8 bytes held, 2 more fit and 3 are refused.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    Transfer& transfer = *static_cast<Transfer*>(target);
    std::string& body = transfer.response.body;
    if (count > transfer.request.largestBody - body.size()) {
        transfer.refusal = fmt::format("The answer is longer than {} bytes", transfer.request.largestBody);
        std::string().swap(body);
        return 0;
    }
    body.append(bytes, count);
    return count;
}

std::size_t CountHeader(char*, std::size_t, std::size_t count, void* target) {
    Transfer& transfer = *static_cast<Transfer*>(target);
    transfer.headerBytes += count;
    if (transfer.headerBytes <= kLargestHeaders) return count;
    transfer.refusal = fmt::format("The answer's headers are longer than {} bytes", kLargestHeaders);
    return 0;
}

// Builds a new handle from the request, for the first attempt and for each followed redirect
// alike, so the timeout starts anew with each. The old handle must have left the multi handle
// before this destroys it.
void Transfer::Configure() {
    handle.reset(curl_easy_init());
    headerLines.reset();
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by Redirected, which looks where each one leads first.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // What goes to this machine never goes through a proxy, which may be another.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, Http::NamesThisMachine(request.url) ? "*" : "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    // Stops an answer whose announced length is too great before its body is read; AppendToBody
    // also catches one that announces none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.largestBody));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, CountHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    {
        const std::lock_guard lock(authoritiesMutex);
        if (!authorities.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, authorities.c_str());
    }
    if (request.body) {
        // Without the size curl would take the body for a zero-terminated string and cut it at its
        // first zero byte.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    }
    for (const auto& [name, value] : request.headers) {
        // The append returns the head of the list, mostly the same one as before. The old head is
        // released first, or reset would free the list that it is given.
        headerLines.reset(curl_slist_append(headerLines.release(), (name + ": " + value).c_str()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerLines.get());
}

bool Transfer::Redirected(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    char* target = nullptr;
    const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    if (result != CURLE_OK || !redirect ||
        curl_easy_getinfo(handle.get(), CURLINFO_REDIRECT_URL, &target) != CURLE_OK || target == nullptr) {
        return false;
    }
    const auto from = OriginOf(request.url.c_str());
    if (!from || from != OriginOf(target)) {
        refusal = "A redirect to another host, port or scheme is not followed";
        return false;
    }
    // The eighth redirect is still followed, and the ninth is refused.
    if (++redirects > kMostRedirects) {
        refusal = "Too many redirects";
        return false;
    }
    // Copied here, because the target's text belongs to the handle that Configure replaces.
    request.url = target;
    // As browsers do: a 303 asks for a GET, and so do the older two after a POST.
    if (status == 303 || (request.body && status != 307 && status != 308)) request.body.reset();
    // The redirect's own body and headers must not count towards the limits of the answer that
    // follows.
    response.body.clear();
    headerBytes = 0;
    return true;
}

void Transfer::Finish(CURLcode result) {
    if (!onDone) return;
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle.get(), CURLH_HEADER, -1, header));) {
        response.headers[ToLower(header->name)] = header->value;
    }
    // The order picks the most telling reason. After a stop by one of the callbacks curl reports
    // only a general write error, and a refused redirect ends with CURLE_OK and a 3xx status, so
    // refusal has to come before both.
    if (result == CURLE_FILESIZE_EXCEEDED) {
        response.error = fmt::format("The answer is longer than {} bytes", request.largestBody);
    } else if (!refusal.empty()) {
        response.error = refusal;
    } else if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
        response.error = fmt::format("HTTP status {}", status);
    }
    // The callback is posted and not called here on the transfer thread. The answer moves into the
    // closure, since the transfer itself is dropped right afterwards.
    Application::Post([done = std::exchange(onDone, {}), answer = std::move(response)] { done(answer); });
}

/// One thread drives all transfers. It starts with the first, so a game without servers never has it.
class Client {
public:
    // Once Quit has set quitAt, a new transfer is dropped and its onDone is not called.
    void Add(Transfer transfer) {
        const std::lock_guard lock(mutex);
        if (quitAt) return;
        // A null multi also says that no thread is running, as the two start together.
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
            if (!multi) return;
            quitAt = Clock::now() + kQuitGrace;
            curl_multi_wakeup(multi);
        }
        // Joined outside the lock: Admit needs the same mutex to see quitAt, and the thread could
        // otherwise never end.
        thread.join();
        while (!running.empty()) Drop(running.begin());
        curl_multi_cleanup(std::exchange(multi, nullptr));
        // A start of the engine that follows in the same process starts the thread again with its first transfer.
        const std::lock_guard lock(mutex);
        arriving.clear();
        quitAt.reset();
    }

private:
    void Serve() {
        while (Admit()) {
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                const auto transfer =
                    std::ranges::find(running, message->easy_handle, [](Transfer& t) { return t.handle.get(); });
                if (transfer->Redirected(message->data.result)) {
                    // Taken out before Configure destroys this handle; the new one then has to be
                    // added in its place.
                    curl_multi_remove_handle(multi, transfer->handle.get());
                    transfer->Configure();
                    curl_multi_add_handle(multi, transfer->handle.get());
                    continue;
                }
                // The result is read before Drop, because curl's message does not outlive the
                // removal of its handle.
                transfer->Finish(message->data.result);
                Drop(transfer);
            }
            for (auto next = running.begin(); next != running.end();) {
                // The loop's iterator steps on first, since Drop erases the element that it stood
                // on.
                if (const auto transfer = next++; transfer->cancelled && *transfer->cancelled) Drop(transfer);
            }
            // Waits for traffic or a wakeup, but for 100 ms at most, which bounds how late a set
            // cancelled flag or the end of the grace time is noticed.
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
        // Splicing hands over the list nodes themselves, so the addresses that Configure gave to
        // curl stay valid.
        running.splice(running.end(), arriving);
        const auto isPost = [](const Transfer& transfer) { return transfer.request.body.has_value(); };
        // While quitting, only a running request with a body keeps the loop going, and no longer
        // than the grace time; the others do not hold up the end.
        return !quitAt || (Clock::now() < *quitAt && std::ranges::any_of(running, isPost));
    }

    void Drop(std::list<Transfer>::iterator transfer) {
        curl_multi_remove_handle(multi, transfer->handle.get());
        running.erase(transfer);
    }

    std::mutex mutex;
    std::list<Transfer> arriving;
    std::optional<Clock::time_point> quitAt;
    // Used by the thread without a lock; Quit touches it only after the join.
    std::list<Transfer> running;
    CURLM* multi = nullptr;
    std::thread thread;
};

Client& TheClient() {
    // Never destroyed, because the destructor of a std::thread that is still joinable at exit
    // would terminate the program.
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
    // Checked when the posted answer is delivered, not when it arrives, so an owner that died or a
    // call that was cancelled in between hears nothing.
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

void Http::TrustOnly(std::string certificateFile) {
    const std::lock_guard lock(authoritiesMutex);
    // Takes effect with the next Configure; a transfer that is already configured keeps its
    // setting.
    authorities = std::move(certificateFile);
}

bool Http::NamesThisMachine(const std::string& url) {
    const std::optional<std::string> host = HostOf(url);
    if (!host) return false;
    if (*host == "localhost") return true;
    in_addr four{};
    // The whole 127.x.x.x range counts, so only the top byte is compared: 0x7F000001 shifted by 24
    // is 0x7F, which is 127. Names other than localhost are not looked up.
    if (inet_pton(AF_INET, host->c_str(), &four) == 1) return (ntohl(four.s_addr) >> 24) == 127;
    in6_addr six{};
    // The host has an IPv6 address in brackets, which inet_pton does not accept: "[::1]" becomes
    // "::1".
    const std::string bare = host->size() > 2 && host->front() == '[' && host->back() == ']'
                                 ? host->substr(1, host->size() - 2)
                                 : std::string();
    return inet_pton(AF_INET6, bare.c_str(), &six) == 1 && IN6_IS_ADDR_LOOPBACK(&six);
}

}  // namespace engine
