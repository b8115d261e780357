/*
 * Runs the HTTP client against a TLS server inside the test process. A request goes out through
 * Send(), moves on as the world steps, and its HttpCall then holds the response; Ask() does this
 * in a single step. The server's record of requests shows what really reached it, which matters
 * where nothing should have been sent. One time-out test runs on simulated time, while the last
 * builds a world of its own and feeds it the time measured on the machine's clock.
 */
#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"
#include "support/TlsServer.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using test::ServedRequest;
using test::ServerAnswer;

class HttpClientTest : public test::WorldTest {
protected:
    // The body runs once the members exist, so the server may be used here although it is declared
    // further down.
    HttpClientTest() { server.Trust(); }

    HttpResponse Ask(HttpRequest request) {
        const HttpCall call = PerWorld<HttpClient>().Send(std::move(request));
        // Not even a refused request is done before the world steps, so callers may rely on an
        // answer never arriving within Send().
        EXPECT_FALSE(call.IsDone());
        Step();
        EXPECT_TRUE(call.IsDone());
        return call.response();
    }

    test::TlsServer server{[](const ServedRequest& request) -> ServerAnswer {
        if (request.target == "/moved") {
            return {.status = 307, .headers = {{"Location", "/"}}};
        }
        return {.body = "hello",
                .fault = request.target == "/silent" ? ServerAnswer::Fault::Silence : ServerAnswer::Fault::None};
    }};
};

TEST_F(HttpClientTest, PostsAndCapsTheAnswer) {
    // No method is named; the body alone makes this a POST.
    EXPECT_EQ(Ask({.url = server.Url("/a?b=c"), .headers = {{"X-Key", "k"}}, .body = "text"}).body, "hello");
    const ServedRequest seen = server.requests().at(0);
    // Joined so that one comparison covers the method, the target with its query, the header and
    // the body.
    EXPECT_EQ(seen.method + seen.target + seen.headers.at("X-Key") + seen.body, "POST/a?b=cktext");

    // "hello" has 5 bytes: a limit of 5 lets it through, and one of 4 turns the answer into an
    // error.
    EXPECT_TRUE(Ask({.url = server.Url(), .maxAnswerBytes = 5}).Succeeded());
    EXPECT_EQ(Ask({.url = server.Url(), .maxAnswerBytes = 4}).result, HttpResult::DataProcessingError);
}

TEST_F(HttpClientTest, AKeyIsNeitherRedirectedNorAllowedToAddHeaders) {
    // With a header of its own the request is not passed on: the caller gets the 307 itself and
    // the server sees one request. Without the header, the same address is followed to "hello".
    EXPECT_EQ(Ask({.url = server.Url("/moved"), .headers = {{"X-Key", "k"}}}).status, 307);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(Ask({.url = server.Url("/moved")}).body, "hello");
    // The line break in the value would start a second header, so the request is refused with an
    // exception instead of a response.
    EXPECT_THROW(Ask({.url = server.Url(), .headers = {{"X-Key", "k\r\nHost: other"}}}), std::invalid_argument);
}

TEST_F(HttpClientTest, RefusesStrangersWrongNamesAndOtherSchemes) {
    const test::TlsServer misnamed({}, "DNS:other.example");
    EXPECT_EQ(Ask({.url = misnamed.Url()}).result, HttpResult::ConnectionError);
    // Before this the certificate is unknown. Afterwards it is trusted but names another host than
    // the URL does, so the connection must still fail.
    misnamed.Trust();
    EXPECT_EQ(Ask({.url = misnamed.Url()}).result, HttpResult::ConnectionError);
    EXPECT_TRUE(misnamed.requests().empty());

    // None of these is plain HTTP to this machine, though they resemble it. The second only begins
    // like the loopback address, and in the third "localhost" is a user name before the real host.
    for (const char* url : {"http://game.example/", "http://127.0.0.1.example/", "http://localhost@game.example/",
                            "file://localhost/etc/hostname"}) {
        EXPECT_EQ(Ask({.url = url}).error, "Unsupported protocol") << url;
    }
    // Plain HTTP to the loopback address passes the check of the scheme, so whatever comes of this
    // port, it is not that error.
    EXPECT_NE(Ask({.url = "http://127.0.0.1:1/"}).error, "Unsupported protocol");
}

TEST_F(HttpClientTest, SendsNothingOfflineOrOnceCancelled) {
    (void)PerWorld<HttpClient>().Send({.url = server.Url()});
    Step();
    PerWorld<HttpClient>().offline = true;
    EXPECT_EQ(Ask({.url = server.Url()}).result, HttpResult::ConnectionError);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, ATimeOutTakesItsSimulatedTime) {
    PerWorld<HttpClient>().patienceSeconds = 0.1;
    const HttpCall call = PerWorld<HttpClient>().Send({.url = server.Url("/silent"), .timeoutSeconds = 5});
    ASSERT_TRUE(StepUntil([&] { return call.IsDone(); }));
    // The time-out follows the world's clock and ends the call at 5 seconds, give or take a frame.
    EXPECT_NEAR(Time().realTime(), 5, Frame);
    EXPECT_EQ(call.response().result, HttpResult::ConnectionError);
}

TEST_F(HttpClientTest, ATimeOutCountsOnlyTheTimeInWhichTheRequestCouldMove) {
    // A world on the machine's clock, as the game's is, paused as a minimised window is.
    world.reset();
    // The old world is reset first, because a plain assignment would build the new one while the
    // old still had the data folder.
    world = std::make_unique<World>(WorldOptions{.dataFolder = data.path()});
    server.Trust();
    const auto runFor = [this](double seconds) {
        using Steady = std::chrono::steady_clock;
        const Steady::time_point end =
            Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
        for (Steady::time_point last = Steady::now(); Steady::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const Steady::time_point now = Steady::now();
            // Each step gets the time measured since the last one, so a sleep that takes longer
            // than 10 milliseconds does not make the world's clock fall behind.
            world->Step(std::chrono::duration<double>(now - last).count());
            last = now;
        }
    };
    server.SetHandler([](const ServedRequest& request) {
        if (request.target == "/slow") {
            // Half a second lies within the time-out of 1 second and well within the pause of 1.5,
            // so the answer is waiting when the world returns.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        return ServerAnswer{.fault =
                                request.target == "/silent" ? ServerAnswer::Fault::Silence : ServerAnswer::Fault::None};
    });

    // Away for longer than its time-out, yet it had only the pause's moment to move: the answer is taken on return.
    const HttpCall slow = PerWorld<HttpClient>().Send({.url = server.Url("/slow"), .timeoutSeconds = 1});
    world->Step(0);
    world->SetPaused(true);
    EXPECT_FALSE(slow.IsDone());
    runFor(1.5);
    world->SetPaused(false);
    runFor(0.1);
    ASSERT_TRUE(slow.IsDone());
    EXPECT_TRUE(slow.response().Succeeded()) << slow.response().error;

    // A silent server still runs out the time-out, measured from the return.
    const HttpCall silent = PerWorld<HttpClient>().Send({.url = server.Url("/silent"), .timeoutSeconds = 1});
    world->SetPaused(true);
    runFor(1.5);
    world->SetPaused(false);
    // Half a second after the return the call must still be open, although 2 seconds have passed
    // since it was sent. Another 0.8 makes 1.3, beyond the time-out of 1.
    runFor(0.5);
    EXPECT_FALSE(silent.IsDone());
    runFor(0.8);
    ASSERT_TRUE(silent.IsDone());
    EXPECT_EQ(silent.response().result, HttpResult::ConnectionError);
    EXPECT_EQ(silent.response().error, "Timeout was reached");
}

}  // namespace
}  // namespace engine
