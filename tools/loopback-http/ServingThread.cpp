#include "ServingThread.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

namespace LoopbackHttp {

int ServingThread::Start(const std::string& host, int port) {
    if (thread_.joinable())
        return port_;
    if (port == 0)
        port_ = std::max(0, server_.bind_to_any_port(host));
    else
        port_ = server_.bind_to_port(host, port) ? port : 0;
    if (port_ == 0)
        return 0;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the accept loop runs would be lost; the loop starts within moments.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return port_;
}

void ServingThread::Stop() {
    if (!thread_.joinable())
        return;
    server_.stop();
    thread_.join();
}

}  // namespace LoopbackHttp
