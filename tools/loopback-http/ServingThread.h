#pragma once
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace LoopbackHttp {

// Serves a configured HTTP server on a thread of its own, from Start() until Stop(). The
// reference servers of tools/ each run one; the owner stops it before the state its handlers
// use goes away.
class ServingThread {
public:
    explicit ServingThread(httplib::Server& server) : server_(server) {}
    ~ServingThread() { Stop(); }
    ServingThread(const ServingThread&) = delete;
    ServingThread& operator=(const ServingThread&) = delete;

    // Binds host:port (port 0: any free one) and serves; the bound port, or 0 when it could not
    // bind. While serving, the port it has.
    int Start(const std::string& host, int port);
    void Stop();
    int Port() const { return port_; }

private:
    httplib::Server& server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace LoopbackHttp
