#include "CollectorServer.h"

#include <httplib.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "EventBodyCheck.h"

namespace AnalyticsCollector {
namespace {

// Compares without an early exit, so the reply time does not tell how much of a guess was right.
bool SameKey(std::string_view given, std::string_view expected) {
    if (expected.empty() || given.size() != expected.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

void Reply(httplib::Response& response, int status, const char* error) {
    nlohmann::ordered_json reply;
    reply["status"] = status == 200 ? "ok" : "error";
    reply["error"] = error ? nlohmann::ordered_json(error) : nlohmann::ordered_json(nullptr);
    response.status = status;
    response.set_content(reply.dump(), "application/json");
}

bool IsJsonContent(const std::string& contentType) {
    return contentType.rfind("application/json", 0) == 0;
}

}  // namespace

struct CollectorServer::Impl {
    httplib::Server server;
};

CollectorServer::CollectorServer(CollectorStore& store, CollectorOptions options)
    : store_(store), options_(std::move(options)), impl_(std::make_unique<Impl>()) {
    impl_->server.Put(R"(/.*)",
                      [this](const httplib::Request& request, httplib::Response& response) {
                          const int now = ++concurrent_;
                          for (int most = mostConcurrent_;
                               now > most && !mostConcurrent_.compare_exchange_weak(most, now);) {
                          }
                          if (options_.replyDelay.count() > 0)
                              std::this_thread::sleep_for(options_.replyDelay);
                          std::optional<std::string> problem;
                          if (!SameKey(request.get_header_value("x-api-key"), options_.apiKey)) {
                              ++rejected_;
                              Reply(response, 401, "wrong API key");
                          } else if (!IsJsonContent(request.get_header_value("Content-Type"))) {
                              ++rejected_;
                              Reply(response, 400, "the body must be application/json");
                          } else if ((problem = FindEventBodyProblem(request.body))) {
                              ++rejected_;
                              Reply(response, 400, problem->c_str());
                          } else if (!store_.Add({NowAsIsoText(), request.body})) {
                              Reply(response, 500, "cannot store the event");
                          } else {
                              ++accepted_;
                              Reply(response, 200, nullptr);
                          }
                          --concurrent_;
                      });
}

CollectorServer::~CollectorServer() {
    Stop();
}

int CollectorServer::Start() {
    if (thread_.joinable())
        return port_;
    if (options_.port == 0) {
        port_ = impl_->server.bind_to_any_port(options_.host);
        if (port_ < 0)
            port_ = 0;
    } else {
        port_ = impl_->server.bind_to_port(options_.host, options_.port) ? options_.port : 0;
    }
    if (port_ == 0)
        return 0;
    thread_ = std::thread([this] { impl_->server.listen_after_bind(); });
    // A stop before the accept loop runs would be lost; the loop starts within moments.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!impl_->server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return port_;
}

void CollectorServer::Stop() {
    if (!thread_.joinable())
        return;
    impl_->server.stop();
    thread_.join();
}

std::string NowAsIsoText() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char withMillis[40];
    std::snprintf(withMillis, sizeof withMillis, "%.*s.%03dZ", static_cast<int>(length), text,
                  static_cast<int>(millis));
    return withMillis;
}

}  // namespace AnalyticsCollector
