#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AdCatalog.h"
#include "ServingThread.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace CrossPromotionServer {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;     // 0: any free port
    std::string key;  // the SDK key every session, ad request and analytics event must carry
    // Answers every session and ad request with this text as it stands (an empty or broken reply),
    // to see how a client copes with a bad server.
    std::optional<std::string> fixedReply;
    // An event's whole body must have arrived this long after its headers, or the connection
    // is answered 408 and closed.
    std::chrono::milliseconds bodyDeadline{std::chrono::seconds(10)};
};

// One request as it arrived, for tests and the log.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;                                            // as sent, still encoded
    std::vector<std::pair<std::string, std::string>> parameters;  // decoded, in the sent order
    std::string contentType;
    std::string body;
};

// The reference house-ad server, on loopback only:
//   GET /session    the placement ratios: {"data": {"banner_placement_ratio", ...}}
//   GET /request    the ads of "ad_type" (kinds joined by ","): {"data": {"<kind>": ad}}; a kind
//                   the catalog has no ad of gets an empty ad object
//   GET /resources/<file>  a resource file of the catalog
//   PUT /<log type> an analytics event: a JSON object with the key and "ad_id"; PUT / is a ping
// A wrong or missing key is answered 401, a malformed request 400, an unknown path 404.
class Server {
public:
    Server(AdCatalog catalog, ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds and serves on its own thread; the bound port, or 0 when it could not bind.
    int Start();
    void Stop();
    int Port() const { return serving_.Port(); }
    std::string BaseUrl() const;

    std::vector<RecordedRequest> Requests() const;
    // Called on a serving thread for every accepted analytics event: its log type and body.
    void SetOnEvent(std::function<void(const std::string&, const std::string&)> onEvent) {
        onEvent_ = std::move(onEvent);
    }

private:
    struct Impl;
    void Record(RecordedRequest request);
    // A session or ad request: the key checked, then the fixed reply or {"data": ...} as `fill`
    // makes it (false: a bad request).
    void AnswerGet(
        const httplib::Request& request, httplib::Response& response,
        const std::function<bool(const RecordedRequest&, nlohmann::ordered_json&)>& fill);

    AdCatalog catalog_;
    ServerOptions options_;
    std::unique_ptr<Impl> impl_;
    LoopbackHttp::ServingThread serving_;
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    std::function<void(const std::string&, const std::string&)> onEvent_;
};

// The pairs of a query string in their order, percent-decoded ("+" is a space, as in forms).
std::vector<std::pair<std::string, std::string>> DecodeQuery(const std::string& query);

}  // namespace CrossPromotionServer
