/*
 * Plays a snapshot service over HTTP for tests, with its archives in a map by name. Handle logs
 * each request, then lets a reply or download that the test has queued take the place of the real
 * answer once. Login checks the credentials in the headers and hands out the token, which listing,
 * uploading and deleting then need in their query. One mutex is held for the whole of each request
 * and by the test's accessors, so both sides see the state only between requests.
 */
#include "support/snapshot_service.h"

#include "support/serving_thread.h"

#include <fmt/format.h>

#include <cctype>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace engine {

namespace {

// Percent-encodes a name byte by byte for use in a URL: "a b/c" becomes "a%20b%2Fc". The unsigned
// char keeps bytes above 127 valid for isalnum and two digits long in hex.
std::string Escaped(const std::string& name) {
    std::string text;
    for (const unsigned char c : name) {
        text += std::isalnum(c) || c == '-' || c == '_' || c == '.' ? std::string(1, static_cast<char>(c))
                                                                    : fmt::format("%{:02X}", c);
    }
    return text;
}

}  // namespace

struct SnapshotService::State {
    State(std::string username, std::string password) : username(std::move(username)), password(std::move(password)) {}

    std::string username;
    std::string password;
    std::string token = "c0ffee-session";
    // Guards the requests, archives, download and replies. The credentials and the token do not
    // change after construction and are read without it.
    mutable std::mutex mutex;
    std::vector<Request> requests;
    // Sorted by name, which is also the order of the list sent to clients and of Names.
    std::map<std::string, std::string> archives;
    std::optional<std::pair<std::string, std::string>> download;
    std::map<std::string, std::string> replies;
    httplib::Server server;
    // Last, so that it stops serving before anything a handler uses goes.
    ServingThread serving{server, std::bind_front(&State::Handle, this)};

    // Looks at the raw target because position counts: the token must open the query with
    // bundle_id right behind it. "?TOKEN&bundle_id=x" passes, "?bundle_id=x&TOKEN" does not.
    bool Authorised(const httplib::Request& request) const {
        return request.target.find("?" + token + "&bundle_id=") != std::string::npos;
    }

    // Hands out a queued reply once; the caller must hold the mutex. Starts are tried in sorted
    // order, so with both "/files" and "/files/a" queued, a request for /files/a uses up "/files"
    // first.
    std::optional<std::string> TakeReply(const std::string& path) {
        for (auto it = replies.begin(); it != replies.end(); ++it) {
            if (path.starts_with(it->first)) {
                // Copied before the erase, which destroys the entry.
                std::string body = it->second;
                replies.erase(it);
                return body;
            }
        }
        return std::nullopt;
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back({request.method, request.target, request.get_header_value("login-username"),
                            request.get_header_value("login-password")});
        // Comes before the login and token checks, so a queued reply can stand in for those
        // answers too.
        if (auto reply = TakeReply(request.path)) return response.set_content(*reply, "application/json");
        const auto json = [&](const std::string& body) { response.set_content(body, "application/json"); };
        if (request.path == "/saved_data_manager/login") {
            const bool right = request.get_header_value("login-username") == username &&
                               request.get_header_value("login-password") == password;
            return json(right ? R"({"status":"success","SID":")" + token + "\"}" : R"({"status":"failed"})");
        }
        if (request.path.starts_with("/files/")) {
            // Taken before the name is looked up, so it is served even for a snapshot that does
            // not exist.
            if (download) {
                response.set_content(download->first, download->second);
                download.reset();
                return;
            }
            // The path arrives already decoded, which undoes Escaped; 7 is the length of
            // "/files/".
            const auto found = archives.find(request.path.substr(7));
            if (found == archives.end()) return json(R"({"status":"failed"})");
            return response.set_content(found->second, "application/zip");
        }
        // Login and downloads are answered above, so the URLs in the list work without a token.
        if (!Authorised(request)) return json(R"({"status":"unauthenticated"})");
        if (request.path == "/saved_data_manager/get") {
            std::string files;
            for (const auto& [name, bytes] : archives) {
                files += std::string(files.empty() ? "" : ",") + R"({"creation_date":"2026-12-24 10:30:00","name":")" +
                         name + R"(","url":")" + serving.Url("/files/" + Escaped(name)) + "\"}";
            }
            return json(R"({"status":"success","files":[)" + files + "]}");
        }
        if (request.path == "/saved_data_manager/upload") {
            // Wants exactly one part, whose field is the snapshot's name: field "Monday" must
            // carry the file "Monday.zip". A name that is already stored gets the new content.
            if (request.files.size() != 1) return json(R"({"status":"failed"})");
            const auto& [field, file] = *request.files.begin();
            if (file.filename != field + ".zip" || file.content_type != "application/zip") {
                return json(R"({"status":"failed"})");
            }
            archives[field] = file.content;
            return json(R"({"status":"success"})");
        }
        if (request.path == "/saved_data_manager/delete") {
            const bool erased = archives.erase(request.get_param_value("file")) > 0;
            return json(erased ? R"({"status":"success"})" : R"({"status":"failed"})");
        }
        response.status = 404;
    }
};

SnapshotService::SnapshotService(std::string username, std::string password)
    : state(std::make_unique<State>(std::move(username), std::move(password))) {}

// Defined here because the unique_ptr can destroy State only where its definition is known.
SnapshotService::~SnapshotService() = default;

std::string SnapshotService::Url() const { return state->serving.Url(); }
std::string SnapshotService::Token() const { return state->token; }

std::vector<SnapshotService::Request> SnapshotService::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

std::vector<std::string> SnapshotService::Names() const {
    const std::lock_guard lock(state->mutex);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : state->archives) names.push_back(name);
    return names;
}

void SnapshotService::ServeDownload(std::string body, std::string contentType) {
    const std::lock_guard lock(state->mutex);
    state->download = {std::move(body), std::move(contentType)};
}

void SnapshotService::ServeReply(std::string pathStart, std::string body) {
    const std::lock_guard lock(state->mutex);
    // A second reply for the same start replaces one still waiting; they do not queue up.
    state->replies[std::move(pathStart)] = std::move(body);
}

}  // namespace engine
