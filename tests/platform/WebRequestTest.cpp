/*
 * Sends requests from the frame loop, mostly to a small HTTP server inside the test process, and
 * checks how their results come back. Send only starts a request; its outcome appears while the
 * world runs frames, so the tests call RunUntilDone between Send and their checks. The server
 * answers on its own thread and keeps the last body and key it received, which a test reads after
 * its request is done.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/WebRequest.h"
#include "platform/World.h"

namespace {

// A loopback server on a free port, serving on its own thread for the test's lifetime.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Put("/events",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        lastBody_ = request.body;
                        lastKey_ = request.get_header_value("x-api-key");
                        response.set_content("{\"status\":\"ok\"}", "application/json");
                    });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        // Binding comes before the thread starts, so the port is already known when the
        // constructor returns and Url can be used.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the accept loop, so that neither a first request nor the destructor's stop can
        // come before the server is running.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Stopping makes listen_after_bind return, which lets the join end; a std::thread
        // destroyed while still joinable would terminate the program.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string lastBody_, lastKey_;

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Runs frames until the request has been handed back to the main thread.
void RunUntilDone(Engine::World& world, const Engine::WebRequest& request) {
    // Gives up after 5000 frames, at least five seconds of sleeping, so a stuck request fails a
    // test instead of hanging it. Callers therefore still have to check the outcome themselves.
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
        // A refused scheme is still reported as a finished request, so code waiting on IsDone does
        // not wait for ever.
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
    // Taken outside the callback, to be compared with the thread the callback really runs on.
    const auto mainThread = std::this_thread::get_id();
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

// Tells the two failures apart: a server that answers with an error status keeps its response
// code, while an address nobody answers on gives a connection error with a message.
TEST(WebRequest, ReportsProtocolAndConnectionErrors) {
    LoopbackServer server;
    Engine::World world;
    auto missing = Engine::WebRequest::Get(server.Url("/missing"));
    missing->Send();
    RunUntilDone(world, *missing);
    EXPECT_EQ(missing->GetResult(), Engine::WebRequest::Result::ProtocolError);
    EXPECT_EQ(missing->ResponseCode(), 404);

    auto refused = Engine::WebRequest::Get("http://127.0.0.1:1/nothing");
    refused->Send();
    RunUntilDone(world, *refused);
    EXPECT_EQ(refused->GetResult(), Engine::WebRequest::Result::ConnectionError);
    EXPECT_FALSE(refused->Error().empty());
}

// Letters and digits pass through, and other characters here become percent codes. The space turns
// into %20 rather than a plus sign, and the ampersand into %26, since a bare one would end the
// form field early.
TEST(WebRequest, FormFieldsAreEscaped) {
    EXPECT_EQ(Engine::WebRequest::Escape(R"({"a": 1}&b)"), "%7B%22a%22%3A%201%7D%26b");
}

}  // namespace
