#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ordered_map.h"

namespace engine {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, else a GET.
    std::optional<std::string> body = {};
    OrderedMap<std::string, std::string> headers = {};
    /// For the whole exchange, on the system's clock.
    float timeoutSeconds = 60;
    /// A longer answer fails the request as soon as it passes this, and none of it is kept. Set it to what the
    /// request carries: whatever a server sends, the game holds no more.
    std::size_t largestBody = 256 << 10;
};

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }

    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// With lower-case names.
    OrderedMap<std::string, std::string> headers;
    /// Says what went wrong: no connection, a time-out, a cut-off or overlong answer, a redirect that is not followed
    /// or a status outside 200 to 299.
    std::string error;
};

/// A request on its way.
class HttpCall {
public:
    /// Drops the connection; the callback does not run.
    void Cancel() const {
        if (cancelled) *cancelled = true;
    }

private:
    friend class Http;
    std::shared_ptr<std::atomic<bool>> cancelled;
};

/// HTTP and HTTPS, with verified certificates; every other scheme fails. A redirect is followed only to the same
/// scheme, host and port, so that what a request carries (its headers, its body, a token in its address) never goes
/// anywhere but where it was sent; any other fails the request without a connection to its target.
class Http {
public:
    /// `onDone` runs on the main thread in a later frame, if its owner still lives.
    static HttpCall Send(HttpRequest request, Owner owner, std::function<void(const HttpResponse&)> onDone);
    /// Ignores the answer. Safe on any thread.
    static void Send(HttpRequest request);
    /// Whether the address's host, read as a request reads it, is this machine: a loopback address (127.0.0.0/8 or
    /// ::1) or "localhost". A name that only starts like one, as 127.0.0.1.example.org, is another machine.
    static bool NamesThisMachine(const std::string& url);
    /// For tests: the authorities whose certificates are trusted, as a PEM file, in place of the system's; empty
    /// gives back the system's.
    static void TrustOnly(std::string certificateFile);
};

}  // namespace engine
