/*
 * Drives Engine::WebRequest over HTTP against a server on the loopback interface and checks the
 * result, status, error text and where the reply's bytes end up. A test that sends creates a
 * World, sets up the request, calls Send and then runs frames until the request reports done.
 * Completion arrives through those frames, so without them a request stays unfinished however fast
 * the server answers. The server keeps the last body and key it got, which lets a test compare
 * both ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/Paths.h"
#include "platform/WebRequest.h"
#include "platform/World.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

namespace {

// The test's server: an event endpoint that keeps what it got, a missing page, a redirect, and
// replies of a given size with and without a length announced.
class LoopbackServer {
public:
    LoopbackServer() {
        httplib::Server& routes = server_.Routes();
        // Stores the body and key before the answer goes out, so a test that has waited for the
        // reply reads what its request sent.
        routes.Put("/events", [this](const httplib::Request& request, httplib::Response& response) {
            lastBody_ = request.body;
            lastKey_ = request.get_header_value("x-api-key");
            response.set_content("{\"status\":\"ok\"}", "application/json");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        routes.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/elsewhere");
        });
        routes.Get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("what was asked for", "text/plain");
        });
        // The digits in the path are the body's size, and set_content announces it: /sized/2097152
        // answers with 2097152 bytes and a matching Content-Length.
        routes.Get(R"(/sized/(\d+))",
                   [](const httplib::Request& request, httplib::Response& response) {
                       response.set_content(std::string(std::stoul(request.matches[1]), 'b'),
                                            "application/octet-stream");
                   });
        // Chunked: the client learns the size only as the bytes arrive.
        routes.Get(
            R"(/streamed/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
                const std::size_t total = std::stoul(request.matches[1]);
                response.set_chunked_content_provider(
                    "application/octet-stream",
                    [total, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                        // The count in sent lives on in the closure between calls, and the min
                        // cuts the last piece to what is left. A total of 2097152 goes out as 32
                        // pieces of 65536 bytes; a total of 0 gives one empty piece and ends at
                        // once.
                        const std::string piece(std::min<std::size_t>(65536, total - sent), 's');
                        sent += piece.size();
                        sink.write(piece.data(), piece.size());
                        if (sent == total)
                            sink.done();
                        return true;
                    });
            });
        server_.Start();
    }
    std::string Url(const std::string& path) const { return server_.Url(path); }
    std::string lastBody_, lastKey_;

private:
    // Declared after the strings its handler writes, so it is destroyed before them.
    TestSupport::LoopbackHttpServer server_;
};

// Runs frames until the request has been handed back to the main thread.
void RunUntilDone(Engine::World& world, const Engine::WebRequest& request) {
    // Gives up after 5000 frames, at least five seconds, without failing by itself; the caller has
    // to check IsDone or the result.
    for (int i = 0; i < 5000 && !request.IsDone(); ++i) {
        world.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A "file://" address would read or write local files and answer with no status at all.
TEST(WebRequest, RefusesSchemesOtherThanHttpAndHttps) {
    Engine::World world;
    for (const char* url : {"file:///dev/null", "ftp://127.0.0.1:9/x", "dict://127.0.0.1:9/"}) {
        auto request = Engine::WebRequest::Put(url, "{}");
        request->Send();
        RunUntilDone(world, *request);
        // A refused address still completes the request through the frame loop, so code waiting on
        // IsDone is not left hanging.
        ASSERT_TRUE(request->IsDone()) << url;
        EXPECT_FALSE(request->Succeeded()) << url;
        EXPECT_EQ(request->GetResult(), Engine::WebRequest::Result::ConnectionError) << url;
    }
}

TEST(WebRequest, CompletesOnTheMainThreadWithTheServersAnswer) {
    LoopbackServer server;
    Engine::World world;
    auto request = Engine::WebRequest::Put(server.Url("/events"), R"({"ev_name":"x"})");
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("x-api-key", "secret");
    bool callbackRan = false;
    const auto mainThread = std::this_thread::get_id();
    // The callback runs inside RunUntilDone, while the locals it captures by reference are alive.
    // Its own checks would be skipped silently if it never ran, so callbackRan is checked
    // afterwards.
    request->SetOnComplete([&](Engine::WebRequest& done) {
        callbackRan = true;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_TRUE(done.Succeeded());
    });
    request->Send();
    EXPECT_FALSE(request->IsDone());  // never done before the frame loop has seen it
    RunUntilDone(world, *request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(callbackRan);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "{\"status\":\"ok\"}");
    EXPECT_EQ(server.lastBody_, R"({"ev_name":"x"})");
    EXPECT_EQ(server.lastKey_, "secret");
}

TEST(WebRequest, ReportsProtocolAndConnectionErrors) {
    LoopbackServer server;
    Engine::World world;
    auto missing = Engine::WebRequest::Get(server.Url("/missing"));
    missing->Send();
    RunUntilDone(world, *missing);
    EXPECT_EQ(missing->GetResult(), Engine::WebRequest::Result::ProtocolError);
    EXPECT_EQ(missing->ResponseCode(), 404);

    // Counts on nothing listening on port 1 of the loopback interface: the connection fails before
    // any HTTP reply, and the reason is left in Error.
    auto refused = Engine::WebRequest::Get("http://127.0.0.1:1/nothing");
    refused->Send();
    RunUntilDone(world, *refused);
    EXPECT_EQ(refused->GetResult(), Engine::WebRequest::Result::ConnectionError);
    EXPECT_FALSE(refused->Error().empty());
}

// Nothing a server sends grows past its limit, in memory or on disk; a redirect is never taken
// for what was asked; a reply file appears only whole, and only for a success.
TEST(WebRequest, RepliesAreBoundedAndOnlyAWholeSuccessReachesItsFile) {
    using Result = Engine::WebRequest::Result;
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    // The limit is inclusive and defaults to 1048576 bytes: /sized/1048576 succeeds with limit 0,
    // /sized/2097152 does not. The same streamed 2 MiB are refused at 1 MiB and kept whole at 4
    // MiB, so a length never announced is held to the limit too.
    const struct Case {
        const char* path;
        std::size_t limit;  // 0: the default
        bool toFile;
        Result result;
        const char* error;
        std::size_t kept;  // bytes in memory or in the file
    } cases[] = {
        {"/moved", 0, false, Result::ProtocolError, "HTTP/1.1 302 (a redirect, not followed)", 0},
        {"/moved", 0, true, Result::ProtocolError, "HTTP/1.1 302 (a redirect, not followed)", 0},
        {"/missing", 0, true, Result::ProtocolError, "HTTP/1.1 404", 0},
        {"/sized/2097152", 0, false, Result::ProtocolError,
         "the reply is larger than 1048576 bytes", 0},
        {"/streamed/2097152", 0, false, Result::ProtocolError,
         "the reply is larger than 1048576 bytes", 0},
        {"/streamed/2097152", kMiB, true, Result::ProtocolError,
         "the reply is larger than 1048576 bytes", 0},
        {"/sized/1048576", 0, false, Result::Success, "", kMiB},
        {"/streamed/2097152", 4 * kMiB, false, Result::Success, "", 2 * kMiB},
        {"/streamed/2097152", 4 * kMiB, true, Result::Success, "", 2 * kMiB},
    };
    LoopbackServer server;
    Engine::World world;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.toFile ? " to a file" : ""));
        // A new folder for each case, so the count of entries below sees only what this request
        // left.
        TestSupport::TempDir folder;
        const std::filesystem::path file = folder / "reply.bin";
        auto request = Engine::WebRequest::Get(server.Url(c.path));
        if (c.limit)
            request->SetMaxReplyBytes(c.limit);
        if (c.toFile)
            request->SetReplyFile(file);
        request->Send();
        RunUntilDone(world, *request);
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->GetResult(), c.result);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->WroteReplyFile(), c.toFile && c.result == Result::Success);
        if (c.toFile) {
            EXPECT_TRUE(request->Text().empty()) << "a reply file is never held in memory";
            // No file and an empty file both count as 0 here; the count of entries tells them
            // apart, since a failed request must leave the folder empty.
            const auto written = Engine::ReadFileText(file);
            EXPECT_EQ(written ? written->size() : 0, c.kept);
            const auto entries = std::distance(std::filesystem::directory_iterator(folder.Path()),
                                               std::filesystem::directory_iterator());
            EXPECT_EQ(entries, c.kept ? 1 : 0) << "no temporary file is left";
        } else {
            EXPECT_EQ(request->Text().size(), c.kept);
        }
    }
}

TEST(WebRequest, FormFieldsAreEscaped) {
    // A bare ampersand would split one form field into two, so it becomes %26. A space becomes %20
    // rather than a plus sign, and letters and digits pass unchanged.
    EXPECT_EQ(Engine::WebRequest::Escape(R"({"a": 1}&b)"), "%7B%22a%22%3A%201%7D%26b");
}

}  // namespace
