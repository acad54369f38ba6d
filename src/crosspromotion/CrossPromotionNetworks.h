/*
 * Declares static helpers that create a request and send it in one call; they hold no state of
 * their own.
 */
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "crosspromotion/CrossPromotionProtocols.h"

namespace Quillo::CrossPromotion {

// Makes and sends the house-ad server's requests. Each returns its protocol, already sent; the
// caller may keep it to watch IsSending() or drop it.
class CrossPromotionNetworks {
public:
    // Either callback may be empty; it is then skipped.
    static std::shared_ptr<SessionProtocol> SendSessionProtocol(
        const std::string& url, const std::string& key, const std::string& userId, int timeOut,
        std::function<void(const AdPlacementRatio&)> onSuccess, ErrorCallback onError);

    // The table is keyed by the placement named in the reply, so it can lack adType or hold other
    // kinds.
    static std::shared_ptr<RequestProtocol> SendRequestProtocol(
        const std::string& url, const std::string& key, const std::string& userId, AdType adType,
        int timeOut, std::function<void(const AdInfoTable&)> onSuccess, ErrorCallback onError);

    // onSuccess runs once this transfer has written the file; a failed write goes to onError.
    static std::shared_ptr<DownloadProtocol> SendDownloadProtocol(
        const std::string& url, const std::filesystem::path& fileNameWithPath, int timeOut,
        std::function<void()> onSuccess, ErrorCallback onError);

    // With std::nullopt the "params" field is left out of the body.
    static std::shared_ptr<AnalyticsProtocol> SendAnalyticsProtocol(
        const std::string& url, const std::string& logType, const std::string& key,
        const std::string& adId, const std::string& userId,
        const std::optional<std::map<std::string, std::string>>& parameters, int timeOut);

    // A slash is added to url, so "base" is sent to "base/".
    static std::shared_ptr<AnalyticsProtocol> SendAnalyticsProtocol(const std::string& url,
                                                                    int timeOut);
};

}  // namespace Quillo::CrossPromotion
