/*
 * Turns a house-ad request into an HTTP call and its reply into one outcome. Send first claims the
 * sending flag, then passes ServerNetwork a success and a failure handler that hold a shared_ptr
 * to the protocol, so the object must already be owned by one. Both handlers clear the flag before
 * they report, which lets a callback send the same protocol again. Session and ad requests share
 * GetParsed, a download writes to a file, and analytics stores its outcome instead of calling
 * back.
 */
#include "crosspromotion/CrossPromotionProtocols.h"

#include <utility>

#include "crosspromotion/BaseRequestData.h"
#include "crosspromotion/DownloadHandler.h"
#include "crosspromotion/ServerNetwork.h"
#include "platform/Log.h"

namespace Quillo::CrossPromotion {

namespace ProtocolErrors {

// A missing message leaves its label in place: "timeout" with std::nullopt gives "Error: timeout /
// Message: ".
std::string TransportError(const std::string& error, const std::optional<std::string>& message) {
    return "Error: " + error + " / Message: " + message.value_or("");
}

std::string ParseError(const std::string& what) {
    return "Exception occured during parsing / " + what;
}

}  // namespace ProtocolErrors

namespace {

// A GET whose reply is parsed into a record: one outcome, success or one of the three failures.
template <class Reply>
void GetParsed(std::shared_ptr<NetworkProtocol> self, std::function<void()> endSending,
               const std::string& url, const RequestParameters& parameters, int timeOut,
               Reply (*parse)(const std::string&), std::function<void(const Reply&)> onSuccess,
               ErrorCallback onError) {
    // Holds its own copy of onError, because the handlers that use it may run after GetParsed has
    // returned.
    auto fail = [onError](AdErrorType error, const std::string& message) {
        if (onError)
            onError(error, message);
    };
    ServerNetwork::GetRequest(
        url, parameters, timeOut,
        [self, endSending, parse, onSuccess, fail](const DownloadHandler& reply) {
            // endSending holds a bare this; self, captured beside it, keeps that pointer valid.
            endSending();
            if (reply.Text().empty()) {
                fail(AdErrorType::NetworkResultEmpty, ProtocolErrors::kResultEmpty);
                return;
            }
            // Declared outside the try so that onSuccess can run after it: a ReplyFormatError
            // thrown by the callback is then not reported as a bad reply. Reply needs a default
            // constructor for this.
            Reply parsed;
            try {
                parsed = parse(reply.Text());
            } catch (const ReplyFormatError& error) {
                fail(AdErrorType::NetworkResultException, ProtocolErrors::ParseError(error.what()));
                return;
            }
            if (onSuccess)
                onSuccess(parsed);
        },
        [self, endSending, fail](const std::string& error, const std::optional<std::string>& text) {
            endSending();
            fail(AdErrorType::NetworkError, ProtocolErrors::TransportError(error, text));
        });
}

}  // namespace

// Claims the flag for one request. A second Send before the outcome returns at once, without a new
// request or an error callback. The flag is a plain bool, so Send and the reply handlers need to
// run on one thread.
bool NetworkProtocol::BeginSending() {
    if (sending_)
        return false;
    sending_ = true;
    return true;
}

SessionProtocol::SessionProtocol(std::string url, std::string key, std::string userId, int timeOut,
                                 std::function<void(const AdPlacementRatio&)> onSuccess,
                                 ErrorCallback onError)
    : url_(std::move(url)),
      key_(std::move(key)),
      userId_(std::move(userId)),
      timeOut_(timeOut),
      onSuccess_(std::move(onSuccess)),
      onError_(std::move(onError)) {}

void SessionProtocol::Send() {
    if (!BeginSending())
        return;
    // The callbacks are copied, not moved out of the members, so a later Send still has them.
    GetParsed<AdPlacementRatio>(
        shared_from_this(), [this] { EndSending(); }, url_ + "/session",
        BaseRequestData(key_, userId_).ToDictionary(), timeOut_, ParseSessionReply, onSuccess_,
        onError_);
}

RequestProtocol::RequestProtocol(std::string url, std::string key, std::string userId,
                                 AdType adType, int timeOut,
                                 std::function<void(const AdInfoTable&)> onSuccess,
                                 ErrorCallback onError)
    : url_(std::move(url)),
      key_(std::move(key)),
      userId_(std::move(userId)),
      adType_(adType),
      timeOut_(timeOut),
      onSuccess_(std::move(onSuccess)),
      onError_(std::move(onError)) {}

void RequestProtocol::Send() {
    if (!BeginSending())
        return;
    RequestParameters parameters = BaseRequestData(key_, userId_).ToDictionary();
    // Added after the common parameters, so it comes last. Banner is sent as "banner", None as an
    // empty value.
    parameters.emplace_back("ad_type", std::string(ToLowerName(adType_)));
    GetParsed<AdInfoTable>(
        shared_from_this(), [this] { EndSending(); }, url_ + "/request", parameters, timeOut_,
        ParseRequestReply, onSuccess_, onError_);
}

DownloadProtocol::DownloadProtocol(std::string url, std::filesystem::path fileNameWithPath,
                                   int timeOut, std::function<void()> onSuccess,
                                   ErrorCallback onError)
    : url_(std::move(url)),
      file_(std::move(fileNameWithPath)),
      timeOut_(timeOut),
      onSuccess_(std::move(onSuccess)),
      onError_(std::move(onError)) {}

void DownloadProtocol::Send() {
    if (!BeginSending())
        return;
    // Shared with the success handler, which asks this same object whether the file was written
    // and why not.
    auto handler = std::make_shared<DownloadHandlerFile>(file_);
    auto self = shared_from_this();
    ServerNetwork::GetRequest(
        url_, {}, timeOut_, handler,
        [this, self, handler](const DownloadHandler&) {
            EndSending();
            // A file left from an earlier download does not count: this transfer must have
            // written it.
            std::error_code error;
            // The error_code overload keeps exists from throwing; a check that fails counts as a
            // missing file.
            if (handler->Written() && std::filesystem::exists(file_, error)) {
                if (onSuccess_)
                    onSuccess_();
                return;
            }
            // The detailed reason goes to the log; onError gets a fixed text.
            Engine::Debug::LogWarning("CrossPromotion: " + handler->WriteError());
            if (onError_)
                onError_(AdErrorType::NetworkResultException,
                         ProtocolErrors::kSavingResourceFailed);
        },
        [this, self](const std::string& error, const std::optional<std::string>& text) {
            EndSending();
            if (onError_)
                onError_(AdErrorType::NetworkError, ProtocolErrors::TransportError(error, text));
        });
}

AnalyticsProtocol::AnalyticsProtocol(std::string url, std::string logType, std::string key,
                                     std::string adId, std::string userId,
                                     std::optional<std::map<std::string, std::string>> params,
                                     int timeOut)
    : url_(std::move(url) + "/" + logType), body_(Engine::Json::object()), timeOut_(timeOut) {
    // ToDictionary returns by value, so the list outlives the temporary record it came from and
    // its values can be moved out. body_ was set to an empty object in the initializer list, which
    // is what makes *body_ valid here.
    for (auto& [name, value] : BaseRequestData(std::move(key), std::move(userId)).ToDictionary())
        (*body_)[name] = std::move(value);
    (*body_)["ad_id"] = std::move(adId);
    // An empty map still adds the field; std::nullopt leaves it out.
    if (params)
        (*body_)["params"] = *params;
}

AnalyticsProtocol::AnalyticsProtocol(std::string url, int timeOut)
    : url_(std::move(url) + "/"), timeOut_(timeOut) {}

void AnalyticsProtocol::Send() {
    if (!BeginSending())
        return;
    // Clears the result of an earlier send, so Outcome() has no value while this one is under way.
    outcome_.reset();
    auto self = shared_from_this();
    ServerNetwork::PutRequest(
        url_, body_.value_or(Engine::Json::object()), timeOut_,
        [this, self](const DownloadHandler&) {
            EndSending();
            // Empty text rather than std::nullopt, so that success differs from a request that has
            // not finished.
            outcome_ = "";
            Engine::Debug::Log("CrossPromotion: analytics sent to " + url_);
        },
        [this, self](const std::string& error, const std::optional<std::string>& text) {
            EndSending();
            outcome_ = ProtocolErrors::TransportError(error, text);
            Engine::Debug::LogWarning("CrossPromotion: analytics to " + url_ +
                                      " failed: " + *outcome_);
        });
}

}  // namespace Quillo::CrossPromotion
