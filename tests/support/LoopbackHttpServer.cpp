/*
 * Runs a test's HTTP server on a thread of its own, which the destructor stops and joins if it was
 * started.
 */
#include "support/LoopbackHttpServer.h"

#include <chrono>

namespace TestSupport {

LoopbackHttpServer::~LoopbackHttpServer() {
    if (thread_.joinable()) {
        server_.stop();
        thread_.join();
    }
}

void LoopbackHttpServer::Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Returning earlier could let a test send requests before the server runs.
    while (!server_.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace TestSupport
