#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "crosspromotion/RequestParameters.h"
#include "platform/Json.h"

namespace Quillo::CrossPromotion {

class DownloadHandler;

// The HTTP layer under the house-ad requests. Every call reports exactly one outcome, on the
// main thread from the frame loop: the success callback with the reply's download handler, or
// the error callback with the error text and the reply text (none when the reply went to a
// file). Nothing is retried here.
class ServerNetwork {
public:
    using SuccessCallback = std::function<void(const DownloadHandler& reply)>;
    using ErrorCallback =
        std::function<void(const std::string& error, const std::optional<std::string>& reply)>;

    // GET url?key=value&... (in the given order; keys and values percent-encoded, so a user id
    // holding "&" or "=" cannot change the request), the reply kept in memory.
    static void GetRequest(const std::string& url, const RequestParameters& parameters, int timeOut,
                           SuccessCallback onSuccess, ErrorCallback onError);
    // The same with the caller's handler, for a reply written straight to a file.
    static void GetRequest(const std::string& url, const RequestParameters& parameters, int timeOut,
                           std::shared_ptr<DownloadHandler> handler, SuccessCallback onSuccess,
                           ErrorCallback onError);
    // An HTML form POST of the pairs.
    static void PostRequest(const std::string& url, const RequestParameters& parameters,
                            int timeOut, SuccessCallback onSuccess, ErrorCallback onError);
    // PUT of the object as JSON, "Content-Type" = "application/json".
    static void PutRequest(const std::string& url, const Engine::Json& body, int timeOut,
                           SuccessCallback onSuccess, ErrorCallback onError);

    // url, then "?" and the encoded pairs when there is at least one.
    static std::string UrlWithParameters(const std::string& url,
                                         const RequestParameters& parameters);

    // Writes every request, reply and error to the debug log (the SDK's debug mode). The SDK key
    // stays out of the log.
    static void SetDebugLog(bool enabled) { debugLog_ = enabled; }
    static bool DebugLog() { return debugLog_; }

private:
    static inline bool debugLog_ = false;
};

}  // namespace Quillo::CrossPromotion
