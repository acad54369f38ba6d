#include "ServingThread.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>

namespace LoopbackHttp {

int ServingThread::Start(const std::string& host, int port) {
    if (thread_.joinable())
        return port_;
    int listening = -1;
    server_.set_socket_options([&listening](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = sock;
    });
    if (port == 0)
        port_ = std::max(0, server_.bind_to_any_port(host));
    else
        port_ = server_.bind_to_port(host, port) ? port : 0;
    if (port_ == 0)
        return 0;
    // The library listens with a backlog of 5: a burst of a hundred clients connecting at once
    // overflowed it and some connections were reset. Listening again only enlarges the backlog.
    if (listening >= 0)
        listen(listening, SOMAXCONN);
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
