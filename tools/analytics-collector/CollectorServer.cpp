#include "CollectorServer.h"

#include <httplib.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "BodyReader.h"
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
    // An error may quote bytes of a body that is not UTF-8; they are replaced, not thrown over.
    response.set_content(
        reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
        "application/json");
}

// Counts a request while it is handled, however the handler ends.
class InFlight {
public:
    InFlight(std::atomic<int>& concurrent, std::atomic<int>& most) : concurrent_(concurrent) {
        const int now = ++concurrent_;
        for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
        }
    }
    ~InFlight() { --concurrent_; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    std::atomic<int>& concurrent_;
};

bool IsJsonContent(const std::string& contentType) {
    return contentType.rfind("application/json", 0) == 0;
}

// An id the store can keep as it came: printable ASCII without spaces, of a bounded length.
bool IsEventId(const std::string& id) {
    if (id.empty() || id.size() > CollectorServer::kMaxEventIdBytes)
        return false;
    for (const char c : id) {
        if (c < '!' || c > '~')
            return false;
    }
    return true;
}

}  // namespace

struct CollectorServer::Impl {
    httplib::Server server;
};

CollectorServer::CollectorServer(EventStore& store, CollectorOptions options)
    : store_(store),
      options_(std::move(options)),
      keyId_(KeyIdOf(options_.apiKey)),
      impl_(std::make_unique<Impl>()),
      serving_(impl_->server) {
    httplib::Server& server = impl_->server;
    // A connection that sends nothing holds a worker only this long, and there are enough
    // workers that a handful of idle connections cannot make a valid request wait.
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    server.set_read_timeout(kReadTimeoutSeconds, 0);
    server.set_write_timeout(kReadTimeoutSeconds, 0);
    server.set_keep_alive_timeout(kReadTimeoutSeconds);
    // One request per connection. A request refused on its headers leaves its body unread, and
    // a connection kept open would read that body as the next request line, without a limit.
    server.set_keep_alive_max_count(1);
    server.Put(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& content) {
        const InFlight inFlight(concurrent_, mostConcurrent_);
        if (options_.replyDelay.count() > 0)
            std::this_thread::sleep_for(options_.replyDelay);
        Handle(request, response, content);
    });
    // For a load balancer: a collector whose store is gone should get no events.
    server.Get("/health", [this](const httplib::Request&, httplib::Response& response) {
        const bool reachable = store_.Reachable();
        Reply(response, reachable ? 200 : 503, reachable ? nullptr : "the store does not answer");
    });
}

// Headers first: a request without the key, or not JSON, is answered before its body is read,
// and the connection closes after the answer (one request per connection), so what is left of
// the body is never read.
void CollectorServer::Handle(const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& content) {
    if (!SameKey(request.get_header_value("x-api-key"), options_.apiKey)) {
        ++rejected_;
        return Reply(response, 401, "wrong API key");
    }
    if (!IsJsonContent(request.get_header_value("Content-Type"))) {
        ++rejected_;
        return Reply(response, 400, "the body must be application/json");
    }
    std::optional<std::string> eventId;
    if (request.has_header("x-event-id")) {
        eventId = request.get_header_value("x-event-id");
        if (!IsEventId(*eventId)) {
            ++rejected_;
            return Reply(response, 400, "x-event-id must be 1 to 200 printable ASCII characters");
        }
    }
    LoopbackHttp::ReadBody body =
        LoopbackHttp::ReadBodyWithin(content, kMaxBodyBytes, options_.bodyDeadline);
    if (body.end != LoopbackHttp::BodyEnd::Whole)
        ++rejected_;
    if (body.end == LoopbackHttp::BodyEnd::TooLarge)
        return Reply(response, 413, "the body is larger than 64 KiB");
    if (body.end == LoopbackHttp::BodyEnd::TooSlow)
        return Reply(response, 408, "the body did not arrive in time");
    if (body.end == LoopbackHttp::BodyEnd::Cut)
        return Reply(response, 400, "the body was cut short");
    if (const auto problem = FindEventBodyProblem(body.bytes)) {
        ++rejected_;
        return Reply(response, 400, problem->c_str());
    }
    const StoredEvent event{NowAsIsoText(), std::move(body.bytes), std::move(eventId), keyId_};
    switch (store_.Add(event)) {
        case AddOutcome::Stored:
            ++accepted_;
            return Reply(response, 200, nullptr);
        case AddOutcome::AlreadyStored:
            ++repeats_;
            return Reply(response, 200, nullptr);
        case AddOutcome::Refused:
            ++rejected_;
            return Reply(response, 400, "the store cannot hold this body");
        case AddOutcome::Failed:
            break;
    }
    Reply(response, 500, "cannot store the event");
}

CollectorServer::~CollectorServer() {
    Stop();
}

int CollectorServer::Start() {
    return serving_.Start(options_.host, options_.port);
}

void CollectorServer::Stop() {
    serving_.Stop();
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
