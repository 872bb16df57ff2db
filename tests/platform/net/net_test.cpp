/*
 * Tests the network layer: HTTP against servers on this machine, then URIs, host checks and
 * cryptography on fixed inputs. The HTTP tests first tell a LoopbackServer what to serve at each
 * path, then send through Fetch, which turns the callback into a plain return value. They look at
 * the response and often at the server's list of requests too, since a refused redirect must not
 * only fail but also leave the other server unasked.
 */
#include "platform/net/crypto.h"
#include "platform/net/http.h"
#include "platform/net/uri.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using namespace std::string_literals;
using Fault = LoopbackServer::Fault;

class HttpTest : public EngineTest {
protected:
    // Runs the engine until the callback has stored an answer, since Send returns before there is
    // one. If none comes, the test is marked as failed and goes on with an empty response.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::Send(std::move(request), Owner::Process(), [&](const HttpResponse& response) { answer = response; });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse());
    }

    LoopbackServer server;
};

TEST_F(HttpTest, CarriesHeadersAndBinaryBodiesBothWays) {
    // Without the s suffix the text would end at its zero byte, and the test would not show that
    // such bytes survive.
    server.Serve("/echo", {.body = "a\0\xff"s});
    const HttpResponse response = Fetch({server.Url("/echo?x=1"), "b\0\xfe"s, {{"Content-Type", "image/png"}}});
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "a\0\xff"s);
    EXPECT_EQ(response.headers.At("content-type"), "text/plain");
    EXPECT_THAT(server.Requests(),
                testing::ElementsAre(testing::FieldsAre("POST", "/echo?x=1", "image/png", "b\0\xfe"s, testing::_)));
}

TEST_F(HttpTest, AStartOfTheEngineAfterAShutdownSendsAgain) {
    server.Serve("/ping", {.body = "pong"});
    EXPECT_EQ(Fetch({server.Url("/ping")}).body, "pong");
    Application::Shutdown();
    Application::Start(options);
    // The server keeps running across the restart, so only the engine's side has to come up anew.
    EXPECT_EQ(Fetch({server.Url("/ping")}).body, "pong");
}

TEST_F(HttpTest, EveryKindOfFailureIsReported) {
    const std::string file = "file://" + Content::FullPath("project.yaml");
    server.Serve("/error", {.status = 500});
    server.Serve("/cut", {.body = "half", .fault = Fault::CutOff});
    server.Serve("/hang", {.fault = Fault::Hang});
    server.Serve("/escape", {.redirectTo = file});
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = LoopbackServer().Url();
    for (const std::string& url : {server.Url("/error"), server.Url("/cut"), server.Url("/hang"), server.Url("/escape"),
                                   file, closedPort, ""s}) {
        // The short limit matters for /hang, which would otherwise hold the test up; failures too
        // must arrive as an answer, or Fetch itself complains.
        EXPECT_FALSE(Fetch({.url = url, .timeoutSeconds = 0.5f}).Succeeded()) << url;
    }
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyToTheSameSchemeHostAndPort) {
    LoopbackServer other;
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    Http::TrustOnly(secure.CertificateFile());
    const std::string port = server.Url().substr(server.Url().rfind(':'));
    for (LoopbackServer* origin : {&server, &secure}) {
        origin->Serve("/here", {.body = "here"});
        origin->Serve("/moved", {.status = 307, .redirectTo = "/here"});
        origin->Serve("/seen", {.status = 303, .redirectTo = origin->Url("/here")});
        origin->Serve("/loop", {.redirectTo = "/loop"});
        origin->Serve("/away", {.redirectTo = other.Url("/here")});
    }
    server.Serve("/renamed", {.redirectTo = "http://localhost" + port + "/here"});
    // Dropping the 5 letters of "https" and putting "http" in front changes the scheme alone; host
    // and port stay the same.
    secure.Serve("/down", {.redirectTo = "http" + secure.Url("/here").substr(5)});
    const auto send = [&](const std::string& url) {
        return Fetch({.url = url, .body = "form", .headers = {{"login-password", "secret"}}, .timeoutSeconds = 5});
    };

    for (LoopbackServer* origin : {&server, &secure}) {
        const HttpResponse kept = send(origin->Url("/moved"));
        EXPECT_EQ(kept.body, "here");
        const HttpResponse asked = send(origin->Url("/seen"));
        EXPECT_EQ(asked.body, "here");
        const auto requests = origin->Requests();
        // Two sends with one redirect each: 0 and 2 are the first requests, 1 and 3 the ones that
        // followed the redirect.
        ASSERT_EQ(requests.size(), 4u);
        // A 307 repeats the request, a 303 asks for the page; both stay with the same server and keep the headers.
        EXPECT_THAT(requests[1], testing::FieldsAre("POST", "/here", testing::_, "form", testing::_));
        EXPECT_THAT(requests[3], testing::FieldsAre("GET", "/here", testing::_, "", testing::_));
        for (const auto& request : requests) EXPECT_EQ(request.headers.at("login-password"), "secret");
        // A page that redirects to itself has to end in a failure, not go round for good.
        EXPECT_FALSE(send(origin->Url("/loop")).Succeeded());
    }
    // Another port, another name for the same machine, and HTTP after HTTPS are each another server: none is asked.
    for (const std::string& url :
         {server.Url("/away"), server.Url("/renamed"), secure.Url("/away"), secure.Url("/down")}) {
        const std::size_t asked = server.Requests().size() + secure.Requests().size();
        const HttpResponse refused = send(url);
        EXPECT_FALSE(refused.Succeeded()) << url;
        EXPECT_THAT(refused.error, testing::HasSubstr("redirect")) << url;
        // The one new request is the one that was answered with the redirect. The server called
        // other is counted separately, after the loop.
        EXPECT_EQ(server.Requests().size() + secure.Requests().size(), asked + 1) << url;
    }
    EXPECT_THAT(other.Requests(), testing::IsEmpty());
    Http::TrustOnly("");
}

TEST_F(HttpTest, AnAnswerLongerThanItsRequestAllowsIsCutOffAtOnce) {
    server.Serve("/endless", {.fault = Fault::Endless});
    server.Serve("/short", {.body = std::string(1000, 'x')});
    std::vector<std::pair<std::string, std::string>> headers;
    // Each header takes at least 110 bytes, so a thousand make 110,000 or more, well over the
    // 65,536 allowed.
    for (int i = 0; i < 1000; ++i) headers.emplace_back("X-Filler-" + std::to_string(i), std::string(100, 'x'));
    server.Serve("/headers", {.headers = headers});
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse endless = Fetch({.url = server.Url("/endless"), .timeoutSeconds = 20, .largestBody = 1 << 20});
    // Half the request's own 20 seconds, so a pass shows that the bound of 1 << 20 = 1,048,576
    // bytes ended it and not the timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(endless.Succeeded());
    EXPECT_THAT(endless.error, testing::HasSubstr("longer than 1048576 bytes"));
    EXPECT_TRUE(endless.body.empty());
    // Declared or not, a length over the bound fails, and one within it passes.
    EXPECT_FALSE(Fetch({.url = server.Url("/short"), .largestBody = 999}).Succeeded());
    // The bound is inclusive: 1000 bytes pass at 1000 and fail at 999.
    EXPECT_TRUE(Fetch({.url = server.Url("/short"), .largestBody = 1000}).Succeeded());
    EXPECT_THAT(Fetch({.url = server.Url("/headers")}).error,
                testing::HasSubstr("headers are longer than 65536 bytes"));
}

TEST_F(HttpTest, NoAnswerReachesACancelledCallOrADeadOwner) {
    Entity& owner = Entity::Create("Owner");
    const auto fail = [](const HttpResponse&) { ADD_FAILURE(); };
    Http::Send({.url = server.Url()}, owner, fail);
    Http::Send({.url = server.Url()}, Owner::Process(), fail).Cancel();
    DestroyNow(owner);
    // Both calls above are already void. These two fetches keep the engine running long enough for
    // a stray answer to show up and fail the test.
    Fetch({.url = server.Url()});
    Fetch({.url = server.Url()});
}

TEST(UriTest, ParsesAndEscapes) {
    // Scheme and host become lower case, the user and the fragment go, and the port stays with the
    // host. The space is escaped, but %26 is not escaped a second time.
    EXPECT_THAT(*Uri::Parse("Game://me@Host:8/A b/?x=%26#end"),
                testing::FieldsAre("game", "host:8", "/A%20b/", "?x=%26"));
    // A scheme must be there and start with a letter; a space in the host or a raw line break is
    // refused, though a space in the path is not.
    for (const char* text : {"", "no scheme", "-rf://x", "1a://x", "://x", "a://b c/", "a://b/\nc"})
        EXPECT_FALSE(Uri::Parse(text)) << text;
    EXPECT_EQ(Uri::Escape("a-._~ &?/é"), "a-._~%20%26%3F%2F%C3%A9");
    // Hex digits count in either case, a plus stays a plus, and the broken %zz and cut-off %4 are
    // left as they stand.
    EXPECT_EQ(Uri::Unescape("%C3%a9+%zz%41%4"), "é+%zzA%4");
}

TEST(HttpHostTest, OnlyALoopbackAddressOrLocalhostNamesThisMachine) {
    for (const char* url : {"http://127.0.0.1", "http://127.5.5.5:19999/x", "http://localhost:8/", "http://LocalHost",
                            "http://[::1]:19999/", "http://user@127.0.0.1/", "https://127.255.255.254"}) {
        EXPECT_TRUE(Http::NamesThisMachine(url)) << url;
    }
    // Here the loopback address is only the start of a longer name, the user part, the path or the
    // query, and so does not name the host.
    for (const char* url : {"http://127.0.0.1.example.invalid:19999", "http://localhost.example",
                            "http://127.0.0.1@evil", "http://127.0.0.1:80@evil/", "http://evil/127.0.0.1",
                            "http://evil?127.0.0.1", "http://128.0.0.1", "http://[::2]", "http://[::ffff:10.0.0.1]",
                            "http://0.0.0.0", "http://mylocalhost", "http://", "not an address", ""}) {
        EXPECT_FALSE(Http::NamesThisMachine(url)) << url;
    }
}

TEST(CryptoTest, MatchesPublishedVectors) {
    using namespace crypto;
    // NIST SP 800-38A F.2.5, RFC 6070, FIPS 180-2 and RFC 4648.
    const std::string key = *FromBase64("YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=");
    const std::string vector = *FromBase64("AAECAwQFBgcICQoLDA0ODw==");
    const std::string plain = *FromBase64("a8G+4i5An5bpPX4Rc5MXKg==");
    const std::string cipher = *EncryptAes256(plain, key, vector);
    // Only the first 16 bytes are compared with the vector; decrypting below covers the whole
    // result.
    EXPECT_THAT(ToHex(cipher), testing::StartsWith("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(DecryptAes256(cipher, key, vector), plain);
    // One byte less is no longer a whole number of 16-byte blocks. The key below has 5 bytes where
    // AES-256 needs 32.
    EXPECT_FALSE(DecryptAes256(cipher.substr(1), key, vector));
    EXPECT_FALSE(EncryptAes256(plain, "short", vector));
    EXPECT_EQ(ToHex(DeriveKey("password", "salt", 4096, 20)), "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633");
    EXPECT_THAT(ToHex(Sha512("abc")), testing::StartsWith("ddaf35a193617abacc417349ae20413112e6fa4e89a97ea2"));
    EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
    // In turn: a missing pad, a character outside the alphabet, a pad in the middle, and nothing
    // but pads.
    for (const char* text : {"Zm9", "Zm9*", "Z=9v", "===="}) EXPECT_FALSE(FromBase64(text)) << text;
}

}  // namespace
}  // namespace engine
