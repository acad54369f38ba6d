/*
 * Builds a request protocol, starts it and returns it to the caller. The five public methods
 * differ in the protocol type and its arguments, and all of them go through MakeAndSend. The
 * outcome reaches the caller through the callbacks, or for analytics through the returned object.
 */
#include "crosspromotion/CrossPromotionNetworks.h"

#include <utility>

namespace Quillo::CrossPromotion {
namespace {

// The object must be owned by a shared_ptr before Send runs, because Send calls shared_from_this,
// which throws std::bad_weak_ptr on an object without such an owner. Forwarding lets the moved
// callbacks reach the constructor without a copy.
template <class Protocol, class... Args>
std::shared_ptr<Protocol> MakeAndSend(Args&&... args) {
    auto protocol = std::make_shared<Protocol>(std::forward<Args>(args)...);
    protocol->Send();
    return protocol;
}

}  // namespace

std::shared_ptr<SessionProtocol> CrossPromotionNetworks::SendSessionProtocol(
    const std::string& url, const std::string& key, const std::string& userId, int timeOut,
    std::function<void(const AdPlacementRatio&)> onSuccess, ErrorCallback onError) {
    return MakeAndSend<SessionProtocol>(url, key, userId, timeOut, std::move(onSuccess),
                                        std::move(onError));
}

std::shared_ptr<RequestProtocol> CrossPromotionNetworks::SendRequestProtocol(
    const std::string& url, const std::string& key, const std::string& userId, AdType adType,
    int timeOut, std::function<void(const AdInfoTable&)> onSuccess, ErrorCallback onError) {
    return MakeAndSend<RequestProtocol>(url, key, userId, adType, timeOut, std::move(onSuccess),
                                        std::move(onError));
}

std::shared_ptr<DownloadProtocol> CrossPromotionNetworks::SendDownloadProtocol(
    const std::string& url, const std::filesystem::path& fileNameWithPath, int timeOut,
    std::function<void()> onSuccess, ErrorCallback onError) {
    return MakeAndSend<DownloadProtocol>(url, fileNameWithPath, timeOut, std::move(onSuccess),
                                         std::move(onError));
}

std::shared_ptr<AnalyticsProtocol> CrossPromotionNetworks::SendAnalyticsProtocol(
    const std::string& url, const std::string& logType, const std::string& key,
    const std::string& adId, const std::string& userId,
    const std::optional<std::map<std::string, std::string>>& parameters, int timeOut) {
    // Analytics takes no callbacks; a failure is logged and kept in Outcome().
    return MakeAndSend<AnalyticsProtocol>(url, logType, key, adId, userId, parameters, timeOut);
}

std::shared_ptr<AnalyticsProtocol> CrossPromotionNetworks::SendAnalyticsProtocol(
    const std::string& url, int timeOut) {
    // The shorter argument list selects the constructor that sets no body, so {} is sent.
    return MakeAndSend<AnalyticsProtocol>(url, timeOut);
}

}  // namespace Quillo::CrossPromotion
