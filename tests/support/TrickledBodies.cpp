/*
 * Holds many slow uploads open from a single background thread. The constructor connects the
 * sockets one after another and hands each to that thread through three vectors that share an
 * index and a mutex. On each pass the thread collects what the server sent, adds one body byte and
 * marks the connections that ended, which is what the waiting and reading calls look at.
 */
#include "support/TrickledBodies.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace TestSupport {

TrickledBodies::TrickledBodies(int port, int count, const std::string& headers,
                               std::chrono::milliseconds interval)
    : interval_(interval) {
    // Trickling from before the first connection: connecting the rest can take seconds (the
    // server's accept backlog is short), and no connection may wait that long for its bytes.
    thread_ = std::thread([this] { Trickle(); });
    // The blank line ends the headers, so every later byte counts as body: at one byte per 100 ms,
    // a million bytes would need over 27 hours.
    const std::string request = headers + "Content-Length: 1000000\r\n\r\n";
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            (void)::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        // Locked only after the connect and send, which may block, so that the trickling goes on
        // meanwhile. The three vectors must grow under one lock, since Trickle uses the same index
        // in all of them.
        std::lock_guard lock(mutex_);
        sockets_.push_back(fd);
        answers_.emplace_back();
        closed_.push_back(false);
    }
}

TrickledBodies::~TrickledBodies() {
    stopping_ = true;
    // The thread still uses the descriptors until it is joined, so they are closed only
    // afterwards.
    thread_.join();
    for (const int fd : sockets_)
        ::close(fd);
}

void TrickledBodies::Trickle() {
    while (!stopping_) {
        {
            std::lock_guard lock(mutex_);
            for (std::size_t i = 0; i < sockets_.size(); ++i) {
                if (closed_[i])
                    continue;
                char buffer[4096];
                ssize_t received;
                while ((received = ::recv(sockets_[i], buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
                    answers_[i].append(buffer, static_cast<std::size_t>(received));
                const auto gone = [] { return errno != EAGAIN && errno != EWOULDBLOCK; };
                const bool hungUp = received == 0 || (received < 0 && gone());
                // A hang-up skips the send. A full send buffer is not a hang-up: the connection
                // stays open and gets its next try after the interval.
                if (hungUp ||
                    (::send(sockets_[i], "[", 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && gone()))
                    closed_[i] = true;
            }
        }
        std::this_thread::sleep_for(interval_);
    }
}

bool TrickledBodies::WaitUntilAllClosed(std::chrono::seconds most) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (std::chrono::steady_clock::now() < deadline) {
        {
            std::lock_guard lock(mutex_);
            if (std::all_of(closed_.begin(), closed_.end(), [](bool closed) { return closed; }))
                return true;
        }
        std::this_thread::sleep_for(interval_);
    }
    return false;
}

std::vector<std::string> TrickledBodies::Answers() const {
    std::lock_guard lock(mutex_);
    return answers_;
}

}  // namespace TestSupport
