#pragma once
#include <httplib.h>

#include <string>
#include <thread>

namespace TestSupport {

// A test's own HTTP server on a free loopback port: the test adds its routes to Routes(), then
// Start() serves them on a thread of their own until the server goes.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() = default;
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& Routes() { return server_; }
    void Start();
    std::string Url(const std::string& path) const;

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace TestSupport
