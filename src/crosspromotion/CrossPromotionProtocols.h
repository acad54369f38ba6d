#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "crosspromotion/CrossPromotionReplies.h"
#include "crosspromotion/CrossPromotionTypes.h"

namespace Quillo::CrossPromotion {

class DownloadHandler;

// One request to the house-ad server. Sending is true from Send until its outcome is known.
class INetworkProtocol {
public:
    virtual ~INetworkProtocol() = default;
    virtual void Send() = 0;
    virtual bool IsSending() const = 0;
};

using ErrorCallback = std::function<void(AdErrorType error, const std::string& message)>;

// The state and the sending flag of every protocol. A protocol keeps itself alive while its
// request is under way, so a caller may drop it once sent.
class NetworkProtocol : public INetworkProtocol,
                        public std::enable_shared_from_this<NetworkProtocol> {
public:
    bool IsSending() const override { return sending_; }

protected:
    // Marks the request as sent; false (and nothing to do) while one is under way.
    bool BeginSending();
    void EndSending() { sending_ = false; }

private:
    bool sending_ = false;
};

// GET base url + "/session": the placement ratios.
class SessionProtocol : public NetworkProtocol {
public:
    SessionProtocol(std::string url, std::string key, std::string userId, int timeOut,
                    std::function<void(const AdPlacementRatio&)> onSuccess, ErrorCallback onError);
    void Send() override;

private:
    std::string url_, key_, userId_;
    int timeOut_;
    std::function<void(const AdPlacementRatio&)> onSuccess_;
    ErrorCallback onError_;
};

// GET base url + "/request" with "ad_type": the ads of the server, by placement (possibly none).
class RequestProtocol : public NetworkProtocol {
public:
    RequestProtocol(std::string url, std::string key, std::string userId, AdType adType,
                    int timeOut, std::function<void(const AdInfoTable&)> onSuccess,
                    ErrorCallback onError);
    void Send() override;

private:
    std::string url_, key_, userId_;
    AdType adType_;
    int timeOut_;
    std::function<void(const AdInfoTable&)> onSuccess_;
    ErrorCallback onError_;
};

// GET of a resource, written to a file.
class DownloadProtocol : public NetworkProtocol {
public:
    DownloadProtocol(std::string url, std::filesystem::path fileNameWithPath, int timeOut,
                     std::function<void()> onSuccess, ErrorCallback onError);
    void Send() override;

private:
    std::string url_;
    std::filesystem::path file_;
    int timeOut_;
    std::function<void()> onSuccess_;
    ErrorCallback onError_;
};

// PUT base url + "/" + log type with the common parameters, "ad_id" and "params"; or the bare
// form, PUT url + "/" with "{}". Its outcome is only logged; Outcome() keeps it for a tool.
class AnalyticsProtocol : public NetworkProtocol {
public:
    AnalyticsProtocol(std::string url, std::string logType, std::string key, std::string adId,
                      std::string userId, std::optional<std::map<std::string, std::string>> params,
                      int timeOut);
    AnalyticsProtocol(std::string url, int timeOut);
    void Send() override;

    // Once the request has finished: empty after success, else the error text.
    const std::optional<std::string>& Outcome() const { return outcome_; }

private:
    std::string url_;
    std::optional<Engine::Json> body_;  // none: the bare form
    int timeOut_;
    std::optional<std::string> outcome_;
};

// The error texts the protocols report.
namespace ProtocolErrors {
// "Error: " + error + " / Message: " + message
std::string TransportError(const std::string& error, const std::optional<std::string>& message);
inline constexpr const char* kResultEmpty = "The result is empty.";
// "Exception occured during parsing / " + what
std::string ParseError(const std::string& what);
inline constexpr const char* kSavingResourceFailed = "Exception occured during saving resource";
}  // namespace ProtocolErrors

}  // namespace Quillo::CrossPromotion
